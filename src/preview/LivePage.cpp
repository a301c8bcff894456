// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/LivePage.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace LivePage {

namespace {

QString box(const QString& label, const QString& inner)
{
    return QStringLiteral("<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0><TR>"
                          "<TD BGCOLOR=\"#FFFFE0\"><FONT COLOR=\"#000000\"><SMALL><B>") +
           label + QStringLiteral(":</B></SMALL> ") + inner +
           QStringLiteral("</FONT></TD></TR></TABLE>");
}

QString attribute(const QString& tag, const QString& name)
{
    static const QRegularExpression quoted(
        QStringLiteral(R"re(\b%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression re(quoted.pattern().arg(name), quoted.patternOptions());
    const auto m = re.match(tag);
    if (!m.hasMatch())
        return QString();
    for (int i = 1; i <= 3; ++i)
        if (m.capturedLength(i) > 0)
            return m.captured(i);
    return QString();
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString html(const QString& filledTemplate, const QString& body)
{
    QString page = filledTemplate + body;

    // Scrolling text: its words in a box, the tags around them dropped. A marquee left open
    // runs to the end of the page, as browsers show it.
    static const QRegularExpression marquee(
        QStringLiteral("<MARQUEE\\b[^>]*>(.*?)(?:</MARQUEE\\s*>|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype from = 0;
    for (auto it = marquee.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(page).sliced(from, m.capturedStart() - from);
        out += box(QCoreApplication::translate("LivePage", "Scrolling text"), m.captured(1));
        from = m.capturedEnd();
    }
    out += QStringView(page).sliced(from);
    page = out;

    // Sounds: their file's name in a box.
    static const QRegularExpression sound(QStringLiteral("<(?:EMBED|BGSOUND)\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    out.clear();
    from = 0;
    for (auto it = sound.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(page).sliced(from, m.capturedStart() - from);
        const QString src = attribute(m.captured(0), QStringLiteral("SRC"));
        out +=
            box(QCoreApplication::translate("LivePage", "Sound"), escaped(src.section(u'/', -1)));
        from = m.capturedEnd();
    }
    out += QStringView(page).sliced(from);
    return out;
}

} // namespace LivePage

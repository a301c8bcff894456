// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/InsertTexts.h"

#include <algorithm>

namespace inserttexts {

QString timeSeparator(const QLocale& locale)
{
    // What stands between the first run of hour letters and the minutes, quotes dropped.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    // The hour letters are found first, so literal text ahead of them is left out. "HH.mm" gives i
    // = 2 and minute = 3, so the separator is ".".
    qsizetype hour = 0;
    while (hour < format.size() && format.at(hour) != u'h' && format.at(hour) != u'H')
        ++hour;
    if (hour < format.size()) {
        qsizetype i = hour;
        while (i < format.size() && (format.at(i) == u'h' || format.at(i) == u'H'))
            ++i;
        const qsizetype minute = format.indexOf(u'm', i);
        // With no 'm' after the hours (indexOf gives -1), or one directly behind them, there is
        // nothing in between and the colon below is used.
        if (minute > i) {
            QString separator = format.mid(i, minute - i);
            separator.remove(u'\'');
            if (!separator.isEmpty())
                return separator;
        }
    }
    return QStringLiteral(":");
}

QString timeStamp(const QDateTime& when, const QLocale& locale)
{
    const QTime time = when.time();
    const QString separator = timeSeparator(locale);
    // Pads with a zero, so 9 becomes "09". QTime counts hours from 0 to 23, so the stamp has no AM
    // or PM even where the locale uses them.
    auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    const QString clock = twoDigits(time.hour()) + separator + twoDigits(time.minute()) +
                          separator + twoDigits(time.second());
    return QStringLiteral("Message timed: ") +
           locale.toString(when.date(), QStringLiteral("dddd, MMM d yyyy")) + QStringLiteral("  ") +
           clock + QStringLiteral("\r\n");
}

QString emailLink(const QString& address)
{
    return QStringLiteral("<A HREF=\"mailto:") + address + QStringLiteral("\">E-mail me!</A>");
}

QString homepageLink(const QString& url)
{
    return QStringLiteral("<A HREF=\"") + url + QStringLiteral("\">visit my homepage</A>");
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line:
        // "a\r\n\rb" gives "a", "" and "b".
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // After a final break, or with empty text, start equals n and nothing is added.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QStringList sortedTags(QStringList lines)
{
    // Compares character codes rather than by the locale's collation, so '/' sorts ahead of the
    // letters and "</B>" comes before "<B>".
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return lines;
}

} // namespace inserttexts

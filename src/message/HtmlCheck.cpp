// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/HtmlCheck.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>

#ifdef ORNAQUIL_HAVE_TIDY
// Debian keeps Tidy's headers in a folder of their own; Tidy's own install does not.
#if __has_include(<tidy/tidy.h>)
#include <tidy/tidy.h>
#else
#include <tidy.h>
#endif
#endif

namespace htmlcheck {

namespace {

#ifdef ORNAQUIL_HAVE_TIDY

// The body is read inside a page of its own; its first line is this page's fourth.
constexpr int kFrameLines = 3;
constexpr char kFrameStart[] = "<HTML>\n<TITLE>x</TITLE>\n<BODY>\n";
constexpr char kFrameEnd[] = "\n</BODY>\n</HTML>\n";

// The body in UTF-8, every kind of line break one '\n'.
QByteArray bodyText(QStringView body, int* lines)
{
    QString text;
    text.reserve(body.size());
    int count = 1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'\r') {
            if (i + 1 < body.size() && body[i + 1] == u'\n')
                ++i;
        } else if (c != u'\n' && c != QChar::ParagraphSeparator && c != QChar::LineSeparator) {
            text.append(c);
            continue;
        }
        text.append(u'\n');
        ++count;
    }
    *lines = count;
    return text.toUtf8();
}

// Tags whose end tag browsers pass over: a stray one changes nothing.
bool isEmptyElement(const QString& tag)
{
    static const QStringList empty{
        QStringLiteral("area"),    QStringLiteral("base"),   QStringLiteral("basefont"),
        QStringLiteral("bgsound"), QStringLiteral("br"),     QStringLiteral("col"),
        QStringLiteral("embed"),   QStringLiteral("frame"),  QStringLiteral("hr"),
        QStringLiteral("img"),     QStringLiteral("input"),  QStringLiteral("isindex"),
        QStringLiteral("keygen"),  QStringLiteral("link"),   QStringLiteral("meta"),
        QStringLiteral("param"),   QStringLiteral("source"), QStringLiteral("spacer"),
        QStringLiteral("track"),   QStringLiteral("wbr")};
    return empty.contains(tag);
}

// The page's own tags, which the frame around the body opens and closes.
bool isPageTag(const QString& tag)
{
    return tag == QLatin1String("html") || tag == QLatin1String("body") ||
           tag == QLatin1String("head") || tag == QLatin1String("title");
}

struct Report
{
    uint code = 0;
    int line = 0;
    QString tag; // the first argument naming a tag, without brackets
    bool endTag = false;
};

struct Collector
{
    QList<Report> reports;
};

Bool TIDY_CALL collect(TidyMessage message)
{
    auto* collector = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    Report report;
    report.code = tidyGetMessageCode(message);
    report.line = tidyGetMessageLine(message);
    TidyIterator arg = tidyGetMessageArguments(message);
    while (arg) {
        TidyMessageArgument value = tidyGetNextMessageArgument(message, &arg);
        if (tidyGetArgType(message, &value) != tidyFormatType_STRING)
            continue;
        QString text = QString::fromUtf8(tidyGetArgValueString(message, &value)).trimmed();
        report.endTag = text.startsWith(QLatin1String("</"));
        text.remove(u'<').remove(u'>').remove(u'/');
        report.tag = text.toLower();
        break;
    }
    collector->reports << report;
    return no; // nothing is printed
}

// The line of the element whose attributes ran to the end of the page: Tidy says it there only
// in its other reports on that element, and the element is the last of that name it reported
// on, since nothing after it was read as a tag.
int runawayLine(const QList<Report>& reports, const Report& atEnd)
{
    int line = 0;
    for (const Report& r : reports)
        if (r.tag == atEnd.tag && r.line < atEnd.line)
            line = std::max(line, r.line);
    return line;
}

#endif

QString upper(const QString& tag)
{
    return tag.toUpper();
}

} // namespace

bool available()
{
#ifdef ORNAQUIL_HAVE_TIDY
    return true;
#else
    return false;
#endif
}

QList<Finding> check(QStringView body)
{
    QList<Finding> findings;
#ifdef ORNAQUIL_HAVE_TIDY
    int bodyLines = 1;
    const QByteArray page = kFrameStart + bodyText(body, &bodyLines) + kFrameEnd;

    Collector collector;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collector);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    // A second <B> inside a first is nesting, as browsers read it, not a mistyped </B>.
    tidyOptSetBool(doc, TidyCoerceEndTags, no);
    tidySetCharEncoding(doc, "utf8");
    tidySetMessageCallback(doc, collect);
    tidyParseString(doc, page.constData());

    const auto bodyLine = [bodyLines](int pageLine) { return pageLine - kFrameLines; };
    const auto inBody = [bodyLines](int line) { return line >= 1 && line <= bodyLines; };
    auto add = [&findings](Finding::Kind kind, int line, const QString& tag) {
        const Finding finding{kind, line, tag};
        if (!findings.contains(finding))
            findings << finding;
    };
    for (const Report& report : std::as_const(collector.reports)) {
        const int line = bodyLine(report.line);
        switch (report.code) {
        case MISSING_ENDTAG_FOR:
        case MISSING_ENDTAG_BEFORE:
            // The program's own size, face and colour commands never close a FONT: one left
            // open runs to the end as intended.
            if (report.tag != QLatin1String("font") && !isPageTag(report.tag) && inBody(line))
                add(Finding::NeverClosed, line, report.tag);
            break;
        case DISCARDING_UNEXPECTED:
            // A start tag thrown away is an unknown one, said once below.
            if (report.endTag && !isEmptyElement(report.tag) && !isPageTag(report.tag) &&
                inBody(line))
                add(Finding::NeverOpened, line, report.tag);
            break;
        case NON_MATCHING_ENDTAG:
            if (inBody(line))
                add(Finding::Crossed, line, report.tag);
            break;
        case UNKNOWN_ELEMENT:
        case UNKNOWN_ELEMENT_LOOKS_CUSTOM:
            if (inBody(line))
                add(Finding::Unknown, line, report.tag);
            break;
        case UNEXPECTED_END_OF_FILE_ATTR: {
            const int at = bodyLine(runawayLine(collector.reports, report));
            const int where = inBody(at) ? at : bodyLines;
            add(Finding::QuoteNeverEnds, where, report.tag);
            break;
        }
        default:
            break;
        }
    }
    tidyRelease(doc);
    // One fault, not two: the end tag of an unknown tag is thrown away with it, and the end
    // tag of one whose quote never ends was swallowed with the rest.
    const QList<Finding> all = findings;
    findings.removeIf([&all](const Finding& f) {
        return (f.kind == Finding::NeverOpened &&
                all.contains(Finding{Finding::Unknown, f.line, f.tag})) ||
               (f.kind == Finding::NeverClosed &&
                all.contains(Finding{Finding::QuoteNeverEnds, f.line, f.tag}));
    });
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
#else
    Q_UNUSED(body);
#endif
    return findings;
}

QString describe(const Finding& finding)
{
    const QString tag = upper(finding.tag);
    QString what;
    switch (finding.kind) {
    case Finding::NeverClosed:
        what = QCoreApplication::translate("htmlcheck", "<%1> is opened and never closed").arg(tag);
        break;
    case Finding::NeverOpened:
        what = QCoreApplication::translate("htmlcheck", "</%1> closes a tag that is not open")
                   .arg(tag);
        break;
    case Finding::Crossed:
        what = QCoreApplication::translate(
                   "htmlcheck", "</%1> closes <%1> before a tag opened inside it is closed")
                   .arg(tag);
        break;
    case Finding::Unknown:
        what = QCoreApplication::translate("htmlcheck", "<%1> is no tag a browser knows").arg(tag);
        break;
    case Finding::QuoteNeverEnds:
        what = QCoreApplication::translate("htmlcheck",
                                           "a quoted value in <%1> never ends, so the rest of "
                                           "the message is taken for it")
                   .arg(tag);
        break;
    }
    return QCoreApplication::translate("htmlcheck", "Line %1: %2").arg(finding.line).arg(what);
}

QString listed(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines << describe(f);
    return lines.join(u'\n');
}

} // namespace htmlcheck

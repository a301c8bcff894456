// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/LivePage.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace LivePage {

namespace {

QString box(const QString& label, const QString& inner)
{
    return QStringLiteral("<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0><TR>"
                          "<TD BGCOLOR=\"#FFFFE0\"><FONT COLOR=\"#000000\"><SMALL><B>") +
           label + QStringLiteral(":</B></SMALL> ") + inner +
           QStringLiteral("</FONT></TD></TR></TABLE>");
}

// The value may stand in double quotes, in single quotes or bare, and each form has its own
// capture group, so the first non-empty group is the value. A missing attribute and an empty one
// both give an empty string.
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

enum class TableTag { None, Table, Row, Cell };

// The table tag that starts at `at` (a '<'), if it is one: its kind, and whether it closes.
TableTag tableTag(QStringView page, qsizetype at, bool& closing)
{
    qsizetype i = at + 1;
    closing = i < page.size() && page[i] == u'/';
    if (closing)
        ++i;
    const auto named = [&](QLatin1StringView name) {
        if (page.size() - i < name.size() ||
            page.sliced(i, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = i + name.size();
        return after == page.size() || !page[after].isLetterOrNumber();
    };
    if (named(QLatin1StringView("TABLE")))
        return TableTag::Table;
    if (named(QLatin1StringView("TR")))
        return TableTag::Row;
    if (named(QLatin1StringView("TD")) || named(QLatin1StringView("TH")))
        return TableTag::Cell;
    return TableTag::None;
}

// Calls `tag(at, end, kind, closing)` for every table tag of the page, in order; `end` is its
// '>'. Stops where no whole tag follows.
template <class Tag> void forEachTableTag(QStringView page, Tag tag)
{
    qsizetype scan = 0;
    while (true) {
        const qsizetype at = page.indexOf(u'<', scan);
        if (at < 0)
            return;
        const qsizetype end = page.indexOf(u'>', at);
        if (end < 0)
            return;
        bool closing = false;
        const TableTag kind = tableTag(page, at, closing);
        scan = kind == TableTag::None ? at + 1 : end + 1;
        if (kind != TableTag::None)
            tag(at, end, kind, closing);
    }
}

QString note(const char* text, int n)
{
    return QStringLiteral("<BR><SMALL><I>") +
           escaped(QCoreApplication::translate("LivePage", text, nullptr, n)) +
           QStringLiteral("</I></SMALL><BR>");
}

// Tables nested too deep, and tables of too many cells, become flat content: each row a line,
// its cells side by side. Two passes over the page; every other byte stays as it is.
QString boundedTables(const QString& page)
{
    const QStringView text(page);
    // The cells of each table, in the order the tables open.
    std::vector<int> cells;
    {
        std::vector<std::size_t> open;
        forEachTableTag(text, [&](qsizetype, qsizetype, TableTag kind, bool closing) {
            // A row or cell outside any table opens one, as the view reads it.
            const bool implied = kind != TableTag::Table && !closing && open.empty();
            if ((kind == TableTag::Table && !closing) || implied) {
                open.push_back(cells.size());
                cells.push_back(0);
            } else if (kind == TableTag::Table && !open.empty()) {
                open.pop_back();
            }
            if (kind == TableTag::Cell && !closing && !open.empty())
                ++cells[open.back()];
        });
    }
    if (cells.empty())
        return page;

    struct Open
    {
        bool flat = false;
        int rows = 0;
    };
    std::vector<Open> open;
    std::size_t tables = 0;
    bool notedDepth = false;
    bool notedSize = false;
    // Said once, where the first such table is.
    const auto sizeNote = [&notedSize] {
        if (std::exchange(notedSize, true))
            return QString();
        return note(QT_TRANSLATE_N_NOOP("LivePage", "(Tables of more than %n cells are shown "
                                                    "without their grid here.)"),
                    kMaxTableCells);
    };
    QString out;
    qsizetype from = 0; // copied up to here
    forEachTableTag(text, [&](qsizetype at, qsizetype end, TableTag kind, bool closing) {
        const bool implied = kind != TableTag::Table && !closing && open.empty();
        QString instead;
        bool replace = false;
        if (implied && cells[tables++] > kMaxTableCells) {
            open.push_back({true, 0});
            replace = true;
            instead = sizeNote();
        } else if (implied) {
            open.push_back({false, 0});
        }
        const bool inFlat = !open.empty() && open.back().flat;
        switch (kind) {
        case TableTag::Table:
            if (!closing) {
                const bool deep = int(open.size()) >= kMaxTableDepth;
                const bool large = cells[tables++] > kMaxTableCells;
                open.push_back({inFlat || deep || large, 0});
                if (open.back().flat) {
                    replace = true;
                    if (deep && !inFlat && !notedDepth) {
                        notedDepth = true;
                        instead = note(QT_TRANSLATE_N_NOOP(
                                           "LivePage", "(Tables nested more than %n levels deep "
                                                       "are shown flat here.)"),
                                       kMaxTableDepth);
                    } else if (large && !inFlat) {
                        instead = sizeNote();
                    }
                    if (!inFlat && instead.isEmpty())
                        instead = QStringLiteral("<BR>");
                }
            } else if (!open.empty()) {
                replace = open.back().flat;
                open.pop_back();
                if (replace && !(!open.empty() && open.back().flat))
                    instead = QStringLiteral("<BR>");
            }
            break;
        case TableTag::Row:
            if (inFlat) {
                // Each row of a flat table on a line of its own.
                replace = true;
                if (!closing && open.back().rows++ > 0)
                    instead += QStringLiteral("<BR>");
            }
            break;
        case TableTag::Cell:
            if (inFlat) {
                replace = true;
                if (!closing)
                    instead += QStringLiteral(" ");
            }
            break;
        case TableTag::None:
            break;
        }
        if (replace) {
            out += text.sliced(from, at - from);
            out += instead;
            from = end + 1;
        }
    });
    if (from == 0)
        return page;
    out += text.sliced(from);
    return out;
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
    return boundedTables(out);
}

} // namespace LivePage

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/SpellWords.h"

#include <algorithm>

namespace spellwords {

namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// A stretch between blanks and tags that is an address, a callsign or a path, never words.
bool isAddressLike(QStringView chunk)
{
    for (const QChar c : chunk) {
        if (c.isDigit() || c == u'@' || c == u'#' || c == u'/' || c == u'\\' || c == u'_' ||
            c == u'=' || c == u'~')
            return true;
    }
    // A dot between letters: a host name ("example.org") or a file name.
    for (qsizetype i = 1; i + 1 < chunk.size(); ++i)
        if (chunk[i] == u'.' && chunk[i - 1].isLetter() && chunk[i + 1].isLetter())
            return true;
    return false;
}

// An entity ("&nbsp;", "&#8364;"): from the '&' to its ';', or -1.
qsizetype entityEnd(QStringView line, qsizetype amp)
{
    const qsizetype limit = std::min<qsizetype>(line.size(), amp + 12);
    for (qsizetype i = amp + 1; i < limit; ++i) {
        const QChar c = line[i];
        if (c == u';')
            return i > amp + 1 ? i : -1;
        if (!c.isLetterOrNumber() && c != u'#')
            return -1;
    }
    return -1;
}

void wordsOfChunk(QStringView line, qsizetype from, qsizetype to, QList<Word>& out)
{
    if (isAddressLike(line.mid(from, to - from)))
        return;
    qsizetype i = from;
    while (i < to) {
        if (!line[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < to && (line[end].isLetter() || line[end].isMark() ||
                            (isApostrophe(line[end]) && end + 1 < to && line[end + 1].isLetter())))
            ++end;
        const QStringView word = line.mid(i, end - i);
        bool allCapitals = true;
        for (const QChar c : word)
            if (c.isLetter() && !c.isUpper())
                allCapitals = false;
        if (word.size() > 1 && !allCapitals)
            out << Word{int(i), int(end - i)};
        i = end;
    }
}

} // namespace

QList<Word> words(QStringView line, bool* insideTag)
{
    QList<Word> out;
    bool inTag = insideTag && *insideTag;
    qsizetype chunk = -1; // start of the stretch of text being gathered
    const auto flush = [&](qsizetype end) {
        if (chunk >= 0 && end > chunk)
            wordsOfChunk(line, chunk, end, out);
        chunk = -1;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inTag) {
            if (c == u'>')
                inTag = false;
            continue;
        }
        if (c == u'<' && i + 1 < line.size() &&
            (line[i + 1].isLetter() || line[i + 1] == u'/' || line[i + 1] == u'!')) {
            flush(i);
            inTag = true;
            continue;
        }
        if (c == u'&') {
            if (const qsizetype end = entityEnd(line, i); end > 0) {
                flush(i);
                i = end;
                continue;
            }
        }
        if (c.isSpace()) {
            flush(i);
            continue;
        }
        if (chunk < 0)
            chunk = i;
    }
    flush(line.size());
    if (insideTag)
        *insideTag = inTag;
    return out;
}

} // namespace spellwords

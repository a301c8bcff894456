// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words of a line of the message that a dictionary is asked about. Markup is never a word:
// tags with their attributes, entities, addresses and links, callsigns and hierarchical
// addresses (anything holding a digit, '@', '#', "://" or "www."), and words in capitals
// (abbreviations such as BBS or QSL).

#include <QList>
#include <QStringView>

namespace spellwords {

struct Word
{
    int start = 0;
    int length = 0;
    bool operator==(const Word&) const = default;
};

// `insideTag`: the line begins inside a tag opened on an earlier line; on return, whether the
// next one does.
QList<Word> words(QStringView line, bool* insideTag = nullptr);

} // namespace spellwords

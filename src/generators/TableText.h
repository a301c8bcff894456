// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The HTML of the one-cell table the table dialog builds. Values go in exactly as typed.

#include <QString>

namespace TableText {

struct Fields
{
    QString tableBgcolor;     // Text1
    QString cellpadding;      // Text2
    QString cellspacing;      // Text5
    QString border;           // Text3
    QString width;            // Text4, percent of the page
    QString cellBgcolor;      // Text6
    QString fontColor;        // Text7
    QString fontSize;         // Text8
    QString cellText;         // Text9, CR LF line breaks
    bool centerTable = false; // Check2
    bool centerText = false;  // Check1
};

// The whole table in one text. No closing CENTER or FONT tag is written: the user adds
// "</CENTER>" where centring should end.
QString build(const Fields& f);

} // namespace TableText

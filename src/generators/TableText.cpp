// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/TableText.h"

namespace TableText {

namespace {

QString quoted(const QString& value)
{
    return u'"' + value + u'"';
}

} // namespace

// The percent sign is added here, so the width field holds a bare number: 50 ends the table tag
// with WIDTH=50%>.
QString build(const Fields& f)
{
    QString text;
    if (f.centerTable)
        text += QStringLiteral(" <CENTER>");
    text += QStringLiteral("<TABLE BGCOLOR=") + quoted(f.tableBgcolor);
    text += QStringLiteral(" CELLPADDING=") + quoted(f.cellpadding);
    text += QStringLiteral(" CELLSPACING=") + quoted(f.cellspacing);
    text += QStringLiteral(" BORDER=") + quoted(f.border);
    // The width stays unquoted; "%>" closes the table tag.
    text += QStringLiteral(" WIDTH=") + f.width + QStringLiteral("%>");
    text += QStringLiteral("<TR>");
    text += QStringLiteral("<TD BGCOLOR=") + quoted(f.cellBgcolor) + u'>';
    text += QStringLiteral("<FONT COLOR=") + quoted(f.fontColor) + QStringLiteral(" SIZE=") +
            quoted(f.fontSize) + u'>';
    if (f.centerText)
        text += QStringLiteral(" <CENTER>");
    text += f.cellText;
    text += QStringLiteral("</TD> </TR></TABLE>");
    return text;
}

} // namespace TableText

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/MarqueeText.h"

namespace MarqueeText {

namespace {

QString quoted(const QString& value)
{
    return u'"' + value + u'"';
}

} // namespace

QString build(const Fields& f)
{
    QString text;
    text += QStringLiteral("<FONT COLOR=") + quoted(f.foreColor) + u'>';
    // This tag stays open until the ">" after SCROLLDELAY, so any further attribute belongs
    // between the two.
    text += QStringLiteral("<MARQUEE");
    // Width and height are percentages without quotes.
    text += QStringLiteral(" WIDTH=") + f.width + u'%';
    text += QStringLiteral(" HEIGHT=") + f.height + u'%';
    text += QStringLiteral(" ALIGN=") + quoted(f.align);
    text += QStringLiteral(" HSPACE=") + quoted(f.hspace);
    text += QStringLiteral(" VSPACE=") + quoted(f.vspace);
    text += QStringLiteral(" BGCOLOR=") + quoted(f.bgcolor);
    text += QStringLiteral(" BEHAVIOR=") + quoted(f.behavior);
    text += QStringLiteral(" DIRECTION=") + quoted(f.direction);
    text += QStringLiteral(" LOOP=") + quoted(f.loop);
    text += QStringLiteral(" SCROLLAMOUNT=") + quoted(f.scrollamount);
    text += QStringLiteral(" SCROLLDELAY=") + quoted(f.scrolldelay);
    text += u'>';
    text += f.text;
    text += QStringLiteral("</MARQUEE></FONT>");
    return text;
}

// With the name "ALIGN", the text "ALIGN" gives the fallback, while an emptied box stays empty.
QString settle(const QString& text, QStringView attributeName, const QString& fallback)
{
    // Exact, letter case included: "align" typed by the user is kept.
    return text == attributeName ? fallback : text;
}

} // namespace MarqueeText

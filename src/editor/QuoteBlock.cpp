// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/QuoteBlock.h"

#include "platform/modInifile.h"

namespace quoteblock {

QuoteSettings readQuoteSettings(const QString& iniFile)
{
    QuoteSettings s;
    const QString section = QStringLiteral("QUOTE");
    // The current value is passed as the fallback and then replaced by the result, so the defaults
    // live only in QuoteSettings.
    auto read = [&](const char* key, QString& value) {
        value = modInifile::ReadIni(section, QString::fromLatin1(key), iniFile, value);
    };
    read("BG_LEFT", s.bgLeft);
    read("TEXT", s.text);
    read("FONTFACE_LEFT", s.fontFaceLeft);
    read("FONTSIZE_LEFT", s.fontSizeLeft);
    read("FONTCOLOR_LEFT", s.fontColorLeft);
    read("BG_RIGHT", s.bgRight);
    read("FONTFACE_RIGHT", s.fontFaceRight);
    read("FONTSIZE_RIGHT", s.fontSizeRight);
    read("FONTCOLOR_RIGHT", s.fontColorRight);
    return s;
}

QString buildQuoteBlock(const QuoteSettings& s, const QString& quoted)
{
    // The same character delimits attribute values and forms the visible marks around the quoted
    // text. With the defaults, the left font tag reads SIZE=5 FACE="Comic Sans MS".
    const QChar q = u'"';
    // The layout is fixed to the byte: the left cell and both font tags stay open on
    // purpose, SIZE values stand without quotes, every other value in quotes.
    return QStringLiteral("<CENTER><TABLE WIDTH=100% BORDER=0><TR><TD BGCOLOR=") + q + s.bgLeft +
           q + u'>' + QStringLiteral("<FONT COLOR=") + q + s.fontColorLeft + q +
           QStringLiteral(" SIZE=") + s.fontSizeLeft + QStringLiteral(" FACE=") + q +
           s.fontFaceLeft + q + QStringLiteral("><B>") + s.text + QStringLiteral("</B>") +
           QStringLiteral("<TD BGCOLOR=") + q + s.bgRight + q + u'>' + q +
           QStringLiteral("<FONT SIZE=") + s.fontSizeRight + QStringLiteral(" FACE=") + q +
           s.fontFaceRight + q + QStringLiteral(" COLOR=") + q + s.fontColorRight + q + u'>' +
           quoted + q + QStringLiteral("</TD></TR></TABLE></CENTER>");
}

} // namespace quoteblock

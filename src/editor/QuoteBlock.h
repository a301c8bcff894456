// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quotation block of "Paste Quoted": a centred full-width table of one row, a label cell
// on the left and the quoted text in double quotation marks on the right.

#include <QString>

namespace quoteblock {

// The nine values of the settings section "QUOTE", each put into the HTML as it stands.
struct QuoteSettings
{
    QString bgLeft = QStringLiteral("#CECECE");
    QString text = QStringLiteral("QUOTE");
    QString fontFaceLeft = QStringLiteral("Comic Sans MS");
    QString fontSizeLeft = QStringLiteral("5");
    QString fontColorLeft = QStringLiteral("#FF0000");
    QString bgRight = QStringLiteral("#DDDDDD");
    QString fontFaceRight = QStringLiteral("Comic Sans MS");
    QString fontSizeRight = QStringLiteral("3");
    QString fontColorRight = QStringLiteral("#000000");
};

// Reads the section from the settings file; a missing key keeps its default above, a key
// present with an empty value gives an empty value.
QuoteSettings readQuoteSettings(const QString& iniFile);

// The block around `quoted`, which goes in unchanged (no escaping, line breaks kept).
QString buildQuoteBlock(const QuoteSettings& settings, const QString& quoted);

} // namespace quoteblock

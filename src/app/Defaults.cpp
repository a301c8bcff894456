// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Defaults.h"

namespace defaults {

// Holds the stand-by font names, with a null string for a number outside 1 to 5, and turns colour
// numbers into QColor and back, dropping alpha both ways.
QString fontStyle(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("Arial");
    case 2:
        return QStringLiteral("Comic Sans MS");
    case 3:
        return QStringLiteral("Courier");
    case 4:
        return QStringLiteral("Times New Roman");
    case 5:
        return QStringLiteral("Verdana");
    default:
        return QString();
    }
}

QColor colorFromNumber(quint32 number)
{
    // 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

quint32 numberFromColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace defaults

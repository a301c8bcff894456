// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/Mixer.h"

namespace Mixer {

namespace {

QString component(qint16 value)
{
    QString digits = QString::number(value, 16).toUpper();
    // Pads to two digits: 10 gives "A" and then "0A", while 162 is already "A2".
    if (digits.size() < 2)
        digits.prepend(u'0');
    return digits;
}

} // namespace

QString MixColor(const qint16& red, const qint16& green, const qint16& blue)
{
    return u'#' + component(red) + component(green) + component(blue);
}

QColor screenColor(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace Mixer

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colour text of the mixer and the picker: "#" and two upper-case hexadecimal digits
// each for red, green and blue.

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace Mixer {

// The components are scroll bar values (0..255) and are left unchanged.
QString MixColor(const qint16& red, const qint16& green, const qint16& blue);
// The colour the swatches and samples are tinted with for the same components.
QColor screenColor(int r, int g, int b);

} // namespace Mixer

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places and sizes are designed in twips (1/1440 inch); the screen works in device-independent
// pixels. These are the only conversions between the two.

#include <QRect>

namespace platform {

// Twips to pixels (rounded to the nearest pixel).
int pixelsFromTwips(double t);
// Pixels to twips.
int toTwips(int px);
QRect pixelRectFromTwips(double left, double top, double width, double height);
// Twips per pixel at the screen's logical resolution (15 at 96 DPI).
double twipsPerPixel();

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

double twipsPerPixel()
{
    // Worked out at the first call and kept, so a later change of screen has no effect; without a
    // screen 1440 / 96 gives 15.
    static const double perPixel = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        return 1440.0 / (dpi > 0 ? dpi : 96.0);
    }();
    return perPixel;
}

int pixelsFromTwips(double t)
{
    return int(std::lround(t / twipsPerPixel()));
}

int toTwips(int px)
{
    return int(std::lround(px * twipsPerPixel()));
}

QRect pixelRectFromTwips(double left, double top, double width, double height)
{
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                 pixelsFromTwips(height));
}

} // namespace platform

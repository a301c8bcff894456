// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arithmetic behind Elastic, kept free of widgets so it can be checked on its own.
// Every value is in twips.

#include <QtGlobal>

#include <optional>

namespace elastic {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double v);

// The value as a 16-bit field, or nothing when it does not fit.
std::optional<qint16> toField(double v);

// How much bigger the recorded window was than the current one. The title bar and menu bar
// take roughly 400 twips that don't stretch, so they come off both heights; widths are used
// whole. An axis whose divisor would be zero has no ratio.
struct Ratios
{
    std::optional<double> vertical;
    std::optional<double> horizontal;
};
Ratios ratios(int startHeight, int startWidth, double outerHeight, double outerWidth);

// A recorded value for the current window: floor(saved / ratio), rounded towards minus
// infinity. It is a division by the ratio on purpose (not a multiplication by its inverse),
// so results don't drift by one at exact quotients. Nothing when the quotient isn't a finite
// whole number an int can hold (a ratio of 0, for instance).
std::optional<int> scaled(int saved, double ratio);

// The window may not become smaller than half its recorded size; the halves are exact
// (7035 gives 3517.5).
struct MinSize
{
    double height = 0;
    double width = 0;
};
MinSize minSize(int startHeight, int startWidth);

} // namespace elastic

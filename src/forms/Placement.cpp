// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Placement.h"

#include <algorithm>

namespace placement {

QPoint besideOwner(const QRect& ownerFrame, const QSize& outer, const QRect& area)
{
    const auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    // With right() 1800, a 300 wide window and an area of 0..1919, min(1801, 1620) gives 1620.
    const int x = within(ownerFrame.right() + 1, area.left(), area.right() + 1 - outer.width());
    const int y = within(ownerFrame.top(), area.top(), area.bottom() + 1 - outer.height());
    return {x, y};
}

} // namespace placement

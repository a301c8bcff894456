// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a window opens beside another, in plain geometry (no widgets), so that a window the
// window manager does not place still opens where the user looks.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace placement {

// The top left corner for a window of the outer size beside the owner's frame: right of it
// where the screen's area has room, else moved left over the owner as far as needed; level
// with the owner's top. Always inside the area, its top left corner first where the window is
// larger than the area.
QPoint besideOwner(const QRect& ownerFrame, const QSize& outer, const QRect& area);

} // namespace placement

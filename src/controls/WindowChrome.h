// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace windowchrome {

// Takes the close button off a window's title bar, keeping its other buttons and flags. A
// visible window is shown again (changing the flags hides it).
void removeCloseButton(QWidget* window);

} // namespace windowchrome

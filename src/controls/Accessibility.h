// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers are told about the classic controls: a label that takes clicks is a
// button (a toggle one reports whether it is pressed), a check box drawn as a push button is
// a button, an option button is an option button however its set is kept, a colour bar is a
// slider.

namespace accessibility {

// Registers the descriptions with Qt's accessibility; safe to call any number of times.
void installFactory();

} // namespace accessibility

#pragma once
// What screen readers are told about the classic controls: a label that takes clicks is a
// button (a toggle one reports whether it is pressed), a colour bar is a slider.

namespace accessibility {

// Registers the descriptions with Qt's accessibility; safe to call any number of times.
void installFactory();

} // namespace accessibility

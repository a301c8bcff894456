#pragma once
// The look the generator dialogs share: the classic small dialog font, and captions that
// stay readable in their fixed places whatever font the system substitutes.

class QCheckBox;
class QFont;
class QLabel;

namespace dialoglook {

// "MS Sans Serif" 8.25 pt, or the nearest sans-serif face of similar width.
QFont dialogFont();
// Shrinks the label's font until its caption fits the label's width (never below 6 pt).
void fitCaption(QLabel* label);
// Widens a check box that has free room to its right until its caption fits.
void widenToCaption(QCheckBox* box);

} // namespace dialoglook

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the generator dialogs share: the classic small dialog font, and captions that
// stay readable in their fixed places whatever font the system substitutes.

#include <QPalette>

class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace dialoglook {

// "MS Sans Serif" 8.25 pt, or the nearest sans-serif face of similar width.
QFont dialogFont();
// Shrinks the label's font until its caption fits the label's width (never below 6 pt).
void fitCaption(QLabel* label);
// Widens a check box that has free room to its right until its caption fits.
void widenToCaption(QCheckBox* box);
// Blue text on the menu colour: the look of the template's value fields and combo boxes.
QPalette blueOnMenu(QPalette palette);
// A borderless value field of the fill-in templates, placed in twips; longest 0 = no limit.
QLineEdit* valueField(QWidget* parent, const char* name, const QString& value, int left, int top,
                      int width, int height, int longest = 0);
// The colour of `role` in the widget's own palette (a sample box's paper or ink), and setting it.
QColor sampleColor(const QWidget* widget, QPalette::ColorRole role);
void setSampleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

} // namespace dialoglook

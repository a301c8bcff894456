// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Captions in the fixed places of the design. A translation may give a caption shorter
// variants, after the whole text (Qt's length variants, separated by U+009C): the control shows
// the longest variant that fits its width, and a shortened caption keeps the whole text as the
// control's tooltip. A caption without variants is shown as it is.

#include <QString>

class QWidget;

namespace fitcaption {

// Whether the text fits the control as placed: a label's text within its contents (all its
// lines, for a label that wraps), a button's or check box's text beside its frame or mark, a
// frame's title along its top edge. False for other controls.
bool fits(const QWidget* control, const QString& text);

// The whole caption of a control, before any shortening.
QString fullText(const QWidget* control);

// Sets a caption chosen at run time and fits it.
void setFitted(QWidget* control, const QString& caption);

// Fits the captions of the widget and of every widget inside it (labels, buttons, check boxes,
// frames), and drops the shorter variants from any tooltip.
void fitAll(QWidget* widget);

} // namespace fitcaption

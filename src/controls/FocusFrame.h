// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The classic focus mark: a dotted frame just inside a control, in the control's text colour.

#include <QColor>

class QWidget;

namespace focusframe {

// Paints the mark over the widget; call at the end of its paintEvent.
void paint(QWidget* widget, const QColor& color);

} // namespace focusframe

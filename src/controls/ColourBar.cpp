// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ColourBar.h"

#include "controls/Accessibility.h"
#include "controls/FocusFrame.h"

ColourBar::ColourBar(const QString& colourName, QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    accessibility::installFactory();
    setAccessibleName(colourName);
    setRange(0, 255);
    // Reached by Tab; a click on the bar leaves the focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
}

void ColourBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        focusframe::paint(this, palette().color(QPalette::WindowText));
}

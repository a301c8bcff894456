// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace focusframe {

void paint(QWidget* widget, const QColor& color)
{
    QPainter painter(widget);
    QPen pen(color, 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inside a single border, clear of it, on small controls too.
    const int inset = widget->width() > 12 && widget->height() > 12 ? 2 : 0;
    painter.drawRect(widget->rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

} // namespace focusframe

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/LineControl.h"

#include "platform/Twips.h"

#include <QDynamicPropertyChangeEvent>
#include <QPainter>

#include <algorithm>

// The end points live only in dynamic properties: a change to one reaches event(), which refits
// the widget through applyPoints(), and paintEvent() reads them again to draw.
LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("elasticLine", true);
}

void LineControl::setPoints(int x1, int y1, int x2, int y2)
{
    // Each changed value refits the widget at once, so it passes through mixtures of old and new
    // points.
    setProperty("x1", x1);
    setProperty("y1", y1);
    setProperty("x2", x2);
    setProperty("y2", y2);
    applyPoints();
}

void LineControl::setLineColor(const QColor& color)
{
    m_color = color;
    update();
}

void LineControl::setLineWidth(int px)
{
    // Zero or less becomes 1, so a level line's box keeps some height.
    m_width = std::max(1, px);
    applyPoints();
}

bool LineControl::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == "x1" || name == "y1" || name == "x2" || name == "y2")
            applyPoints();
    }
    return QWidget::event(event);
}

void LineControl::applyPoints()
{
    const int px1 = platform::pixelsFromTwips(x1()), py1 = platform::pixelsFromTwips(y1());
    const int px2 = platform::pixelsFromTwips(x2()), py2 = platform::pixelsFromTwips(y2());
    const int half = m_width / 2;
    // With x from 10 to 50 and width 3, the box starts at 9 and is 43 wide.
    setGeometry(std::min(px1, px2) - half, std::min(py1, py2) - half, std::abs(px2 - px1) + m_width,
                std::abs(py2 - py1) + m_width);
    // Swapping y1 and y2 flips the slope but leaves the box unchanged, so the repaint must be
    // requested.
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    // Parent coordinates become the widget's own.
    const QPoint origin = geometry().topLeft();
    const QPoint a(platform::pixelsFromTwips(x1()), platform::pixelsFromTwips(y1()));
    const QPoint b(platform::pixelsFromTwips(x2()), platform::pixelsFromTwips(y2()));
    painter.drawLine(a - origin, b - origin);
}

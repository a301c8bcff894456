// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawn line between two points given in twips relative to the parent. The widget covers
// the line's bounding box; the end points are the properties x1, y1, x2, y2 so that layout
// code can read and move them like any other place.

#include <QColor>
#include <QWidget>

class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    int x1() const { return property("x1").toInt(); }
    int y1() const { return property("y1").toInt(); }
    int x2() const { return property("x2").toInt(); }
    int y2() const { return property("y2").toInt(); }

    void setLineColor(const QColor& color);
    // Pen width in pixels.
    void setLineWidth(int px);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyPoints();
    QColor m_color = Qt::black;
    int m_width = 1;
};

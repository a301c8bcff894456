// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A colour component bar: a vertical scroll bar from 0 to 255 that the keyboard reaches with
// Tab (arrows move it by one, Page Up and Page Down by a large step), that marks its focus,
// and that screen readers know as a slider named after its colour.

#include <QScrollBar>

class ColourBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ColourBar(const QString& colourName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

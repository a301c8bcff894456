// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A check box drawn as a push button, with the three values of the classic control:
// 0 (up), 1 (down) and 2 (grey: pressed in, the state a dialog button is left in).

#include <QPushButton>

class CheckButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CheckButton(const QString& caption = QString(), QWidget* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);

private:
    int m_value = 0;
};

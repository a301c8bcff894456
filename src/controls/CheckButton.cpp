// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/CheckButton.h"

#include "controls/Accessibility.h"

CheckButton::CheckButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    accessibility::installFactory();
    setCheckable(true);
    // A user's click moves between up and down; the owner may then set the grey state.
    connect(this, &QPushButton::toggled, this, [this](bool on) { m_value = on ? 1 : 0; });
}

void CheckButton::setValue(int value)
{
    m_value = value;
    const QSignalBlocker block(this);
    setChecked(value != 0);
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/EditableCombo.h"

#include <QComboBox>

namespace editablecombo {

QComboBox* create(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Making the box editable gives it a completer that completes inline; a new line edit
    // would bring another, so this comes last.
    box->setCompleter(nullptr);
    return box;
}

} // namespace editablecombo

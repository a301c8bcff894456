// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;
class QWidget;

namespace editablecombo {

// An editable combo box whose text is exactly what the user typed. Its list offers the
// choices, but typing never completes from it (a typed "Mid" would otherwise stand as
// "Middle") and never adds to it.
QComboBox* create(QWidget* parent);

} // namespace editablecombo

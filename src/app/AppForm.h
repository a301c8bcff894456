// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window of the program's own folder (main window, host folder and personal dialogs): it
// reaches every other window through the program's registry.

#include "app/Forms.h"
#include "forms/Form.h"

class AppForm : public Form
{
    Q_OBJECT
public:
    explicit AppForm(Forms& forms, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window)
        : Form(forms, parent, flags), m_forms(forms)
    {
    }

    Forms& forms() const { return m_forms; }

private:
    Forms& m_forms;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The personal information dialog: home page, e-mail and packet-radio address. It shows the
// values in force; OK puts its own in force and stores them with every other setting.

#include "app/AppForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmPersonal : public AppForm
{
    Q_OBJECT
public:
    frmPersonal(Forms& forms, QWidget* owner = nullptr);

    QLabel* lblHomepage = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblAX25 = nullptr;
    QLineEdit* Text1 = nullptr; // home page
    QLineEdit* Text2 = nullptr; // e-mail address
    QLineEdit* Text3 = nullptr; // AX.25 address
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load() override;
    void Text1_Change();
    void cmdOK_Click();
    void cmdCancel_Click();
};

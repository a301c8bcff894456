// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first start's welcome: the operator's callsign and home BBS, and the host folder, taken
// from a Zendrel found on this computer, a folder the user picks, or a demo host folder made
// for trying the program out. It can be skipped; what it is given is stored by the same code as
// the personal and host folder dialogs.

#include "app/AppForm.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmWelcome : public AppForm
{
    Q_OBJECT
public:
    frmWelcome(Forms& forms, QWidget* owner = nullptr);

    QLabel* lblIntro = nullptr;
    QLabel* lblCall = nullptr;
    QLineEdit* txtCall = nullptr;
    QLabel* lblBBS = nullptr;
    QLineEdit* txtBBS = nullptr;
    QLabel* lblHost = nullptr;
    QRadioButton* optFound = nullptr; // Zendrel found on this computer (hidden when none is)
    QRadioButton* optOther = nullptr; // a folder the user picks
    QLineEdit* txtOther = nullptr;
    QPushButton* cmdChoose = nullptr;
    QRadioButton* optDemo = nullptr; // a demo host folder in the program folder
    QPushButton* cmdSkip = nullptr;
    QPushButton* cmdStart = nullptr;

    void Form_Load() override;
    void cmdChoose_Click();
    void cmdStart_Click();
    void cmdSkip_Click();

    // No settings file yet: the program has never been used from this program folder.
    static bool isFirstStart(const Forms& forms);
    // Where Zendrel is looked for: the host folder's default (on Linux the Wine drive C:).
    static QStringList candidates();
    // The first found of them that is a folder, or nothing.
    static QString foundHost();

signals:
    // The welcome is done, by Start or Skip; the main window comes next.
    void finished();

protected:
    // Closing it is skipping it.
    bool acceptClose() override;

private:
    void finish();
    bool m_finished = false;
};

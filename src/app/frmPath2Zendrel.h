// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The host folder dialog: the user browses to the host folder, and OK makes the folder selected
// the host folder in force and stores it. It stays loaded, hidden, once shown; its hidden file
// list shows the host folder in force.

#include "app/AppForm.h"

class CheckButton;
class DirListBox;
class DriveListBox;
class FileListBox;
class QLabel;

class frmPath2Zendrel : public AppForm
{
    Q_OBJECT
public:
    frmPath2Zendrel(Forms& forms, QWidget* owner = nullptr);

    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;  // hidden; shows the host folder in force
    CheckButton* Check1 = nullptr; // OK
    CheckButton* Check2 = nullptr; // Cancel
    QLabel* lblHint = nullptr;

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void Check1_Click();
    void Check2_Click();

    // The host folder in force.
    QString hostFolder() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Closing only hides it: the folder it holds stays in force.
    bool acceptClose() override;

private:
    void showHostFolder();
};

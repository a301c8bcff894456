// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Save Message?": offered at Exit while the editor holds text. Either answer reports that
// the program may end; a save that fails keeps the dialog (and the text) for another folder.

#include "forms/Form.h"

class MessageText;
class CheckButton;
class DirListBox;
class DriveListBox;
class LineControl;
class QGroupBox;
class QLabel;

class frmSaveFile : public Form
{
    Q_OBJECT
public:
    frmSaveFile(WindowRegistry& windows, QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    LineControl* Line1 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Drive"
    DriveListBox* Drive1 = nullptr;
    QGroupBox* Frame2 = nullptr;   // "Folder"
    DirListBox* Dir1 = nullptr;    // the folder the file goes to
    CheckButton* Check1 = nullptr; // OK
    CheckButton* Check2 = nullptr; // Cancel

    void Form_Load() override;
    void Drive1_Change();
    void Check1_Click();
    void Check2_Click();

    // The file OK writes: "Ornaquil.txt" in the chosen folder.
    QString targetFile() const;
    // The message OK saves.
    void setMessage(const MessageText* message) { m_message = message; }

signals:
    // Saved, or Cancel: the program ends now.
    void finished();

protected:
    // Only OK and Cancel leave this dialog.
    bool acceptClose() override { return false; }

private:
    const MessageText* m_message = nullptr;
};

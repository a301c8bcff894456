// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Save Message?": offered at Exit while the editor holds text. Either answer reports that
// the program may end; a save that fails keeps the dialog (and the text) for another folder.

#include "preview/TextFileDialog.h"

class MessageText;
class CheckButton;

class frmSaveFile : public TextFileDialog
{
    Q_OBJECT
public:
    frmSaveFile(WindowRegistry& windows, QWidget* owner = nullptr);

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

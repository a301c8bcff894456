// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Open File": reads the whole text of a .txt file, which the window that opened it adds to
// the end of the message being written.

#include "preview/TextFileDialog.h"

class CheckButton;
class FileListBox;
class QGroupBox;

class frmOpenFile : public TextFileDialog
{
    Q_OBJECT
public:
    frmOpenFile(WindowRegistry& windows, QWidget* owner = nullptr);

    QGroupBox* Frame3 = nullptr; // "Files"
    FileListBox* File1 = nullptr;
    CheckButton* Check1 = nullptr; // Cancel

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Check1_Click();

signals:
    // The chosen file's whole text (empty for an empty file); the window closes right after.
    void fileRead(const QString& text);
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two text-file dialogs share: the notice, the rule under it, the drive and folder
// lists in their frames, the button look, and starting in a folder.

#include "forms/Form.h"

class CheckButton;
class DirListBox;
class DriveListBox;
class LineControl;
class QGroupBox;
class QLabel;
class QString;

// The window both dialogs are: it sets their face and builds the shared controls, the notice
// noticeHeight (twips) high.
class TextFileDialog : public Form
{
    Q_OBJECT
public:
    TextFileDialog(WindowRegistry& windows, QWidget* owner, Qt::WindowFlags flags,
                   int noticeHeight);

    QLabel* Label1 = nullptr; // the notice
    LineControl* Line1 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Drive"
    DriveListBox* Drive1 = nullptr;
    QGroupBox* Frame2 = nullptr; // "Folder"
    DirListBox* Dir1 = nullptr;
};

namespace textfiledialog {

// The bold blue push buttons of both dialogs.
void styleButton(CheckButton* button);
// Moves the folder list to `folder` and the drive list after it, without the drive list
// moving the folder list back to the drive's root.
void startIn(DriveListBox* drive, DirListBox* dir, const QString& folder);

} // namespace textfiledialog

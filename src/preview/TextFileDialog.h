// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two text-file dialogs share: the notice, the rule under it, the drive and folder
// lists in their frames, the button look, and starting in a folder.

class CheckButton;
class DirListBox;
class DriveListBox;
class Form;
class LineControl;
class QGroupBox;
class QLabel;
class QString;

namespace textfiledialog {

struct Parts
{
    QLabel* notice;
    LineControl* line;
    QGroupBox* driveFrame;
    DriveListBox* drive;
    QGroupBox* folderFrame;
    DirListBox* folder;
};

// Sets the dialog's face and builds the shared controls; the notice is noticeHeight high.
Parts build(Form* dialog, int noticeHeight);
// The bold blue push buttons of both dialogs.
void styleButton(CheckButton* button);
// Moves the folder list to `folder` and the drive list after it, without the drive list
// moving the folder list back to the drive's root.
void startIn(DriveListBox* drive, DirListBox* dir, const QString& folder);

} // namespace textfiledialog

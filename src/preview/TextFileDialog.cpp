// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/TextFileDialog.h"

#include "controls/CheckButton.h"
#include "controls/ClassicLook.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/LineControl.h"
#include "forms/Form.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

// Lays out the controls common to both dialogs in twips and leaves the notice's text and any
// signal connections to other code. Each control has a Qt parent that deletes it, so the public
// pointers own nothing. Button styling and the choice of starting folder are free functions that
// work on controls passed in.
TextFileDialog::TextFileDialog(WindowRegistry& windows, QWidget* owner, Qt::WindowFlags flags,
                               int noticeHeight)
    : Form(windows, owner, flags)
{
    TextFileDialog* dialog = this;
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));
    dialog->setFont(classiclook::designFont(8.25));

    Label1 = new QLabel(dialog);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setPalette(classiclook::blueText(Label1->palette()));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(Label1, 120, 120, 4935, noticeHeight);

    Line1 = new LineControl(dialog);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The rule lies between the notice, which starts at 120, and the frames, which start at 840: a
    // noticeHeight above 600 would run across it.
    Line1->setPoints(0, 720, 5040, 720);

    Frame1 = new QGroupBox(QCoreApplication::translate("textfiledialog", "Drive"), dialog);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Form::place(Frame1, 120, 840, 1935, 735);
    Drive1 = new DriveListBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QCoreApplication::translate("textfiledialog", "Drive"));
    // Positions are relative to the frame, not the window: 120 + 1695 leaves a margin of 120 in
    // the frame's width of 1935.
    Form::place(Drive1, 120, 300, 1695, 315);

    Frame2 = new QGroupBox(QCoreApplication::translate("textfiledialog", "Folder"), dialog);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Form::place(Frame2, 120, 1680, 1935, 1815);
    Dir1 = new DirListBox(Frame2);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QCoreApplication::translate("textfiledialog", "Folder"));
    Form::place(Dir1, 120, 300, 1695, 1395);
}

namespace textfiledialog {

void styleButton(CheckButton* button)
{
    button->setFont(classiclook::designFont(8.25, true));
    button->setPalette(classiclook::blueText(button->palette()));
}

void startIn(DriveListBox* drive, DirListBox* dir, const QString& folder)
{
    // The folder list moves first because the drive is taken from the path it then reports, not
    // from the folder asked for.
    dir->setPath(folder);
    // Blocks the drive list's signals until the function returns, so its change notice can't reach
    // the folder list.
    const QSignalBlocker quiet(drive);
    drive->setDrive(dir->path());
}

} // namespace textfiledialog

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

namespace textfiledialog {

Parts build(Form* dialog, int noticeHeight)
{
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));
    dialog->setFont(classiclook::designFont(8.25));

    Parts parts{};
    parts.notice = new QLabel(dialog);
    parts.notice->setObjectName(QStringLiteral("Label1"));
    parts.notice->setPalette(classiclook::blueText(parts.notice->palette()));
    parts.notice->setWordWrap(true);
    parts.notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(parts.notice, 120, 120, 4935, noticeHeight);

    parts.line = new LineControl(dialog);
    parts.line->setObjectName(QStringLiteral("Line1"));
    parts.line->setPoints(0, 720, 5040, 720);

    parts.driveFrame =
        new QGroupBox(QCoreApplication::translate("textfiledialog", "Drive"), dialog);
    parts.driveFrame->setObjectName(QStringLiteral("Frame1"));
    Form::place(parts.driveFrame, 120, 840, 1935, 735);
    parts.drive = new DriveListBox(parts.driveFrame);
    parts.drive->setObjectName(QStringLiteral("Drive1"));
    parts.drive->setAccessibleName(QCoreApplication::translate("textfiledialog", "Drive"));
    Form::place(parts.drive, 120, 300, 1695, 315);

    parts.folderFrame =
        new QGroupBox(QCoreApplication::translate("textfiledialog", "Folder"), dialog);
    parts.folderFrame->setObjectName(QStringLiteral("Frame2"));
    Form::place(parts.folderFrame, 120, 1680, 1935, 1815);
    parts.folder = new DirListBox(parts.folderFrame);
    parts.folder->setObjectName(QStringLiteral("Dir1"));
    parts.folder->setAccessibleName(QCoreApplication::translate("textfiledialog", "Folder"));
    Form::place(parts.folder, 120, 300, 1695, 1395);
    return parts;
}

void styleButton(CheckButton* button)
{
    button->setFont(classiclook::designFont(8.25, true));
    button->setPalette(classiclook::blueText(button->palette()));
}

void startIn(DriveListBox* drive, DirListBox* dir, const QString& folder)
{
    dir->setPath(folder);
    const QSignalBlocker quiet(drive);
    drive->setDrive(dir->path());
}

} // namespace textfiledialog

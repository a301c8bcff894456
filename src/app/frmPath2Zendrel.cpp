// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmPath2Zendrel.h"

#include "app/Forms.h"
#include "app/ReadWrite2INI.h"
#include "controls/CheckButton.h"
#include "controls/ClassicLook.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"

#include <QLabel>
#include <QShowEvent>

frmPath2Zendrel::frmPath2Zendrel(Forms& forms, QWidget* owner)
    : AppForm(forms, owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPath2Zendrel"));
    setWindowTitle(tr("Path to Zendrel"));
    setFont(classiclook::designFont(8.25));

    Drive1 = new DriveListBox(this);
    place(Drive1, 120, 120, 1935, 315);
    Dir1 = new DirListBox(this);
    place(Dir1, 120, 480, 1935, 2115);
    File1 = new FileListBox(this);
    place(File1, 2520, 240, 855, 285);
    File1->hide();

    QPalette blue;
    blue.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    Check1 = new CheckButton(tr("OK"), this);
    place(Check1, 2280, 2040, 1335, 495);
    Check1->setPalette(blue);
    // What the dialog is for, in the room above its buttons.
    lblHint = new QLabel(tr("Pick the folder Zendrel is installed in, then OK."), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lblHint, 2280, 120, 1335, 1215);
    Check2 = new CheckButton(tr("Cancel"), this);
    place(Check2, 2280, 1440, 1335, 495);
    Check2->setPalette(blue);

    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1->setObjectName(QStringLiteral("File1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Drive1->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folder"));
    // Top to bottom, as they stand: Cancel above OK.
    setTabOrder(Dir1, Check2);
    setTabOrder(Check2, Check1);
    setCancelButton(Check2);

    connect(Drive1, &DriveListBox::changed, this, &frmPath2Zendrel::Drive1_Change);
    connect(Dir1, &DirListBox::changed, this, &frmPath2Zendrel::Dir1_Change);
    connect(Check1, &CheckButton::clicked, this, &frmPath2Zendrel::Check1_Click);
    connect(Check2, &CheckButton::clicked, this, &frmPath2Zendrel::Check2_Click);

    // The designed size as the inner area: with a real title bar the buttons would be cut off.
    setClientSize(3810, 2715);
    centerOnScreen();
}

void frmPath2Zendrel::Form_Load()
{
    // The hidden file list shows the host folder in force, whatever sets it.
    File1->setPath(hostFolder());
    connect(&forms().settings(), &Settings::hostFolderChanged, File1, &FileListBox::setPath);
    showHostFolder();
}

void frmPath2Zendrel::showHostFolder()
{
    // A folder that doesn't exist leaves the lists where they stand.
    Dir1->setPath(hostFolder());
    Drive1->blockSignals(true);
    Drive1->setDrive(Dir1->path());
    Drive1->blockSignals(false);
}

void frmPath2Zendrel::showEvent(QShowEvent* event)
{
    // Each time it opens it starts from the folder in force, not from where a cancelled
    // browse was left.
    if (!event->spontaneous()) {
        showHostFolder();
        // The folder list is what one came for: typed letters go there at once.
        Dir1->setFocus();
    }
    AppForm::showEvent(event);
}

void frmPath2Zendrel::Drive1_Change()
{
    // If setPath refuses the drive it emits nothing, so Dir1 and File1 both keep their folder.
    Dir1->setPath(Drive1->drive());
}

void frmPath2Zendrel::Dir1_Change()
{
    // Browsing only: the host folder changes with OK.
}

void frmPath2Zendrel::Check1_Click()
{
    Check1->setValue(2);
    // The entry the user picked, entered or merely selected.
    ReadWrite2INI::storeHostFolder(forms(), Dir1->selectedPath());
    hide();
}

void frmPath2Zendrel::Check2_Click()
{
    Check2->setValue(2);
    hide();
}

QString frmPath2Zendrel::hostFolder() const
{
    return forms().hostFolder();
}

bool frmPath2Zendrel::acceptClose()
{
    hide();
    return false;
}

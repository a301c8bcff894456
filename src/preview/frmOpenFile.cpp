// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/frmOpenFile.h"

#include "controls/CheckButton.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "forms/WindowRegistry.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "preview/TextFileDialog.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>

#include <optional>

frmOpenFile::frmOpenFile(WindowRegistry& windows, QWidget* owner)
    : TextFileDialog(windows, owner,
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
                     495)
{
    setObjectName(QStringLiteral("frmOpenFile"));
    setWindowTitle(tr("Open File"));

    Frame3 = new QGroupBox(tr("Files"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    place(Frame3, 3000, 840, 1935, 1695);
    File1 = new FileListBox(Frame3);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.txt"));
    File1->setAccessibleName(tr("Files"));
    // A file chosen is added to the message at once: the keyboard walks, Enter chooses.
    File1->setPickWithEnter(true);
    place(File1, 120, 300, 1695, 1275);

    Check1 = new CheckButton(tr("Cancel"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    textfiledialog::styleButton(Check1);
    place(Check1, 3960, 2880, 975, 495);

    setCancelButton(Check1);

    connect(Drive1, &DriveListBox::changed, this, &frmOpenFile::Drive1_Change);
    connect(Dir1, &DirListBox::changed, this, &frmOpenFile::Dir1_Change);
    connect(File1, &FileListBox::clicked, this, &frmOpenFile::File1_Click);
    connect(Check1, &CheckButton::clicked, this, &frmOpenFile::Check1_Click);

    // The designed size is that of the area inside the frame; the controls fill it.
    setFixedSize(platform::pixelsFromTwips(5115), platform::pixelsFromTwips(3540));
    centerOnScreen();
}

void frmOpenFile::Form_Load()
{
    textfiledialog::startIn(Drive1, Dir1, windows().programFolder());
    File1->setPath(Dir1->path());
    Label1->setText(tr("Click on a filename for editing in Ornaquil"));
}

void frmOpenFile::Drive1_Change()
{
    // A drive that isn't ready leaves the folder list where it was.
    Dir1->setPath(Drive1->drive());
}

void frmOpenFile::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void frmOpenFile::File1_Click()
{
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    const QString path = platform::joinPath(Dir1->path(), name);
    const platform::FileRead read = platform::readWhole(path);
    if (!read) {
        platform::services().messageBox(
            tr("The file \"%1\" could not be read (%2).")
                .arg(QDir::toNativeSeparators(path), read.error->reason));
        // A second click on the same name must try again.
        File1->selectionModel()->clear();
        return;
    }

    emit fileRead(platform::ansi::decode(read.bytes));
    unload();
}

void frmOpenFile::Check1_Click()
{
    // No signal is emitted on this path, so the message being written stays as it is.
    unload();
}

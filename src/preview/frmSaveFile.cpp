// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/frmSaveFile.h"

#include "controls/CheckButton.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "forms/MessageText.h"
#include "forms/WindowRegistry.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "preview/TextFileDialog.h"

#include <QDir>
#include <QLabel>

// The notice reaches down to just above the line: room for a third line where the face is wider
// than the design's.
frmSaveFile::frmSaveFile(WindowRegistry& windows, QWidget* owner)
    : TextFileDialog(windows, owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                     585)
{
    setObjectName(QStringLiteral("frmSaveFile"));
    setWindowTitle(tr("Save Message?"));

    Check1 = new CheckButton(tr("OK"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    place(Check1, 2520, 2880, 975, 495);
    Check2 = new CheckButton(tr("Cancel"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    place(Check2, 3960, 2880, 975, 495);
    textfiledialog::styleButton(Check1);
    textfiledialog::styleButton(Check2);

    connect(Drive1, &DriveListBox::changed, this, &frmSaveFile::Drive1_Change);
    connect(Check1, &CheckButton::clicked, this, &frmSaveFile::Check1_Click);
    connect(Check2, &CheckButton::clicked, this, &frmSaveFile::Check2_Click);
    // No Escape here: this Cancel throws the unsaved message away and ends the program,
    // which a key pressed to get out of a window must never do.

    // The designed size is that of the area inside the frame; the controls fill it.
    setFixedSize(platform::pixelsFromTwips(5115), platform::pixelsFromTwips(3540));
    centerOnScreen();
}

void frmSaveFile::Form_Load()
{
    platform::services().beep();
    textfiledialog::startIn(Drive1, Dir1, windows().programFolder());
    Label1->setText(tr("Choosing OK will save your message as"
                       " Ornaquil.txt in the specified folder. Clicking Cancel"
                       " exits without saving your message."));
}

void frmSaveFile::Drive1_Change()
{
    // A drive that isn't ready leaves the folder list where it was.
    Dir1->setPath(Drive1->drive());
}

QString frmSaveFile::targetFile() const
{
    return platform::joinPath(Dir1->path(), QStringLiteral("Ornaquil.txt"));
}

void frmSaveFile::Check1_Click()
{
    const QString path = targetFile();
    const QString text = m_message ? m_message->text() : QString();
    // Whole or not at all: an old file of that name survives a failed write.
    if (const auto error = platform::writeAtomically(
            path, platform::ansi::encodeHtml(text + QStringLiteral("\r\n")))) {
        // The message is still only in the editor: keep it, and let another folder be chosen.
        Check1->setValue(0);
        platform::services().messageBox(
            tr("The message could not be saved as \"%1\" (%2). Choose another folder.")
                .arg(QDir::toNativeSeparators(path), error->reason));
        return;
    }
    emit finished();
}

void frmSaveFile::Check2_Click()
{
    emit finished();
}

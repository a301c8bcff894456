// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Forms.h"
#include "app/ReadWrite2INI.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/EditorBox.h"
#include "controls/WindowChrome.h"
#include "editor/EditorFrame.h"
#include "editor/FontFrame.h"
#include "forms/Settings.h"
#include "layout/Elastic.h"
#include "media/MediaBrowser.h"
#include "message/DraftKeeper.h"
#include "message/HostLists.h"
#include "message/SendFrame.h"
#include "platform/Paths.h"
#include "preview/frmSaveFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <ranges>

namespace {

// Shows a modeless window, or brings it to the front when it is open already.
void bringForward(QWidget& window)
{
    if (window.isHidden()) {
        window.show();
    } else {
        window.showNormal();
        window.raise();
    }
    window.activateWindow();
}

} // namespace

void frmOrnaquil::Form_Load()
{
    // The single-instance guard has run before this window was created (main.cpp), so a
    // second start never gets here and never touches the settings file.

    // The layout is recorded before the stored size is applied, so that size is reached by
    // scaling the design.
    m_elastic = std::make_unique<Elastic>();
    m_elastic->Init(this);
    ReadWrite2INI::LoadSettings(forms());
    // At a large scale or on a small screen the stored size may be more than the screen has.
    fitOnScreen();
    // A hidden window gets its resize events only when shown; this call takes the place of
    // the first one, which the layout skips, so the stored size is laid out at show.
    Form_Resize();
    Frame5->txtSendMessage->hide();
    for (QScrollBar* bar : Frame7->vslKleur)
        bar->setValue(235);
    // A host without a picture folder leaves the media list at the stored media folder.
    media->Dir1->setPath(platform::joinPath(forms().hostFolder(), QStringLiteral("HTMLIB")));
    // The drive list shows the drive of the folder the media list starts on.
    media->Drive1->setDrive(media->Dir1->path());
    // From now on a new host folder is followed at once.
    connect(&forms().settings(), &Settings::hostFolderChanged, media,
            &MediaBrowser::showHostFolder);
    connect(&forms().settings(), &Settings::hostFolderChanged, this,
            [](const QString& folder) { hostlists::reloadFrom(folder); });
    // A host folder that isn't there is said at once, with the way to choose one.
    connect(&forms().settings(), &Settings::hostFolderChanged, this,
            &frmOrnaquil::showHostFolderState);
    connect(Frame5, &EditorFrame::noticeButtonClicked, this,
            &frmOrnaquil::mnuSetPathtozendrel_Click);
    showHostFolderState();
    // Leaving goes through File, Exit only.
    windowchrome::removeCloseButton(this);
    mnuMessageEdit->setEnabled(false);
}

void frmOrnaquil::showHostFolderState()
{
    const QString host = forms().hostFolder();
    if (QFileInfo(host).isDir()) {
        if (m_hostNoticeShown)
            Frame5->hideNotice();
        m_hostNoticeShown = false;
        return;
    }
    if (Frame5->isBeingWritten())
        return;
    Frame5->showNotice(tr("Zendrel's folder %1 isn't there, so messages can't be sent yet. Choose "
                          "the folder Zendrel is installed in.")
                           .arg(QDir::toNativeSeparators(host)),
                       tr("&Choose Zendrel's folder..."));
    Frame5->cmdNotice->setAccessibleName(tr("Choose Zendrel's folder"));
    m_hostNoticeShown = true;
}

void frmOrnaquil::endProgram()
{
    // Exit ends the program: whatever was to be kept of the message, the user has decided.
    discardDraft();
    drafts()->waitForDone();
    m_ended = true;
    m_closeAllowed = true;
    QCoreApplication::exit(0);
}

void frmOrnaquil::Form_Unload()
{
    // The session is ending: every window goes, the last loaded first, and nothing is saved.
    // The other windows are owned by this one, so its children list them in load order.
    QList<QPointer<Form>> others;
    for (Form* form : findChildren<Form*>(Qt::FindDirectChildrenOnly))
        others << form;
    for (const QPointer<Form>& form : others | std::views::reverse) {
        if (form)
            form->unload();
    }
    m_closeAllowed = true;
}

void frmOrnaquil::mnuFileExit_Click()
{
    // A message being queued is in the outgoing folder, or back in the editor, before the
    // editor is looked at.
    Frame6->finishQueueing();
    // A missing preview page is no error.
    QFile::remove(platform::joinPath(forms().hostFolder(), QStringLiteral("temp/preview.htm")));
    if (QString reason; !ReadWrite2INI::SaveSettings(forms(), &reason))
        ReadWrite2INI::reportNotSaved(forms().iniFile(), reason);
    if (Frame5->txtSendMessage->isEmpty()) {
        endProgram();
        return;
    }
    // The save dialog ends the program, after saving or on its Cancel.
    bringForward(forms().frmSaveFile());
}

bool frmOrnaquil::acceptClose()
{
    if (m_closeAllowed)
        return true;
    // Exit either ends the program or shows the save dialog, which ends it; the window stays
    // until then, as it does for File, Exit.
    if (!m_ended)
        mnuFileExit_Click();
    return false;
}

void frmOrnaquil::mnuPersonal_Click()
{
    bringForward(forms().frmPersonal());
}

void frmOrnaquil::mnuSetPathtozendrel_Click()
{
    bringForward(forms().frmPath2Zendrel());
}

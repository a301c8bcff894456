#include "app/Forms.h"
#include "app/ReadWrite2INI.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "editor/EditorBox.h"
#include "layout/Elastic.h"
#include "platform/Paths.h"
#include "platform/WindowChrome.h"

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>

void frmOrnaquil::Form_Load()
{
    // The layout is recorded before the stored size is applied, so that size is reached by
    // scaling the design.
    m_elastic = std::make_unique<Elastic>();
    m_elastic->Init(this);
    ReadWrite2INI::LoadSettings(forms());
    Drive1->setDrive(Dir1->path());
    txtSendMessage->hide();
    for (QScrollBar* bar : vslKleur)
        bar->setValue(235);
    Dir1->setPath(platform::joinPath(forms().frmPath2Zendrel().Dir1->path(), QStringLiteral("HTMLIB")));
    platform::removeCloseButton(this);
    mnuMessageEdit->setEnabled(false);
}

void frmOrnaquil::endProgram()
{
    m_ended = true;
    m_closeAllowed = true;
    QCoreApplication::exit(0);
}

void frmOrnaquil::Form_Unload()
{
}

void frmOrnaquil::mnuFileExit_Click()
{
}

void frmOrnaquil::mnuPersonal_Click()
{
}

void frmOrnaquil::mnuSetPathtozendrel_Click()
{
    forms().frmPath2Zendrel().show();
}

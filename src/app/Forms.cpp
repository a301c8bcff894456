// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Forms.h"

#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "app/frmWelcome.h"
#include "editor/frmFontstyles.h"
#include "editor/frmHTMLtags.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"
#include "preview/frmAbout.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"

#include <QDir>
#include <QLineEdit>

// Hands out the program's windows by type. The accessors for the main, path, personal and welcome
// windows go through appWindow(), which returns the loaded window or builds one with this
// registry; the others use the base class's window(). created() passes a new window on to the main
// window once that is loaded, and the two askFor functions bring their dialog to the front.
Forms::Forms(const QString& programFolder) : WindowRegistry(programFolder) {}

// The windows go while this registry is still whole: their destructors forget themselves.
Forms::~Forms()
{
    unloadAll();
}

template <class T> T& Forms::appWindow()
{
    if (T* existing = loaded<T>())
        return *existing;
    return adopt(new T(*this, owner()));
}

void Forms::created(Form& form)
{
    // The main window isn't told about itself, and a window made while no main window is loaded
    // isn't reported to it.
    if (::frmOrnaquil* main = loaded<::frmOrnaquil>(); main && main != &form)
        main->windowCreated(form);
}

void Forms::askForHostFolder()
{
    ::frmPath2Zendrel& dialog = frmPath2Zendrel();
    // show() changes nothing for a dialog that is already open, so the two calls after it are what
    // bring it forward on a second request.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void Forms::askForPersonal()
{
    ::frmPersonal& dialog = frmPersonal();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // The packet-radio address is what is asked for, ready to be typed over.
    dialog.Text3->setFocus(Qt::OtherFocusReason);
    dialog.Text3->selectAll();
}

::frmOrnaquil& Forms::frmOrnaquil()
{
    // The leading :: names the class; inside Forms the plain name means this accessor.
    return appWindow<::frmOrnaquil>();
}
::frmPath2Zendrel& Forms::frmPath2Zendrel()
{
    return appWindow<::frmPath2Zendrel>();
}
::frmPersonal& Forms::frmPersonal()
{
    return appWindow<::frmPersonal>();
}
::frmWritemessage& Forms::frmWritemessage()
{
    return window<::frmWritemessage>();
}
::frmFontstyles& Forms::frmFontstyles()
{
    return window<::frmFontstyles>();
}
::frmHTMLtags& Forms::frmHTMLtags()
{
    return window<::frmHTMLtags>();
}
::frmOpenFile& Forms::frmOpenFile()
{
    return window<::frmOpenFile>();
}
::frmSaveFile& Forms::frmSaveFile()
{
    return window<::frmSaveFile>();
}
::frmAbout& Forms::frmAbout()
{
    return window<::frmAbout>();
}
::frmColorpicker& Forms::frmColorpicker()
{
    return window<::frmColorpicker>();
}
::frmTables& Forms::frmTables()
{
    return window<::frmTables>();
}
::frmScrollingtext& Forms::frmScrollingtext()
{
    return window<::frmScrollingtext>();
}
::frmOutbox& Forms::frmOutbox()
{
    return window<::frmOutbox>();
}
::frmWelcome& Forms::frmWelcome()
{
    return appWindow<::frmWelcome>();
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's window registry: an accessor per window, the settings in force, and the place
// where a window just made is connected to the main window, which decides where what it
// reports goes.

#include "forms/WindowRegistry.h"

class frmOrnaquil;
class frmPath2Zendrel;
class frmPersonal;
class frmWritemessage;
class frmFontstyles;
class frmHTMLtags;
class frmOpenFile;
class frmSaveFile;
class frmAbout;
class frmColorpicker;
class frmTables;
class frmScrollingtext;
class frmOutbox;
class frmWelcome;

class Forms : public WindowRegistry
{
public:
    explicit Forms(const QString& programFolder);
    ~Forms() override;

    ::frmOrnaquil& frmOrnaquil();
    ::frmPath2Zendrel& frmPath2Zendrel();
    ::frmPersonal& frmPersonal();
    ::frmWritemessage& frmWritemessage();
    ::frmFontstyles& frmFontstyles();
    ::frmHTMLtags& frmHTMLtags();
    ::frmOpenFile& frmOpenFile();
    ::frmSaveFile& frmSaveFile();
    ::frmAbout& frmAbout();
    ::frmColorpicker& frmColorpicker();
    ::frmTables& frmTables();
    ::frmScrollingtext& frmScrollingtext();
    ::frmOutbox& frmOutbox();
    ::frmWelcome& frmWelcome();

    void askForHostFolder() override;
    void askForPersonal() override;

protected:
    void created(Form& form) override;

private:
    // The windows of the program's own folder take the program's registry.
    template <class T> T& appWindow();
};

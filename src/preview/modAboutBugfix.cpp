// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/modAboutBugfix.h"

#include "controls/ClickLabel.h"
#include "forms/WindowRegistry.h"
#include "preview/frmAbout.h"

#include <QCoreApplication>

namespace modAboutBugfix {

void PlaceAbout(WindowRegistry& windows)
{
    frmAbout& about = windows.window<frmAbout>();
    // The main window is the owner of every other window.
    if (const Form* main = windows.owner())
        about.moveOuter(main->outerLeft() + 4000, main->outerTop() + 1500);
    about.show();
    // It closes when it loses the focus, so it has to have it first.
    about.raise();
    about.activateWindow();
}

void ShowAbout(WindowRegistry& windows)
{
    PlaceAbout(windows);
    windows.window<frmAbout>().Label1->setText(QCoreApplication::translate(
        "modAboutBugfix",
        "Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air."
        "\n\nFree software: GNU GPL 3 or later."
        "\nThanks for using it, and 73!"));
}

} // namespace modAboutBugfix

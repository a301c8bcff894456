// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help and --version, answered before any window system is
// needed, so they work over ssh without a display.

#include <QString>
#include <QStringList>

namespace commandline {

struct Outcome
{
    // True when the program is to start; otherwise print `text` and end with `exitCode`.
    bool run = true;
    int exitCode = 0;
    QString text;
    // The text goes to the error channel (usage after a wrong option).
    bool toStderr = false;
};

// Qt's own window-system options (-platform, -style, -session, ...) are left to QApplication
// and count as no argument here.
QStringList withoutToolkitOptions(const QStringList& arguments);

// Parses the arguments (the program's name first). Needs a QCoreApplication for the usage
// text when anything is left after the toolkit's options.
Outcome parse(const QStringList& arguments);

} // namespace commandline

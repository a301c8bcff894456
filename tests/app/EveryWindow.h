// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every window of the program, opened as a user opens it, for the tests that look at all of
// them alike (keyboard, screen reader, colours).

#include <QString>
#include <QStringList>

class Fixture;
class QWidget;

namespace everywindow {

// The windows by class name; "frmOrnaquil sounds" is the main window with the sound panel.
QStringList names();

// Starts the program in the fixture, begins a message where the window needs one, opens the
// window from its menu or button and makes it the active window. Returns the window.
QWidget* open(Fixture& fx, const QString& name);

// Moves the focus on with Tab (Ctrl+Tab out of the message editor, which types a Tab) until
// it reaches the widget; false when a whole round of the window never gets there.
bool tabTo(QWidget* window, QWidget* target);

} // namespace everywindow

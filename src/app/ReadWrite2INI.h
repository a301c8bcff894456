// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads the settings file into the settings in force and writes them back, one key at a time;
// the main window shows what it reads.

#include <QString>

#include <optional>

class Forms;

namespace ReadWrite2INI {

// Reads every setting into the settings in force and shows them in the main window. A value
// that doesn't convert, or names a folder that doesn't exist, is passed over and its control
// keeps what it had.
void LoadSettings(Forms& forms);
// Writes the values in force back, with what the main window's place, media browser and
// editor font stand at. False when any key could not be written; *reason then gives the first
// failure in the system's words.
bool SaveSettings(Forms& forms, QString* reason = nullptr);
// The host folder dialog's OK (and the welcome's): the folder is in force at once and stored.
// A failed write is reported; false then.
bool storeHostFolder(Forms& forms, const QString& folder);
// The personal dialog's OK (and the welcome's): placeholders for empty values, every setting
// written, the quoted paste's look reset, the settings read again. A failed write is reported.
bool storePersonal(Forms& forms, QString homepage, QString email, QString callsign);
// Tells the user that the settings file `file` could not be written, naming it and why: the
// settings would otherwise be lost without a word.
void reportNotSaved(const QString& file, const QString& reason = QString());

// Numbers in the settings file always use '.' as decimal separator, whatever the regional
// settings, so a file keeps its meaning when they change.
std::optional<double> toNumber(const QString& text);
QString fromNumber(double value);

} // namespace ReadWrite2INI

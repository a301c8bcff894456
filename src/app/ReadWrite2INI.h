#pragma once
// Copies the settings file into the windows' controls and back, one key at a time. There is
// no copy of the settings in memory: each lives in the control that shows or uses it.

#include <QString>

#include <optional>

class Forms;

namespace ReadWrite2INI {

// Reads every setting into its control. A value that doesn't convert, or names a folder that
// doesn't exist, is passed over and its control keeps what it had.
void LoadSettings(Forms& forms);
// Writes the values in force back. Loads the personal dialog and the font face window hidden
// when they aren't loaded, since their controls hold what is written. False when any key could
// not be written; *reason then gives the first failure in the system's words.
bool SaveSettings(Forms& forms, QString* reason = nullptr);
// Tells the user that the settings file `file` could not be written, naming it and why: the
// settings would otherwise be lost without a word.
void reportNotSaved(const QString& file, const QString& reason = QString());

// Numbers in the settings file always use '.' as decimal separator, whatever the regional
// settings, so a file keeps its meaning when they change.
std::optional<double> toNumber(const QString& text);
QString fromNumber(double value);

} // namespace ReadWrite2INI

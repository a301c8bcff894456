// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings file's two primitives: one key read or written per call.

#include <QString>

namespace modInifile {

// The value of `key` in `section` of the profile file `file` (a local path), or
// `defaultValue` when there is none. Blanks around the stored value and one pair of enclosing
// quotes are dropped by the reader; a value of any length is read whole.
QString ReadIni(const QString& section, const QString& key, const QString& file,
                const QString& defaultValue = QString());

// Stores `value` as `key` in `section` of `file`; true when the file was written, else *error
// says why.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file,
              QString* error = nullptr);

} // namespace modInifile

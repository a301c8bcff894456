// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Our reader and writer of profile files ("[section]" lines followed by "key=value" lines),
// behaving as the Windows functions GetPrivateProfileStringA and WritePrivateProfileStringA
// do on Windows itself. Bytes are 8-bit and kept as they are; names are compared with ASCII
// case folding only. Every other byte of a file that is written stays as it was, and the file
// is replaced atomically.

#include <QByteArray>
#include <QString>

namespace platform {

// Reads the value of `key` in `section` of `file` into `out` and returns the number of
// characters copied. Blanks around the value and one enclosing pair of quotes are dropped.
// When the section, key or file is missing, `defaultValue` (without trailing spaces) is used.
// A value that does not fit a buffer of `size` characters (terminator included) is cut to
// size - 1 characters; size 0 copies nothing.
int getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                            const QByteArray& defaultValue, QByteArray& out, int size,
                            const QString& file);

// Stores `value` as `key` in `section` of `file`, creating the file when its folder exists.
// Returns false, leaving the file as it was, when the folder is missing, the file or folder
// is not writable, the section or key name is empty, or a name or the value would break the
// line structure (a line break, a ']' in the section, a '=' in the key), or the new file can't
// be written whole (a full disk); *error then says why in the system's words.
bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& file,
                               QString* error = nullptr);

} // namespace platform

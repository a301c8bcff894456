// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paths are built by joining components, never by pasting separators. Names are matched
// against what exists without regard to case, the way the host program's files are named on
// the system it comes from.

#include <QString>
#include <QStringList>

namespace platform {

// A stored, host-style path ("C:\Zendrel", "/home/x/zendrel", "D:") as a local path. On
// POSIX a drive letter names the Wine drive of that letter (~/.wine/dosdevices/c:/...).
QString localPath(const QString& storedPath);

// Joins base with components (each may itself hold '\\' or '/' separators; empty parts are
// skipped, ".." goes up). Each part is matched against the existing entries without regard to
// case; a part that does not exist keeps the spelling given. The result uses '/', has no
// trailing separator and is absolute when base is.
QString joinPath(const QString& base, const QStringList& components);
QString joinPath(const QString& base, const QString& relative);

} // namespace platform

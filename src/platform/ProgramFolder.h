// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the program keeps its settings, set-up files and work file. A copy the user can write
// to (the build folder, a portable copy) keeps them beside itself; an installed program keeps
// them in the user's data folder, seeded once from the installed data folder.

#include <QString>
#include <QStringList>

namespace platform {

struct ProgramFolderChoice
{
    // The folder to use as the program folder.
    QString folder;
    // Set when the per-user folder was needed but could not be created: the folder's path.
    // The program still runs, from `folder` (that same path), with its defaults.
    QString failedToCreate;
};

// The default set-up files and the help page that a new per-user folder is seeded with.
QStringList seededFiles();

// Whether a file can be created in `folder` (permissions, read-only mounts and all).
bool canWriteIn(const QString& folder);

// Chooses the program folder. `ownFolder` is the executable's folder; `dataFolder` the
// installed data folder (empty or missing when the program is not installed); `userFolder`
// the per-user data folder. The own folder is kept when it is writable and is not the
// installed program's bin folder (the installed data folder sits beside it). Otherwise the
// per-user folder is created if needed and every seeded file it lacks is copied in from the
// data folder (from the own folder when the program is not installed); a file the user already has
// (in any case of its name) is never replaced.
ProgramFolderChoice chooseProgramFolder(const QString& ownFolder, const QString& dataFolder,
                                        const QString& userFolder);

// The installed data folder of an executable in `binFolder`: the data folder's path relative
// to the bin folder as installed, so an installation moved as a whole still finds its data.
QString installedDataFolder(const QString& binFolder);

} // namespace platform

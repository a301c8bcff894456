// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The files and subfolders of one folder, read with the system's own directory walk: a folder
// of 200,000 files is read in the time the file system takes to hand out its names.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Calls `take` with the name of every file of `folder` that a folder listing of files shows
// (QDir::Files without hidden and system files: plain files and links to them, no folders,
// no names starting with a dot, no broken links or devices), in the order the system gives
// them. `take` returns false to stop early. False when the folder can't be read.
bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take);

// The same for the subfolders a folder listing of folders shows (QDir::Dirs without hidden
// ones: folders and links to them, no "." and "..", no names starting with a dot).
bool forEachSubfolder(const QString& folder, const std::function<bool(const QString& name)>& take);

// Puts names in the order of the toolkit's folder listing sorted by name without regard to
// case: on their lower-case forms, names equal but for case in the order they come in.
void sortAsListed(QStringList& names);

} // namespace platform

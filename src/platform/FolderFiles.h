#pragma once
// The files of one folder, read with the system's own directory walk: a folder of 200,000
// files is read in the time the file system takes to hand out its names.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Calls `take` with the name of every file of `folder` that a folder listing of files shows
// (QDir::Files without hidden and system files: plain files and links to them, no folders,
// no names starting with a dot, no broken links or devices), in the order the system gives
// them. `take` returns false to stop early. False when the folder can't be read.
bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take);

} // namespace platform

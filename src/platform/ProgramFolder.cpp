// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProgramFolder.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifndef ORNAQUIL_DATA_FROM_BIN
#define ORNAQUIL_DATA_FROM_BIN "../share/ornaquil"
#endif

namespace platform {

namespace {

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The installed data folder holds the default set-up files.
bool isDataFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(joinPath(folder, seededFiles().constFirst()));
}

void seed(const QString& userFolder, const QString& dataFolder)
{
    if (!isDataFolder(dataFolder))
        return;
    for (const QString& name : seededFiles()) {
        const QString source = joinPath(dataFolder, name);
        // joinPath matches the name without regard to case, so "Header.TXT" counts as there.
        const QString target = joinPath(userFolder, name);
        if (!QFileInfo::exists(source) || QFileInfo::exists(target))
            continue;
        // QFile::copy never replaces an existing file. The copy keeps the source's
        // permissions; the user must be able to edit his own copy.
        if (QFile::copy(source, target))
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner |
                                              QFile::ReadOwner);
    }
}

} // namespace

QStringList seededFiles()
{
    // The help page in English and in the languages it is written in.
    return {QStringLiteral("header.txt"),      QStringLiteral("sig.txt"),
            QStringLiteral("htmltags.txt"),    QStringLiteral("ornaquil.htm"),
            QStringLiteral("ornaquil_de.htm"), QStringLiteral("ornaquil_nl.htm")};
}

bool canWriteIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(joinPath(folder, QStringLiteral(".ornaquil-write-XXXXXX")));
    return probe.open();
}

ProgramFolderChoice chooseProgramFolder(const QString& ownFolder, const QString& dataFolder,
                                        const QString& userFolder)
{
    const QString own = cleanAbsolute(ownFolder);
    const QString data = dataFolder.isEmpty() ? QString() : cleanAbsolute(dataFolder);
    // An installed program never writes into its bin folder, even where it could (root, or a
    // prefix the user owns): that folder is shared and not meant for a user's files.
    const bool installed = isDataFolder(data) && !sameFolder(own, data);
    if (!installed && canWriteIn(own))
        return {own, QString()};

    const QString user = cleanAbsolute(userFolder);
    if (!QDir().mkpath(user) || !canWriteIn(user))
        return {user, user};
    // A read-only copy that is not installed carries its defaults beside itself.
    seed(user, installed ? data : own);
    return {user, QString()};
}

QString installedDataFolder(const QString& binFolder)
{
    return QDir::cleanPath(
        QDir(binFolder).absoluteFilePath(QStringLiteral(ORNAQUIL_DATA_FROM_BIN)));
}

} // namespace platform

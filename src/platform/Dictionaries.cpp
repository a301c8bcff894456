// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Dictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

QStringList dictionaryFolders(const QString& programFolder)
{
    const QString own = QStringLiteral("dictionaries");
    QStringList folders{QDir(programFolder).filePath(own)};
    if (QCoreApplication::instance())
        folders << QDir(QCoreApplication::applicationDirPath()).filePath(own);
#ifndef Q_OS_WIN
    // Debian's hunspell-* packages, older myspell ones, and other data folders of the desktop.
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << QDir(data).filePath(QStringLiteral("hunspell"));
        folders << QDir(data).filePath(QStringLiteral("myspell"));
    }
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
#endif
    folders.removeDuplicates();
    return folders;
}

} // namespace platform

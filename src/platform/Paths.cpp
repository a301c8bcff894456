// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>

#include <string>
#endif

namespace platform {

namespace {

QStringList splitParts(const QString& text)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a separator, which flushes the last part; "a//b\c" gives
        // a, b and c.
        if (i == text.size() || text[i] == u'/' || text[i] == u'\\') {
            if (i > start)
                parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return parts;
}

QString child(const QString& folder, const QString& name)
{
    // No slash after an empty folder, or a relative path would become absolute.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

// The existing entry of `folder` that is `name` without regard to case, or `name` itself.
// Among several, the first a folder listing sorted by name gives.
QString matchEntry(const QString& folder, const QString& name)
{
    const QString exact = child(folder, name);
#if defined(Q_OS_WIN)
    // The file system matches names without regard to case already; it tells the spelling it
    // keeps. A wildcard is no part of a Windows name.
    if (name.contains(u'*') || name.contains(u'?') || name == QLatin1String(".."))
        return name;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = QDir::toNativeSeparators(exact).toStdWString();
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return name;
    FindClose(search);
    return QString::fromWCharArray(found.cFileName);
#endif
    if (QFileInfo::exists(exact))
        return name;
#if defined(Q_OS_UNIX)
    // The names alone, as the system hands them out: no status of each, no sorting.
    DIR* dir =
        ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (dir == nullptr)
        return name;
    QString found;
    while (const dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        const QString candidate = QFile::decodeName(n);
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 &&
            (found.isNull() || candidate.compare(found) < 0))
            found = candidate;
    }
    ::closedir(dir);
    return found.isNull() ? name : found;
#else
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists())
        return name;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
#endif
}

bool isDriveLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QString joinPath(const QString& base, const QStringList& components)
{
    QString path = QDir::fromNativeSeparators(base);
    if (!path.isEmpty())
        path = QDir::cleanPath(path);
    for (const QString& component : components) {
        for (const QString& part : splitParts(component)) {
            if (part == u'.')
                continue;
            if (part == QLatin1String("..")) {
                // With nothing to go up from, ".." is kept as the start of a relative path.
                path = path.isEmpty() ? QStringLiteral("..") : QDir::cleanPath(path + u"/..");
                continue;
            }
            // The order matters: a part is looked up in the folder the earlier parts led to. Below
            // a folder that doesn't exist, parts keep their given spelling.
            path = child(path, matchEntry(path, part));
        }
    }
    return path;
}

QString joinPath(const QString& base, const QString& relative)
{
    return joinPath(base, QStringList{relative});
}

QString localPath(const QString& storedPath)
{
    const QString& path = storedPath;
    if (path.isEmpty())
        return QString();
    const bool hasDrive = path.size() >= 2 && isDriveLetter(path[0]) && path[1] == u':';
#ifdef Q_OS_WIN
    if (hasDrive && path.size() == 2)
        return path + u'/'; // "D:" alone is the drive's root, not its current folder
    if (hasDrive && (path[2] == u'/' || path[2] == u'\\'))
        return joinPath(path.left(2) + u'/', path.mid(3)); // in the spelling on disk
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
#else
    if (hasDrive) {
        const QString drive = QDir::homePath() + u"/.wine/dosdevices/" + path[0].toLower() + u':';
        return joinPath(drive, path.mid(2));
    }
    const QString unified = QDir::fromNativeSeparators(QString(path).replace(u'\\', u'/'));
    if (unified.startsWith(u'/'))
        return joinPath(QStringLiteral("/"), unified);
    return joinPath(QString(), unified);
#endif
}

} // namespace platform

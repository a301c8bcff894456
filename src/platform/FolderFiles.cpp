// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FolderFiles.h"

#include <QFile>

#include <algorithm>
#include <vector>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

namespace {

// Every entry of `folder` of the kind `S_ISxxx(mode)` accepts; a link counts as what it points
// to, and a broken one as nothing.
bool forEachEntry(const QString& folder, unsigned char type, bool (*isKind)(mode_t),
                  const std::function<bool(const QString& name)>& take)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        // Hidden, and "." and "..".
        if (entry->d_name[0] == '.')
            continue;
        bool wanted = false;
#ifdef DT_UNKNOWN
        if (entry->d_type == type) {
            wanted = true;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
#else
        {
#endif
            struct stat st;
            wanted = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && isKind(st.st_mode);
        }
        if (wanted && !take(QFile::decodeName(entry->d_name)))
            break;
    }
    ::closedir(dir);
    return true;
}

bool isRegular(mode_t mode)
{
    return S_ISREG(mode);
}

bool isFolder(mode_t mode)
{
    return S_ISDIR(mode);
}

} // namespace

bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take)
{
#ifdef DT_REG
    return forEachEntry(folder, DT_REG, isRegular, take);
#else
    return forEachEntry(folder, 0, isRegular, take);
#endif
}

bool forEachSubfolder(const QString& folder, const std::function<bool(const QString& name)>& take)
{
#ifdef DT_DIR
    return forEachEntry(folder, DT_DIR, isFolder, take);
#else
    return forEachEntry(folder, 0, isFolder, take);
#endif
}

#else

namespace {

bool forEachEntry(const QString& folder, QDir::Filters filters,
                  const std::function<bool(const QString& name)>& take)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        if (!take(it.fileName()))
            break;
    }
    return true;
}

} // namespace

bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take)
{
    return forEachEntry(folder, QDir::Files, take);
}

bool forEachSubfolder(const QString& folder, const std::function<bool(const QString& name)>& take)
{
    return forEachEntry(folder, QDir::Dirs | QDir::NoDotAndDotDot, take);
}

#endif

void sortAsListed(QStringList& names)
{
    struct Entry
    {
        QString key;
        qsizetype order;
    };
    std::vector<Entry> entries;
    entries.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        entries.push_back({names.at(i).toLower(), i});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = a.key.compare(b.key);
        return c < 0 || (c == 0 && a.order < b.order);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry& entry : entries)
        sorted.append(std::move(names[entry.order]));
    names = std::move(sorted);
}

} // namespace platform

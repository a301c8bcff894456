#include "platform/FolderFiles.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        // Hidden, and "." and "..".
        if (entry->d_name[0] == '.')
            continue;
        bool isFile = false;
#ifdef DT_REG
        if (entry->d_type == DT_REG) {
            isFile = true;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
#else
        {
#endif
            // A link counts as what it points to; a broken one is no file.
            struct stat st;
            isFile = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (isFile && !take(QFile::decodeName(entry->d_name)))
            break;
    }
    ::closedir(dir);
    return true;
}

#else

bool forEachFile(const QString& folder, const std::function<bool(const QString& name)>& take)
{
    QDirIterator it(folder, QDir::Files);
    if (!QFileInfo(folder).isDir())
        return false;
    while (it.hasNext()) {
        it.next();
        if (!take(it.fileName()))
            break;
    }
    return true;
}

#endif

} // namespace platform

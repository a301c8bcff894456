#include "platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

#ifndef Q_OS_WIN
// Makes a rename into `folder` itself survive a power cut; failures leave only that unsure.
void syncFolder(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

MoveResult fromErrno(int code, QString* error)
{
    switch (code) {
    case EEXIST:
        setError(error, QStringLiteral("File exists"));
        return MoveResult::TargetExists;
    case ENOENT:
    case ENOTDIR:
        setError(error, qt_error_string(code));
        return MoveResult::NotFound;
    case EXDEV:
        setError(error, qt_error_string(code));
        return MoveResult::CrossDevice;
    default:
        setError(error, qt_error_string(code));
        return MoveResult::Failed;
    }
}
#endif

// Writes the whole of `part`. A full disk takes what fits and refuses the rest: Qt then
// reports the short count without a reason, so on POSIX the writing is done here, where the
// system's own reason ("No space left on device") is at hand.
bool writeAll(QFile& file, QByteArrayView part, QString* error)
{
#ifdef Q_OS_WIN
    if (file.write(part.data(), part.size()) == part.size())
        return true;
    setError(error, file.error() != QFileDevice::NoError ? file.errorString()
                                                         : qt_error_string(ERROR_DISK_FULL));
    return false;
#else
    const char* data = part.data();
    qint64 left = part.size();
    while (left > 0) {
        const ssize_t written =
            ::write(file.handle(), data, size_t(std::min<qint64>(left, qint64(1) << 30)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            setError(error, qt_error_string(written < 0 ? errno : ENOSPC));
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
#endif
}

} // namespace

bool writeDurably(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeDurably(path, QList<QByteArrayView>{bytes}, error);
}

bool writeDurably(const QString& path, const QList<QByteArrayView>& parts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    for (const QByteArrayView part : parts) {
        if (!writeAll(file, part, error)) {
            file.close();
            return false;
        }
    }
    if (!file.flush()) {
        setError(error, file.errorString());
        file.close();
        return false;
    }
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
        const DWORD code = GetLastError();
        // Devices and pipes have nothing to flush.
        if (code != ERROR_INVALID_HANDLE && code != ERROR_INVALID_FUNCTION) {
            setError(error, qt_error_string(int(code)));
            file.close();
            return false;
        }
    }
#else
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        // EINVAL/EROFS: a device or special file that cannot be synced; nothing is buffered.
        setError(error, qt_error_string(errno));
        file.close();
        return false;
    }
#endif
    file.close();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

MoveResult moveNoReplace(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, and without
    // MOVEFILE_COPY_ALLOWED it never turns into a copy that shows up piece by piece.
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return MoveResult::Moved;
    const DWORD code = GetLastError();
    setError(error, qt_error_string(int(code)));
    switch (code) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return MoveResult::TargetExists;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return MoveResult::NotFound;
    case ERROR_NOT_SAME_DEVICE:
        return MoveResult::CrossDevice;
    default:
        return MoveResult::Failed;
    }
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        syncFolder(to);
        return MoveResult::Moved;
    }
    // Some file systems don't know the flag; a hard link does the same job there.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return fromErrno(errno, error);
#endif
    // link() fails with EEXIST instead of replacing; the work file's name is dropped after.
    if (::link(source.constData(), target.constData()) == 0) {
        syncFolder(to);
        ::unlink(source.constData());
        return MoveResult::Moved;
    }
    const int code = errno;
    if (code != EPERM && code != EOPNOTSUPP && code != EMLINK)
        return fromErrno(code, error);
    // A file system without hard links (FAT, some network shares): look first, then rename.
    // Only this program writes these names, and only one copy of it runs.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return fromErrno(EEXIST, error);
    if (::rename(source.constData(), target.constData()) == 0) {
        syncFolder(to);
        return MoveResult::Moved;
    }
    return fromErrno(errno, error);
#endif
}

} // namespace platform

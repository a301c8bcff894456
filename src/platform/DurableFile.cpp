// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DurableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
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
MoveResult fromErrno(int code, QString* error)
{
    switch (code) {
    case EEXIST:
        setError(error, QCoreApplication::translate("platform", "File exists"));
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

// Writes the whole of every part, in order. A full disk takes what fits and refuses the rest:
// Qt then reports the short count without a reason, so on POSIX the writing is done here, where
// the system's own reason ("No space left on device") is at hand; and the parts go in as few
// calls as possible, each of which costs the file system a change of the file's times.
bool writeAll(QFile& file, const QList<QByteArrayView>& parts, QString* error)
{
#ifdef Q_OS_WIN
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            setError(error, file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : qt_error_string(ERROR_DISK_FULL));
            return false;
        }
    }
    return true;
#else
    constexpr int kMostAtOnce = 64; // well below any system's IOV_MAX
    qsizetype index = 0;            // the first part not written whole
    qsizetype offset = 0;           // what of it is written
    for (;;) {
        iovec vec[kMostAtOnce];
        int used = 0;
        for (qsizetype i = index; i < parts.size() && used < kMostAtOnce; ++i) {
            const qsizetype skip = i == index ? offset : 0;
            if (parts[i].size() == skip)
                continue;
            vec[used].iov_base = const_cast<char*>(parts[i].data() + skip);
            vec[used].iov_len = size_t(parts[i].size() - skip);
            ++used;
        }
        if (used == 0)
            return true;
        const ssize_t written = ::writev(file.handle(), vec, used);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            setError(error, qt_error_string(written < 0 ? errno : ENOSPC));
            return false;
        }
        for (qint64 left = written; left > 0;) {
            const qsizetype rest = parts[index].size() - offset;
            if (left < rest) {
                offset += qsizetype(left);
                break;
            }
            left -= rest;
            ++index;
            offset = 0;
        }
    }
#endif
}

} // namespace

bool DurableWriter::open(const QString& path)
{
    return openWith(path, QIODevice::Truncate);
}

bool DurableWriter::create(const QString& path)
{
    return openWith(path, QIODevice::NewOnly);
}

bool DurableWriter::openWith(const QString& path, QIODevice::OpenMode mode)
{
    m_file.close();
    m_file.setFileName(path);
    m_written = 0;
    m_sent = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool DurableWriter::write(QByteArrayView bytes)
{
    return write(QList<QByteArrayView>{bytes});
}

bool DurableWriter::write(const QList<QByteArrayView>& parts)
{
    if (!writeAll(m_file, parts, &m_error)) {
        m_file.close();
        return false;
    }
    for (const QByteArrayView part : parts)
        m_written += part.size();
#if defined(Q_OS_LINUX)
    // Starts the disk on what has piled up without waiting for it; finish() still waits for all.
    // Small files are left to finish() alone: for them this is one more call for nothing.
    constexpr qint64 kSendEvery = 1 << 20;
    if (m_written - m_sent >= kSendEvery) {
        ::sync_file_range(m_file.handle(), m_sent, m_written - m_sent, SYNC_FILE_RANGE_WRITE);
        m_sent = m_written;
    }
#endif
    return true;
}

bool DurableWriter::finish()
{
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        m_file.close();
        return false;
    }
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
        const DWORD code = GetLastError();
        // Devices and pipes have nothing to flush.
        if (code != ERROR_INVALID_HANDLE && code != ERROR_INVALID_FUNCTION) {
            m_error = qt_error_string(int(code));
            m_file.close();
            return false;
        }
    }
#else
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        // EINVAL/EROFS: a device or special file that cannot be synced; nothing is buffered.
        m_error = qt_error_string(errno);
        m_file.close();
        return false;
    }
#endif
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool writeDurably(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeDurably(path, QList<QByteArrayView>{bytes}, error);
}

bool writeDurably(const QString& path, const QList<QByteArrayView>& parts, QString* error)
{
    DurableWriter file;
    if (file.open(path) && file.write(parts) && file.finish())
        return true;
    setError(error, file.error());
    return false;
}

namespace {

std::function<void(const QString&)>& beforeReplace()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Renames `from` over `to`, replacing it in one step.
bool renameOver(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    setError(error, qt_error_string(int(GetLastError())));
    return false;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    setError(error, qt_error_string(errno));
    return false;
#endif
}

// A name of its own beside `path` for the new bytes; kept hidden, and never one in use.
QString besideName(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.new")
            .arg(info.fileName())
            .arg(QRandomGenerator::global()->bounded(1u << 30), 0, 36));
}

} // namespace

std::optional<QString> whyNotWritable(const QString& path)
{
#ifdef Q_OS_WIN
    if (QFileInfo(path).isWritable())
        return std::nullopt;
    return qt_error_string(ERROR_ACCESS_DENIED);
#else
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return std::nullopt;
    return qt_error_string(errno);
#endif
}

bool replaceDurably(const QString& path, const QList<QByteArrayView>& parts, QString* error)
{
    // Through a symbolic link the file it points to is replaced, not the link.
    QString target = path;
    if (const QFileInfo link(path); link.isSymLink())
        target = link.symLinkTarget();
    const QFileInfo old(target);
    // A file the user made read-only stays as it is, although its folder would allow replacing
    // it.
    if (old.exists()) {
        if (const auto why = whyNotWritable(target)) {
            setError(error, *why);
            return false;
        }
    }
    DurableWriter file;
    QString temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = besideName(target);
        if (file.create(temporary))
            break;
        if (attempt >= 16 || !QFileInfo(temporary).isFile()) {
            setError(error, file.error());
            return false;
        }
    }
    auto drop = [&](const QString& reason) {
        setError(error, reason);
        QFile::remove(temporary);
        return false;
    };
    // Failing that (a file system without permissions), the new file keeps the default ones.
    if (old.exists())
        QFile::setPermissions(temporary, old.permissions());
    if (!file.write(parts) || !file.finish())
        return drop(file.error());
    if (beforeReplace())
        beforeReplace()(target);
    QString reason;
    if (!renameOver(temporary, target, &reason))
        return drop(reason);
    syncFolderOf(target);
    return true;
}

void setBeforeReplaceHook(std::function<void(const QString& path)> hook)
{
    beforeReplace() = std::move(hook);
}

void syncFolderOf(const QString& file)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(file); // moveNoReplace's MOVEFILE_WRITE_THROUGH has done it
#endif
}

std::optional<bool> sameFileSystem(const QString& a, const QString& b)
{
#ifndef Q_OS_WIN
    struct stat first
    {
    }, second{};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return std::nullopt;
    return first.st_dev == second.st_dev;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    return std::nullopt;
#endif
}

MoveResult moveNoReplace(const QString& from, const QString& to, QString* error, FolderSync sync)
{
#ifdef Q_OS_WIN
    Q_UNUSED(sync); // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk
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
        if (sync == FolderSync::Now)
            syncFolderOf(to);
        return MoveResult::Moved;
    }
    // Some file systems don't know the flag; a hard link does the same job there.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return fromErrno(errno, error);
#endif
    // link() fails with EEXIST instead of replacing; the work file's name is dropped after.
    if (::link(source.constData(), target.constData()) == 0) {
        // Before the old name goes, whatever the caller asked: a crash must leave one of them.
        syncFolderOf(to);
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
        if (sync == FolderSync::Now)
            syncFolderOf(to);
        return MoveResult::Moved;
    }
    return fromErrno(errno, error);
#endif
}

} // namespace platform

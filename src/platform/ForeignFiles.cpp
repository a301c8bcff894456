// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ForeignFiles.h"

#include "platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Lists, reads, copies and removes entries of a folder that others may change at any moment, with
// one branch for Windows and one for POSIX systems. On POSIX, reading and copying both go through
// openRegular, which judges the file by its open descriptor, and then through readSome, which
// turns partial reads into whole pieces. Copying hands those pieces to a DurableWriter and removes
// the target when a later step fails. The functions share no state: each opens and closes its own
// handles and reports failure in its result or through an error string.
constexpr qint64 kPiece = 1 << 20; // what a copy holds in memory at a time

void setError(QString* error, const QString& text)
{
    // Callers may pass a null `error` when they don't want the reason.
    if (error)
        *error = text;
}

QString notRegular()
{
    return QStringLiteral("Not a regular file");
}

#ifndef Q_OS_WIN

// Valid UTF-8 as it stands; every byte that isn't part of it as \xNN.
QString escapedName(QByteArrayView raw)
{
    QString out;
    qsizetype i = 0;
    // Each round either takes one whole UTF-8 sequence or escapes a single byte and tries again at
    // the next, so one bad byte doesn't spoil the valid text after it.
    while (i < raw.size()) {
        const auto c = static_cast<unsigned char>(raw[i]);
        const int length = c < 0x80             ? 1
                           : (c & 0xE0) == 0xC0 ? 2
                           : (c & 0xF0) == 0xE0 ? 3
                           : (c & 0xF8) == 0xF0 ? 4
                                                : 0;
        // A sequence cut off by the end of the name is escaped too: a last byte C3 announces two
        // bytes, but only one is left, so it becomes \xC3.
        if (length > 0 && i + length <= raw.size()) {
            const QByteArrayView sequence = raw.sliced(i, length);
            const QString text = QString::fromUtf8(sequence);
            // Converting back catches sequences the decoder doesn't take as they stand. A genuine
            // U+FFFD in the name (EF BF BD) is escaped as well, as \xEF\xBF\xBD, since it looks
            // the same as a decoding failure.
            if (!text.contains(QChar::ReplacementCharacter) && text.toUtf8() == sequence) {
                out += text;
                i += length;
                continue;
            }
        }
        out += QStringLiteral("\\x") + QString::number(c, 16).rightJustified(2, u'0').toUpper();
        ++i;
    }
    return out;
}

ForeignKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return ForeignKind::File;
    if (S_ISLNK(mode))
        return ForeignKind::SymLink;
    if (S_ISFIFO(mode))
        return ForeignKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return ForeignKind::Device;
    if (S_ISSOCK(mode))
        return ForeignKind::Socket;
    return ForeignKind::Other;
}

// The regular file at `path`, opened without following a link and without waiting for a
// writer; -1 with *error set otherwise. *size is its size.
int openRegular(const QString& path, qint64* size, QString* error)
{
    // O_NONBLOCK makes the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal device from becoming our controlling terminal. Both matter because the type is only
    // known after the open.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A link refused by O_NOFOLLOW says ELOOP; what is meant is that it is no file.
        setError(error, errno == ELOOP ? notRegular() : qt_error_string(errno));
        return -1;
    }
    struct stat info
    {
    };
    // Asked of the descriptor, not the path, so the answer holds for the very file that is read
    // afterwards.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, notRegular());
        ::close(fd);
        return -1;
    }
    *size = info.st_size;
    return fd;
}

// Up to `want` bytes into `into`; fewer only at the end of the file. -1 on an error.
qint64 readSome(int fd, char* into, qint64 want)
{
    qint64 got = 0;
    // A single read may return less than asked for, so it is repeated until `want` is reached;
    // copyForeign relies on 0 meaning that nothing is left.
    while (got < want) {
        const ssize_t n = ::read(fd, into + got, size_t(want - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

#endif

} // namespace

ForeignListing listForeign(const QString& folder)
{
    ForeignListing listing;
#ifdef Q_OS_WIN
    const QFileInfo info(folder);
    if (!info.isDir()) {
        listing.missing = true;
        listing.error = QStringLiteral("No such file or directory");
        return listing;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo file = it.fileInfo();
        // isDir() looks through links, so a link or junction to a folder has to be let past here
        // to be listed.
        if (file.isDir() && !file.isSymLink() && !file.isJunction())
            continue;
        ForeignEntry e;
        e.name = file.fileName();
        e.path = file.filePath();
        // The link test comes first because isFile() is also true for a link to a file.
        e.kind = file.isSymLink() || file.isJunction() ? ForeignKind::SymLink
                 : file.isFile()                       ? ForeignKind::File
                                                       : ForeignKind::Other;
        e.size = e.kind == ForeignKind::File ? file.size() : 0;
        e.modified = file.lastModified();
        listing.entries.append(std::move(e));
    }
#else
    const QByteArray native = QFile::encodeName(folder);
    const int dirFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        listing.missing = errno == ENOENT || errno == ENOTDIR;
        listing.error = qt_error_string(errno);
        return listing;
    }
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        // The text is made before close, which may change errno. Once fdopendir succeeds, the
        // descriptor belongs to `dir` and closedir closes it.
        listing.error = qt_error_string(errno);
        ::close(dirFd);
        return listing;
    }
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end;
        // only a cleared errno tells them apart. Entries read before an error stay in the listing.
        errno = 0;
        const dirent* d = ::readdir(dir);
        if (!d) {
            if (errno != 0)
                listing.error = qt_error_string(errno);
            break;
        }
        const QByteArrayView raw(d->d_name);
        if (raw == "." || raw == "..")
            continue;
        struct stat info
        {
        };
        // Uses the raw bytes relative to the open folder, so it also works for names that can't be
        // decoded.
        if (::fstatat(dirFd, d->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISDIR(info.st_mode))
            continue;
        ForeignEntry e;
        const QString decoded = QFile::decodeName(raw.toByteArray());
        // A name counts as text only when encoding it again gives the same bytes; otherwise the
        // path would lead to another name or to none.
        e.nameIsText = QFile::encodeName(decoded) == raw;
        e.name = e.nameIsText ? decoded : escapedName(raw);
        if (e.nameIsText)
            e.path = prefix + decoded;
        e.kind = kindOf(info.st_mode);
        e.size = info.st_size;
        // Whole milliseconds: 5 s and 250,000,000 ns give 5250.
        e.modified = QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                                    info.st_mtim.tv_nsec / 1000000);
        listing.entries.append(std::move(e));
    }
    ::closedir(dir);
#endif
    return listing;
}

ForeignRead readForeign(const QString& path, qint64 maxBytes)
{
    ForeignRead result;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction() || !info.isFile()) {
        result.error = notRegular();
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        result.error = file.errorString();
#else
    qint64 size = 0;
    QString error;
    const int fd = openRegular(path, &size, &error);
    if (fd < 0) {
        result.error = error;
        return result;
    }
    // The buffer is the smaller of the limit and the size at opening: with a limit of 4096, a file
    // of 10,000 bytes takes 4096 and one of 100 bytes takes 100. Bytes appended after the opening
    // are not read.
    result.bytes.resize(qsizetype(std::min(maxBytes, std::max<qint64>(size, 0))));
    const qint64 got = readSome(fd, result.bytes.data(), result.bytes.size());
    if (got < 0) {
        result.error = qt_error_string(errno);
        result.bytes.clear();
    } else {
        // The file may have shrunk since its size was taken.
        result.bytes.truncate(qsizetype(got));
    }
    ::close(fd);
#endif
    return result;
}

bool copyForeign(const QString& from, const QString& to, qint64 maxBytes, QString* error,
                 const std::function<void()>& progress)
{
#ifdef Q_OS_WIN
    const QFileInfo info(from);
    if (info.isSymLink() || info.isJunction() || !info.isFile()) {
        setError(error, notRegular());
        return false;
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    const qint64 size = in.size();
#else
    qint64 size = 0;
    const int fd = openRegular(from, &size, error);
    if (fd < 0)
        return false;
#endif
    auto closeIn = [&] {
#ifdef Q_OS_WIN
        in.close();
#else
        ::close(fd);
#endif
    };
    // Refused before `to` is created, so nothing has to be cleaned up.
    if (size > maxBytes) {
        closeIn();
        setError(error, QStringLiteral("File too large"));
        return false;
    }
    DurableWriter out;
    // `to` is not removed on this path, as what lies there may not be ours.
    if (!out.create(to)) {
        closeIn();
        setError(error, out.error());
        return false;
    }
    // For failures once `to` has been created. It returns false so that callers can leave with
    // `return fail(...)`; their reason is built before closeIn can change errno.
    auto fail = [&](const QString& reason) {
        closeIn();
        out.finish();
        QFile::remove(to);
        setError(error, reason);
        return false;
    };
    QByteArray piece(qsizetype(kPiece), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
#ifdef Q_OS_WIN
        const qint64 got = in.read(piece.data(), piece.size());
        if (got < 0)
            return fail(in.errorString());
#else
        const qint64 got = readSome(fd, piece.data(), piece.size());
        if (got < 0)
            return fail(qt_error_string(errno));
#endif
        if (got == 0)
            break;
        total += got;
        // Checked before the piece is written, so `to` never receives more than `maxBytes`, even
        // if the source keeps growing.
        if (total > maxBytes) // grew while it was copied
            return fail(QStringLiteral("File too large"));
        if (!out.write(QByteArrayView(piece.constData(), qsizetype(got))))
            return fail(out.error());
        // Not reached for an empty source, which gives an empty `to` without a call.
        if (progress)
            progress();
    }
    closeIn();
    // A copy counts only once finish succeeds; the input is closed already, so fail, which would
    // close it again, is not used here.
    if (!out.finish()) {
        const QString reason = out.error();
        QFile::remove(to);
        setError(error, reason);
        return false;
    }
    return true;
}

bool removeForeign(const QString& path, QString* error)
{
#ifdef Q_OS_WIN
    QFile file(path);
    if (file.remove())
        return true;
    setError(error, file.errorString());
    return false;
#else
    // unlink acts on a link itself. The empty path of an entry whose name isn't text fails here
    // with an error.
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    setError(error, qt_error_string(errno));
    return false;
#endif
}

} // namespace platform

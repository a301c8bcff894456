// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a file so that it survives a crash, and moving it without ever replacing another.
// Used where a file is handed to another program that picks it up as soon as it appears.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// A file written piece by piece and forced to the disk when finished, so that a file renamed
// afterwards never shows up short or empty after a crash or power cut. Where the system allows
// it, what is written is sent on its way to the disk while the next pieces are still coming,
// so that finishing waits for little more than the last of them.
class DurableWriter
{
public:
    DurableWriter() = default;
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;
    // A file not finished is closed as it is.
    ~DurableWriter() = default;

    // Creates or empties `path`.
    bool open(const QString& path);
    // Creates `path`, which must not exist yet (a name of its own beside another file).
    bool create(const QString& path);
    bool write(QByteArrayView bytes);
    // Pieces one after the other, in one go.
    bool write(const QList<QByteArrayView>& parts);
    // Forces everything written to the disk and closes the file.
    bool finish();
    // Why the last step failed.
    const QString& error() const { return m_error; }

private:
    bool openWith(const QString& path, QIODevice::OpenMode mode);

    QFile m_file;
    QString m_error;
    qint64 m_written = 0;
    qint64 m_sent = 0; // written and already on its way to the disk
};

// Creates or empties `path`, writes `bytes` and forces them to the disk before returning.
// False on any failure, with the reason in *error.
bool writeDurably(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for a file given in pieces, written one after the other.
bool writeDurably(const QString& path, const QList<QByteArrayView>& parts,
                  QString* error = nullptr);

// Replaces `path` with a file of `parts`: they are written under a name of their own beside
// it, forced to the disk and only then renamed over it in one step, so that at every moment
// `path` is either the old file or the whole new one. On any failure (a full disk, a read-only
// file system, no permission) `path` is left as it was and *error gives the system's reason.
// A symbolic link is kept: the file it points to is replaced. The new file keeps the old one's
// permissions.
bool replaceDurably(const QString& path, const QList<QByteArrayView>& parts,
                    QString* error = nullptr);

// Why the existing file can't be written (the system's words: "Permission denied", "Read-only
// file system"); nothing when it can.
std::optional<QString> whyNotWritable(const QString& path);

// For tests only: called by replaceDurably once the new bytes are on the disk under their own
// name and before they replace the file, so a test can stop there (as a crash would). Set it
// before any write starts and clear it with nullptr; it is called on the writing thread.
void setBeforeReplaceHook(std::function<void(const QString& path)> hook);

enum class MoveResult {
    Moved,
    TargetExists, // another file has the name; nothing was changed
    NotFound,     // the source or the target's folder does not exist; nothing was changed
    CrossDevice,  // source and target lie on different file systems; nothing was changed
    Failed,       // anything else (no permission, read-only folder, ...); *error says what
};

// Whether a move makes sure of itself at once or leaves that to the caller.
enum class FolderSync {
    Now,      // the target's folder is forced to the disk before the move returns
    ByCaller, // the caller does it later with syncFolderOf(to)
};

// Renames `from` to `to` in one step, so that `to` appears complete or not at all, and never
// replaces an existing `to`.
MoveResult moveNoReplace(const QString& from, const QString& to, QString* error = nullptr,
                         FolderSync sync = FolderSync::Now);

// Makes a rename into the folder of `file` survive a power cut; failures leave only that unsure.
void syncFolderOf(const QString& file);

// Whether the two existing folders lie on the same file system; nothing when that can't be told.
std::optional<bool> sameFileSystem(const QString& a, const QString& b);

} // namespace platform

#pragma once
// Writing a file so that it survives a crash, and moving it without ever replacing another.
// Used where a file is handed to another program that picks it up as soon as it appears.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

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
    bool write(QByteArrayView bytes);
    // Pieces one after the other, in one go.
    bool write(const QList<QByteArrayView>& parts);
    // Forces everything written to the disk and closes the file.
    bool finish();
    // Why the last step failed.
    const QString& error() const { return m_error; }

private:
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

#pragma once
// Reading and writing the program's files in one way: a file is read whole (up to a limit) or
// written whole, and a failure comes back as one error that names the file and says why.

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace platform {

struct FileError
{
    enum class Kind {
        NotFound, // the file does not exist
        Failed,   // it exists (or was to be made) but could not be read, created or written
    };
    Kind kind = Kind::Failed;
    QString file;   // as given
    QString reason; // the system's words

    bool notFound() const { return kind == Kind::NotFound; }
};

struct FileRead
{
    QByteArray bytes;
    std::optional<FileError> error;
    explicit operator bool() const { return !error; }
};

constexpr qint64 kWholeFile = std::numeric_limits<qint64>::max();

// The file's bytes, at most maxBytes of them (a longer file gives its first maxBytes).
FileRead readWhole(const QString& path, qint64 maxBytes = kWholeFile);

// Writes the bytes beside the file and renames them over it in one step: a crash or a full
// disk leaves the old file whole, and a failure leaves it as it was.
std::optional<FileError> writeAtomically(const QString& path, const QByteArray& bytes);

// For tests only: called by writeAtomically after the bytes are written beside the file and
// before they replace it, so a test can stop the writer there (as a crash would). Set it
// before any write starts and clear it with nullptr; it is called on the writing thread.
void setBeforeReplaceHook(std::function<void(const QString& path)> hook);

// A missing file is created empty; one that exists is left alone.
std::optional<FileError> createIfMissing(const QString& path);

} // namespace platform

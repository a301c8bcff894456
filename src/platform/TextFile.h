// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading and writing the program's files in one way: a file is read whole (up to a limit) or
// written whole, and a failure comes back as one error that names the file and says why.

#include <QByteArray>
#include <QString>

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

// Writes the bytes beside the file, forces them to the disk and renames them over it in one
// step (replaceDurably): a crash or a full disk leaves the old file whole, and any failure
// leaves it as it was and says why.
std::optional<FileError> writeAtomically(const QString& path, const QByteArray& bytes);

// A missing file is created empty; one that exists is left alone.
std::optional<FileError> createIfMissing(const QString& path);

} // namespace platform

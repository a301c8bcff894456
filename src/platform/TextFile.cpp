// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TextFile.h"

#include "platform/DurableFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// Reads, replaces and creates whole files, handing failures back as FileError values with the path
// and a reason. A file found missing on reading gets the kind NotFound; other failures come
// through this helper as Failed.
FileError failed(const QString& path, const QString& reason)
{
    return FileError{FileError::Kind::Failed, path, reason};
}

} // namespace

FileRead readWhole(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    // A file that disappears between this check and the open below is reported as Failed, not
    // NotFound.
    if (!file.exists())
        return {{},
                FileError{FileError::Kind::NotFound, path,
                          QCoreApplication::translate("platform", "not found")}};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, failed(path, file.errorString())};
    FileRead result;
    // A limit cuts without an error: with maxBytes 4, a 10-byte file gives its first 4 bytes.
    result.bytes = maxBytes == kWholeFile ? file.readAll() : file.read(maxBytes);
    // Both reads return a bare byte array, so only the file's error state tells a failed read from
    // an empty file; bytes read before the failure are discarded.
    if (file.error() != QFileDevice::NoError)
        return {{}, failed(path, file.errorString())};
    return result;
}

std::optional<FileError> writeAtomically(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!replaceDurably(path, QList<QByteArrayView>{bytes}, &reason))
        return failed(path, reason);
    return std::nullopt;
}

std::optional<FileError> createIfMissing(const QString& path)
{
    // Created only when missing: an existing file in a write-protected folder stays usable.
    if (QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    // Append creates the file but never truncates, so content another process writes after the
    // check above survives.
    if (!file.open(QIODevice::Append))
        return failed(path, file.errorString());
    file.close();
    return std::nullopt;
}

} // namespace platform

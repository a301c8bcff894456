#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

std::function<void(const QString&)>& beforeReplace()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

FileError failed(const QString& path, const QString& reason)
{
    return FileError{FileError::Kind::Failed, path, reason};
}

} // namespace

FileRead readWhole(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists())
        return {{},
                FileError{FileError::Kind::NotFound, path,
                          QCoreApplication::translate("platform", "not found")}};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, failed(path, file.errorString())};
    FileRead result;
    result.bytes = maxBytes == kWholeFile ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return {{}, failed(path, file.errorString())};
    return result;
}

std::optional<FileError> writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly))
        return failed(path, save.errorString());
    if (save.write(bytes) != bytes.size()) {
        const QString reason = save.errorString();
        // Left uncommitted, the temporary file is dropped and the old one stays.
        save.cancelWriting();
        return failed(path, reason);
    }
    if (beforeReplace())
        beforeReplace()(path);
    if (!save.commit())
        return failed(path, save.errorString());
    return std::nullopt;
}

void setBeforeReplaceHook(std::function<void(const QString& path)> hook)
{
    beforeReplace() = std::move(hook);
}

std::optional<FileError> createIfMissing(const QString& path)
{
    // Created only when missing: an existing file in a write-protected folder stays usable.
    if (QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return failed(path, file.errorString());
    file.close();
    return std::nullopt;
}

} // namespace platform

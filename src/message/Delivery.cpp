// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/Delivery.h"

#include "platform/ChunkedBytes.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MessageFile {

namespace {

// Not a name the host sends: it sends only "*.txt" files of the outgoing folder.
const char* const kStagingName = "~Ornaquil.tmp";

Delivery notWritten(const QString& file, const QString& reason)
{
    return Delivery{Delivery::NotWritten, file, reason};
}

// Writes `path` whole and forces it to the disk; false with the reason in *error.
bool writeFile(const QString& path, const Content& content, const QByteArray& digits,
               QString* error)
{
    platform::DurableWriter file;
    if (file.open(path) && content(file, digits) && file.finish())
        return true;
    *error = file.error().isEmpty()
                 ? QCoreApplication::translate("Delivery", "the message could not be built")
                 : file.error();
    return false;
}

} // namespace

Content queuedContent(const Queued& frame, const platform::ChunkedBytes& body)
{
    return [&frame, &body](platform::DurableWriter& file, const QByteArray& number) {
        // Up to this much is gathered before it is written, so that the disk gets going on
        // a large body while the rest is still being written.
        constexpr qsizetype kGather = 1 << 20;
        QList<QByteArrayView> ready = frame.beforeBody(number);
        qsizetype readyBytes = 0;
        for (qsizetype i = 0; i < body.count(); ++i) {
            std::optional<QByteArrayView> chunk = body.chunkIfMade(i);
            if (!chunk || readyBytes >= kGather) {
                if (!file.write(ready))
                    return false;
                ready.clear();
                readyBytes = 0;
            }
            if (!chunk)
                chunk = body.chunk(i);
            if (!chunk)
                return false;
            ready.append(*chunk);
            readyBytes += chunk->size();
        }
        ready.append(Queued::afterBody());
        return file.write(ready);
    };
}

QString stagingFile(const Places& places)
{
    // Only this program writes the name, always spelled so: no need to look for it in another
    // case, which would mean reading the whole folder.
    return QDir(places.mailFolder).filePath(QString::fromLatin1(kStagingName));
}

Prepared prepare(const Places& places)
{
    QFile::remove(stagingFile(places));
    // Earlier versions assembled the file inside the outgoing folder itself.
    QFile::remove(QDir(places.sendFolder).filePath(QString::fromLatin1(kStagingName)));
    // When that can't be told (the host folder is wrong, say), the program folder is used,
    // which needs nothing of the host until the rename.
    const QString programFolder = QFileInfo(places.workFile).absolutePath();
    return Prepared{!platform::sameFileSystem(programFolder, places.mailFolder).value_or(true)};
}

Delivery deliver(const Content& content, const QString& number, const Places& places,
                 Prepared& prepared)
{
    const QString staging = stagingFile(places);
    const QByteArray digits = number.toLatin1();
    const QString target = platform::joinPath(places.sendFolder, queuedName(number));
    const auto later = platform::FolderSync::ByCaller;
    QString error;
    platform::MoveResult result = platform::MoveResult::CrossDevice;
    if (!prepared.besideOutgoing) {
        if (!writeFile(places.workFile, content, digits, &error)) {
            QFile::remove(places.workFile);
            return notWritten(places.workFile, error);
        }
        result = platform::moveNoReplace(places.workFile, target, &error, later);
        if (result == platform::MoveResult::CrossDevice && !QFileInfo(places.sendFolder).isDir())
            result = platform::MoveResult::NotFound;
        if (result == platform::MoveResult::CrossDevice) {
            QFile::remove(places.workFile);
            // The next try (another number) goes there at once.
            prepared.besideOutgoing = true;
        }
    }
    if (result == platform::MoveResult::CrossDevice) {
        // Built on the host's file system, beside the outgoing folder, then renamed into it in
        // one step.
        if (!writeFile(staging, content, digits, &error)) {
            QFile::remove(staging);
            return notWritten(target, error);
        }
        result = platform::moveNoReplace(staging, target, &error, later);
        if (result != platform::MoveResult::Moved)
            QFile::remove(staging);
    }
    switch (result) {
    case platform::MoveResult::Moved:
        return Delivery{Delivery::Queued, target, QString()};
    case platform::MoveResult::TargetExists:
        QFile::remove(places.workFile);
        return Delivery{Delivery::NameTaken, target, QString()};
    case platform::MoveResult::NotFound:
        // The host folder is wrong or incomplete.
        QFile::remove(places.workFile);
        return Delivery{Delivery::HostFolderWrong, target, error};
    case platform::MoveResult::CrossDevice:
    case platform::MoveResult::Failed:
        break;
    }
    QFile::remove(places.workFile);
    return notWritten(target, error);
}

void settle(const Delivery& delivery)
{
    if (delivery.outcome == Delivery::Queued)
        platform::syncFolderOf(delivery.file);
}

} // namespace MessageFile

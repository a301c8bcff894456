#include "message/Delivery.h"

#include "platform/DurableFile.h"
#include "platform/Paths.h"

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

} // namespace

QString stagingFile(const Places& places)
{
    return platform::joinPath(places.mailFolder, QString::fromLatin1(kStagingName));
}

Delivery deliver(const Queued& file, const QString& number, const Places& places)
{
    const QString staging = stagingFile(places);
    // Earlier versions assembled the file inside the outgoing folder itself.
    const QString oldStaging =
        platform::joinPath(places.sendFolder, QString::fromLatin1(kStagingName));
    for (const QString& left : {staging, oldStaging}) {
        if (QFileInfo(left).isFile())
            QFile::remove(left);
    }

    const QByteArray digits = number.toLatin1();
    const QList<QByteArrayView> parts = file.parts(digits);
    QString error;
    if (!platform::writeDurably(places.workFile, parts, &error)) {
        QFile::remove(places.workFile);
        return notWritten(places.workFile, error);
    }
    const QString target = platform::joinPath(places.sendFolder, queuedName(number));
    platform::MoveResult result = platform::moveNoReplace(places.workFile, target, &error);
    if (result == platform::MoveResult::CrossDevice && !QFileInfo(places.sendFolder).isDir())
        result = platform::MoveResult::NotFound;
    if (result == platform::MoveResult::CrossDevice) {
        // Built again on the host's file system, beside the outgoing folder, then renamed
        // into it in one step.
        QFile::remove(places.workFile);
        if (!platform::writeDurably(staging, parts, &error)) {
            QFile::remove(staging);
            return notWritten(target, error);
        }
        result = platform::moveNoReplace(staging, target, &error);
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

} // namespace MessageFile

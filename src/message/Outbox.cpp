#include "message/Outbox.h"

#include "platform/DurableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Outbox {

Listing list(const QString& sendFolder)
{
    Listing listing;
    const QDir dir(sendFolder);
    if (!dir.exists()) {
        listing.error = QCoreApplication::translate("Outbox", "The folder %1 does not exist.")
                            .arg(QDir::toNativeSeparators(sendFolder));
        return listing;
    }
    if (!QFileInfo(sendFolder).isReadable()) {
        listing.error = QCoreApplication::translate("Outbox", "The folder %1 can't be read.")
                            .arg(QDir::toNativeSeparators(sendFolder));
        return listing;
    }
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& info : files) {
        Entry e;
        e.fileName = info.fileName();
        e.path = info.absoluteFilePath();
        e.size = info.size();
        e.queued = info.lastModified();
        QFile file(e.path);
        if (file.open(QIODevice::ReadOnly))
            e.head = QueuedMessage::readHead(file.read(QueuedMessage::kHeadBytes));
        listing.entries.append(std::move(e));
    }
    std::sort(listing.entries.begin(), listing.entries.end(), [](const Entry& a, const Entry& b) {
        return a.queued != b.queued ? a.queued < b.queued : a.fileName < b.fileName;
    });
    return listing;
}

QString numberedName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    return base + QStringLiteral(" (%1)").arg(n) + ext;
}

namespace {

// Moves `from` into `folder` under the first free numbered form of `name`.
platform::MoveResult moveToFreeName(const QString& from, const QString& folder, const QString& name,
                                    QString* movedTo, QString* error)
{
    for (int n = 1; n < 10000; ++n) {
        const QString target = QDir(folder).filePath(numberedName(name, n));
        const auto r = platform::moveNoReplace(from, target, error);
        if (r == platform::MoveResult::TargetExists)
            continue;
        if (r == platform::MoveResult::Moved)
            *movedTo = target;
        return r;
    }
    *error = QCoreApplication::translate("Outbox", "No free name");
    return platform::MoveResult::Failed;
}

Withdrawal gone(const QString& path)
{
    return {Result::Gone, QString(),
            QCoreApplication::translate("Outbox", "%1 is no longer in the outgoing folder.")
                .arg(QFileInfo(path).fileName())};
}

} // namespace

Withdrawal withdraw(const QString& queuedPath, const QString& withdrawnFolder)
{
    using platform::MoveResult;
    Withdrawal w;
    const QString name = QFileInfo(queuedPath).fileName();
    if (!QFileInfo::exists(queuedPath))
        return gone(queuedPath);
    if (!QDir().mkpath(withdrawnFolder)) {
        w.error = QCoreApplication::translate("Outbox", "The folder %1 can't be made.")
                      .arg(QDir::toNativeSeparators(withdrawnFolder));
        return w;
    }
    const MoveResult direct =
        moveToFreeName(queuedPath, withdrawnFolder, name, &w.movedTo, &w.error);
    if (direct == MoveResult::Moved) {
        w.result = Result::Withdrawn;
        return w;
    }
    if (direct == MoveResult::NotFound && !QFileInfo::exists(queuedPath))
        return gone(queuedPath);
    if (direct != MoveResult::CrossDevice)
        return w;

    // Another file system: first take the file out of the host's reach with a rename beside
    // the outgoing folder, then copy it over, and only then drop the held copy.
    const QString outgoing = QFileInfo(queuedPath).absolutePath();
    const QString hold =
        QDir(QFileInfo(outgoing).absolutePath()).filePath(QStringLiteral("~withdraw.tmp"));
    QFile::remove(hold); // left by an earlier run that was killed midway
    const MoveResult held = platform::moveNoReplace(queuedPath, hold, &w.error);
    if (held == MoveResult::NotFound && !QFileInfo::exists(queuedPath))
        return gone(queuedPath);
    if (held != MoveResult::Moved)
        return w;
    QFile in(hold);
    QByteArray bytes;
    bool copied = in.open(QIODevice::ReadOnly);
    if (copied) {
        bytes = in.readAll();
        copied = in.error() == QFileDevice::NoError;
        in.close();
    } else {
        w.error = in.errorString();
    }
    const QString staged = QDir(withdrawnFolder).filePath(QStringLiteral("~withdraw.tmp"));
    if (copied)
        copied = platform::writeDurably(staged, bytes, &w.error) &&
                 moveToFreeName(staged, withdrawnFolder, name, &w.movedTo, &w.error) ==
                     MoveResult::Moved;
    if (!copied) {
        QFile::remove(staged);
        // Back where it was, so the host still sends it; nothing is lost either way.
        QString ignored;
        if (platform::moveNoReplace(hold, queuedPath, &ignored) != MoveResult::Moved)
            moveToFreeName(hold, outgoing, name, &w.movedTo, &ignored);
        w.result = Result::Failed;
        return w;
    }
    QFile::remove(hold);
    w.result = Result::Withdrawn;
    return w;
}

} // namespace Outbox

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/Outbox.h"

#include "platform/DurableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <thread>
#include <vector>

namespace Outbox {

namespace {

// Lists the files waiting in an outgoing folder, tells two such listings apart, and takes one file
// back out of the folder. list() gathers the entries, reuses heads from an earlier listing and has
// readHeads() fetch the rest; changes() then compares two listings by file name. withdraw() first
// tries a plain rename through moveToFreeName() and turns to copyAcross() only when the two
// folders lie on different file systems. An interrupted copy keeps the leftover prefix in its
// name, by which recoverLeftovers() finds it at the next withdrawal. The step hook is the one
// piece of state that lasts between calls.
const QString& leftoverPrefix()
{
    // copyAcross() builds the staging name from this prefix and recoverLeftovers() searches for it
    // and cuts it off again, so both must take it from here.
    static const QString prefix = QStringLiteral(".withdrawing-");
    return prefix;
}

std::function<void(const char*)>& stepHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

void step(const char* name)
{
    // Calling an empty std::function throws, so without a hook a step does nothing.
    if (stepHook())
        stepHook()(name);
}

// Reads the heads of the entries at `indexes`. Many of them are read by several threads at
// once: each waits on its own file, and a full folder is listed in a fraction of the time.
void readHeads(QList<Entry>& entries, const QList<qsizetype>& indexes)
{
    // The threads write to different elements of one list, so `indexes` must hold no place twice,
    // and the list must be neither resized nor shared with a copy while they run: a non-const
    // operator[] would then detach it.
    const auto readRange = [&entries, &indexes](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            Entry& e = entries[indexes[i]];
            const platform::ForeignRead read =
                platform::readForeign(e.path, QueuedMessage::kHeadBytes);
            // A file that can't be read keeps an empty head and stays in the listing.
            if (!read.error)
                e.head = QueuedMessage::readHead(read.bytes);
        }
    };
    constexpr qsizetype kPerThread = 500;
    // One thread for each full 500 files, at most four: 499 files stay on the calling thread, 1200
    // give two parts of 600. hardware_concurrency() may return 0, and the inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    const qsizetype parts =
        std::clamp<qsizetype>(indexes.size() / kPerThread, 1,
                              std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    std::vector<std::thread> helpers;
    const qsizetype step = (indexes.size() + parts - 1) / parts;
    for (qsizetype p = 1; p < parts; ++p)
        helpers.emplace_back(readRange, p * step, std::min(indexes.size(), (p + 1) * step));
    // The calling thread takes the first part itself, so a short list starts no thread at all.
    readRange(0, std::min(indexes.size(), step));
    // The helpers use this function's arguments and lambda by reference, and destroying a thread
    // that was not joined ends the program.
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

Listing list(const QString& sendFolder, const Listing* previous)
{
    Listing listing;
    const platform::ForeignListing found = platform::listForeign(sendFolder);
    if (found.missing) {
        listing.error = QCoreApplication::translate("Outbox", "The folder %1 does not exist.")
                            .arg(QDir::toNativeSeparators(sendFolder));
        return listing;
    }
    // An error fails the listing only when no entry came with it; otherwise the entries found are
    // still listed.
    if (!found.error.isEmpty() && found.entries.isEmpty()) {
        listing.error = QCoreApplication::translate("Outbox", "The folder %1 can't be read (%2).")
                            .arg(QDir::toNativeSeparators(sendFolder), found.error);
        return listing;
    }
    // Points into the entries of `previous`, which must stay unchanged during the call. Without a
    // previous listing it is empty, and every regular file with content is read.
    QHash<QString, const Entry*> before;
    if (previous) {
        before.reserve(previous->entries.size());
        for (const Entry& e : previous->entries)
            before.insert(e.fileName, &e);
    }
    listing.entries.reserve(found.entries.size());
    QList<qsizetype> toRead;
    for (const platform::ForeignEntry& f : found.entries) {
        Entry e;
        e.fileName = f.name;
        e.path = f.path;
        e.kind = f.kind;
        e.size = f.size;
        e.queued = f.modified;
        // Kind, size and time must all match before the old head is taken over. A head that was
        // absent is taken over as absent, so a foreign file is not read again at each refresh.
        // Empty files are never read.
        if (const Entry* old = before.value(e.fileName);
            old && old->kind == e.kind && old->size == e.size && old->queued == e.queued)
            e.head = old->head;
        else if (e.isFile() && e.size > 0)
            toRead.append(listing.entries.size());
        listing.entries.append(std::move(e));
    }
    // Must come before the sort, because `toRead` holds places in the unsorted list.
    readHeads(listing.entries, toRead);
    std::sort(listing.entries.begin(), listing.entries.end(), [](const Entry& a, const Entry& b) {
        // Files with the same time are ordered by name, so their order doesn't depend on how the
        // system lists the folder.
        return a.queued != b.queued ? a.queued < b.queued : a.fileName < b.fileName;
    });
    return listing;
}

namespace {

bool sameEntry(const Entry& a, const Entry& b)
{
    // Of the heads only their presence is compared, not their text.
    return a.fileName == b.fileName && a.kind == b.kind && a.size == b.size &&
           a.queued == b.queued && bool(a.head) == bool(b.head);
}

} // namespace

// A changed entry counts as both gone and added. With a and b before, and b (of a new size) and c
// after, `added` becomes 0, 1 and `gone` becomes 0, 1, each counted in its own listing.
Changes changes(const Listing& before, const Listing& after)
{
    Changes c;
    QHash<QString, qsizetype> was;
    was.reserve(before.entries.size());
    for (qsizetype i = 0; i < before.entries.size(); ++i)
        was.insert(before.entries[i].fileName, i);
    QList<bool> stays(before.entries.size(), false);
    for (qsizetype i = 0; i < after.entries.size(); ++i) {
        const auto it = was.constFind(after.entries[i].fileName);
        if (it != was.cend() && sameEntry(before.entries[*it], after.entries[i]))
            stays[*it] = true;
        else
            c.added.append(i);
    }
    for (qsizetype i = 0; i < stays.size(); ++i)
        if (!stays[i])
            c.gone.append(i);
    return c;
}

QString kindText(platform::ForeignKind kind)
{
    using platform::ForeignKind;
    switch (kind) {
    case ForeignKind::File:
        return QString();
    case ForeignKind::SymLink:
        return QCoreApplication::translate("Outbox", "symbolic link");
    case ForeignKind::Pipe:
        return QCoreApplication::translate("Outbox", "named pipe");
    case ForeignKind::Device:
        return QCoreApplication::translate("Outbox", "device");
    case ForeignKind::Socket:
        return QCoreApplication::translate("Outbox", "socket");
    // Leaves the switch for the general text below, which also serves a value outside the enum.
    case ForeignKind::Other:
        break;
    }
    return QCoreApplication::translate("Outbox", "not a file");
}

void setWithdrawStepHook(std::function<void(const char* step)> hook)
{
    stepHook() = std::move(hook);
}

QString numberedName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    // Only the last dot splits the name, and a leading dot doesn't: "G429.txt" with n = 2 gives
    // "G429 (2).txt", while ".hidden" gives ".hidden (2)".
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
    // Starts with the plain name, then tries " (2)" up to " (9999)".
    for (int n = 1; n < 10000; ++n) {
        const QString target = QDir(folder).filePath(numberedName(name, n));
        // The move itself finds out whether the name is taken; a separate test beforehand could be
        // outdated by the time of the move. Any result other than a taken name ends the search,
        // CrossDevice included, which withdraw() waits for.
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

QStringList recoverLeftovers(const QString& withdrawnFolder)
{
    QStringList recovered;
    const QDir dir(withdrawnFolder);
    // "~withdraw.tmp" was the staging name of earlier versions.
    const QStringList leftovers = dir.entryList(
        {leftoverPrefix() + u'*', QStringLiteral("~withdraw.tmp")}, QDir::Files | QDir::Hidden);
    for (const QString& leftover : leftovers) {
        // ".withdrawing-G429.txt" becomes "G429.txt" again, or "G429 (2).txt" when that is taken.
        // One that can't be moved stays under its staging name and is left out of the result.
        QString name = leftover.startsWith(leftoverPrefix()) ? leftover.mid(leftoverPrefix().size())
                                                             : QStringLiteral("recovered.txt");
        if (name.isEmpty())
            name = QStringLiteral("recovered.txt");
        QString movedTo, error;
        if (moveToFreeName(dir.filePath(leftover), withdrawnFolder, name, &movedTo, &error) ==
            platform::MoveResult::Moved)
            recovered.append(movedTo);
    }
    return recovered;
}

namespace {

// Another file system: copied beside its new name, forced to the disk and renamed, and only
// then taken out of the outgoing folder, so that a crash at any point leaves it whole in one
// of them (a leftover copy is kept by recoverLeftovers).
Withdrawal copyAcross(const QString& queuedPath, const QString& withdrawnFolder,
                      const QString& name)
{
    using platform::MoveResult;
    Withdrawal w;
    // Staged in the target folder itself, so that the later move to the final name stays within
    // one file system.
    const QString staged = QDir(withdrawnFolder).filePath(leftoverPrefix() + name);
    if (!platform::copyForeign(queuedPath, staged, kLargestMessage, &w.error,
                               [] { step("copying"); })) {
        // When the copy failed because the file has left the folder meanwhile, the answer is Gone
        // and not Failed.
        if (!QFileInfo::exists(queuedPath))
            return gone(queuedPath);
        return w;
    }
    step("copied");
    if (moveToFreeName(staged, withdrawnFolder, name, &w.movedTo, &w.error) != MoveResult::Moved) {
        // Left behind, the staged copy would be given a name by the next recoverLeftovers() and
        // the message would be in both folders.
        QFile::remove(staged); // the message is still whole in the outgoing folder
        return w;
    }
    step("renamed");
    QString removeError;
    if (!platform::removeForeign(queuedPath, &removeError) && QFileInfo::exists(queuedPath)) {
        // Still waiting to be sent: one place only, so the copy goes again.
        QFile::remove(w.movedTo);
        // Needs the path, so it comes before movedTo is cleared.
        platform::syncFolderOf(w.movedTo);
        w.movedTo.clear();
        w.error = removeError;
        return w;
    }
    platform::syncFolderOf(queuedPath);
    step("removed");
    // Set only here: the result starts as Failed, so the early returns above need only an error
    // text.
    w.result = Result::Withdrawn;
    return w;
}

} // namespace

Withdrawal withdraw(const QString& queuedPath, const QString& withdrawnFolder)
{
    using platform::MoveResult;
    Withdrawal w;
    const QString name = QFileInfo(queuedPath).fileName();
    const QFileInfo queued(queuedPath);
    // exists() follows a symbolic link, so a link whose target is missing looks absent; the second
    // test sends it on to the refusal below.
    if (!queued.exists() && !queued.isSymLink())
        return gone(queuedPath);
    if (queued.isSymLink() || !queued.isFile()) {
        w.error = QCoreApplication::translate("Outbox", "not a regular file");
        return w;
    }
    if (!QDir().mkpath(withdrawnFolder)) {
        w.error = QCoreApplication::translate("Outbox", "The folder %1 can't be made.")
                      .arg(QDir::toNativeSeparators(withdrawnFolder));
        return w;
    }
    // Done before anything new is staged, since a leftover of the same message has the very name
    // copyAcross() would stage under.
    recoverLeftovers(withdrawnFolder);
    const MoveResult direct =
        moveToFreeName(queuedPath, withdrawnFolder, name, &w.movedTo, &w.error);
    if (direct == MoveResult::Moved) {
        w.result = Result::Withdrawn;
        return w;
    }
    if (direct == MoveResult::NotFound && !QFileInfo::exists(queuedPath))
        return gone(queuedPath);
    // Only a move between file systems goes on to the copy; other failures return with the error
    // the move gave.
    if (direct != MoveResult::CrossDevice)
        return w;
    // A message held aside by an earlier version that was stopped midway.
    const QString held = QDir(QFileInfo(QFileInfo(queuedPath).absolutePath()).absolutePath())
                             .filePath(QStringLiteral("~withdraw.tmp"));
    // Looked for beside the outgoing folder: for "/host/out/G429.txt" it is "/host/~withdraw.tmp".
    // The result is dropped, so the withdrawal asked for goes on either way.
    if (QFileInfo(held).isFile() && !QFileInfo(held).isSymLink())
        copyAcross(held, withdrawnFolder, QStringLiteral("recovered.txt"));
    return copyAcross(queuedPath, withdrawnFolder, name);
}

} // namespace Outbox

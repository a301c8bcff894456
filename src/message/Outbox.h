// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages waiting in the host's outgoing folder, and taking one back before the host
// sends it. Files only, no widgets.

#include "message/QueuedMessage.h"
#include "platform/ForeignFiles.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Outbox {

// Far above what any BBS takes: a file bigger than this is listed, never read or copied whole.
constexpr qint64 kLargestMessage = 64 * 1024 * 1024;

struct Entry
{
    QString fileName; // as shown: odd bytes of a name that isn't text as \xNN
    QString path;     // empty when the name can't be given back to the system
    platform::ForeignKind kind = platform::ForeignKind::File;
    qint64 size = 0;
    QDateTime queued;
    // The host's header lines; nothing for a file that doesn't start with them.
    std::optional<QueuedMessage::Head> head;

    // A regular file with a usable name: only such an entry is read, moved or copied.
    bool isFile() const { return kind == platform::ForeignKind::File && !path.isEmpty(); }
};

struct Listing
{
    QList<Entry> entries; // oldest first
    QString error;        // why the folder could not be read; empty when it could
};

// Every entry in the folder but subfolders, each file read no further than its header lines.
// Entries of `previous` whose name, size and time are unchanged keep the head read then, so a
// folder followed live is read only where it changed.
Listing list(const QString& sendFolder, const Listing* previous = nullptr);

// How one listing differs from the one before: the entries of `before` that went or changed,
// and those of `after` that came or changed, each by its place, in ascending order.
struct Changes
{
    QList<qsizetype> gone;
    QList<qsizetype> added;
    bool none() const { return gone.isEmpty() && added.isEmpty(); }
};
Changes changes(const Listing& before, const Listing& after);

// What the entry is, for showing beside a name that is not a file of the host's layout;
// empty for a regular file.
QString kindText(platform::ForeignKind kind);

enum class Result {
    Withdrawn,
    Gone,  // the file was no longer there: the host has taken it (or someone removed it)
    Failed // nothing was changed; `error` says why
};

struct Withdrawal
{
    Result result = Result::Failed;
    QString movedTo; // where the file is now
    QString error;
};

// Moves the queued file into `withdrawnFolder` (made when missing) under its own name, or
// "name (2).txt" and so on when that is taken; never replaces a file. The file leaves the
// outgoing folder in one rename, so the host sees it whole or not at all. Only a regular file
// is withdrawn. Across file systems the file is copied beside its new name, forced to the
// disk and renamed, and only then removed from the outgoing folder: at every moment it is
// whole in one of the two folders, and a copy left by a withdrawal that was cut short is kept
// under a name of its own by the next one.
Withdrawal withdraw(const QString& queuedPath, const QString& withdrawnFolder);

// Gives a copy left in `withdrawnFolder` by a withdrawal that was cut short a name of its own
// there (never removes one); the names it was given.
QStringList recoverLeftovers(const QString& withdrawnFolder);

// For tests only: called at each step of a withdrawal across file systems ("copying" after
// every piece, "copied", "renamed", "removed"), so a test can stop it there as a crash would.
void setWithdrawStepHook(std::function<void(const char* step)> hook);

// `name` for n = 1, else "base (n).ext".
QString numberedName(const QString& name, int n);

} // namespace Outbox

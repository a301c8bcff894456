#pragma once
// The messages waiting in the host's outgoing folder, and taking one back before the host
// sends it. Files only, no widgets.

#include "message/QueuedMessage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Outbox {

struct Entry
{
    QString fileName;
    QString path;
    qint64 size = 0;
    QDateTime queued;
    // The host's header lines; nothing for a file that doesn't start with them.
    std::optional<QueuedMessage::Head> head;
};

struct Listing
{
    QList<Entry> entries; // oldest first
    QString error;        // why the folder could not be read; empty when it could
};

// Every file in the folder, each read no further than its header lines.
Listing list(const QString& sendFolder);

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
// outgoing folder in one rename, so the host sees it whole or not at all.
Withdrawal withdraw(const QString& queuedPath, const QString& withdrawnFolder);

// `name` for n = 1, else "base (n).ext".
QString numberedName(const QString& name, int n);

} // namespace Outbox

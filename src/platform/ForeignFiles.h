// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files in a folder another program (or another user) fills: anything may lie there, so
// nothing is followed, nothing waits and nothing is read without a bound. A symbolic link, a
// named pipe, a device or a socket is listed for what it is and never opened.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

enum class ForeignKind {
    File,    // a regular file
    SymLink, // a symbolic link (or a junction), whatever it points to
    Pipe,    // a named pipe (FIFO)
    Device,  // a character or block device
    Socket,
    Other,
};

struct ForeignEntry
{
    // For showing: a name that isn't valid text in the system's encoding has its odd bytes
    // written as \xNN.
    QString name;
    // For opening; empty when the name can't be given back to the system as a path (see
    // nameIsText).
    QString path;
    bool nameIsText = true;
    ForeignKind kind = ForeignKind::Other;
    qint64 size = 0; // of the entry itself (a link's own size, not its target's)
    QDateTime modified;
};

struct ForeignListing
{
    QList<ForeignEntry> entries; // every entry but folders, in the system's order
    QString error;               // why the folder could not be read; empty when it could
    bool missing = false;        // the folder does not exist
};

// The entries of `folder`, looked at without following any link.
ForeignListing listForeign(const QString& folder);

struct ForeignRead
{
    QByteArray bytes;
    std::optional<QString> error; // the system's words, or why the entry is not read at all
};

// At most `maxBytes` from the start of `path`, only when it is a regular file (checked on the
// open file, so a link or pipe swapped in meanwhile is refused too); never waits for a writer.
ForeignRead readForeign(const QString& path, qint64 maxBytes);

// Copies the regular file `from` to the new file `to` (which must not exist yet) in bounded
// pieces and forces it to the disk. Refuses anything but a regular file, and a file over
// `maxBytes`. `progress`, when given, is called after every piece. On failure `to` is removed
// and *error says why.
bool copyForeign(const QString& from, const QString& to, qint64 maxBytes, QString* error,
                 const std::function<void()>& progress = {});

// Removes the entry `path` itself (a link, not what it points to).
bool removeForeign(const QString& path, QString* error);

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Putting a built message file into the host's outgoing folder: written to the disk first,
// then moved there in one rename that never replaces a message still waiting. Plain file work
// without widgets, so it can run away from the window.

#include "message/MessageFile.h"

#include <QString>

#include <functional>

namespace platform {
class ChunkedBytes;
class DurableWriter;
} // namespace platform

namespace MessageFile {

struct Places
{
    QString workFile;   // "Message.txt" in the program folder
    QString mailFolder; // the host's "Mail"
    QString sendFolder; // the host's "Mail/SEND"
};

struct Delivery
{
    enum Outcome {
        Queued,
        NameTaken,       // a message waits under that name: draw another number
        HostFolderWrong, // the outgoing folder is missing: nothing was written there
        NotWritten,      // `file` can't be written, for `reason`
    };
    Outcome outcome = NotWritten;
    QString file;
    QString reason;
};

// Writes the whole file, for the given number text, to an open `file`; false when a write
// failed (file.error() says why) or the bytes could not be had.
using Content = std::function<bool(platform::DurableWriter& file, const QByteArray& number)>;

// The content of a queued file whose body is still being encoded: the frame's pieces, the
// body's chunks as they are made, then the end. What is ready goes to the disk in one write;
// only a chunk not yet made is waited for. Both must outlive the content.
Content queuedContent(const Queued& frame, const platform::ChunkedBytes& body);

// The name of the file a message is assembled in when the program folder and the host lie on
// different file systems. It lies in "Mail", beside the outgoing folder, so that the host
// never sees a message growing there: only the final rename reaches "Mail/SEND".
QString stagingFile(const Places& places);

// What a delivery needs to know of the folders, found out ahead, while the message is still
// being made ready: a staging file left by an earlier try that was stopped (a kill, a power
// cut) is removed, and the file systems are compared.
struct Prepared
{
    // The host lies on another file system than the program folder: the file is built beside
    // the outgoing folder at once.
    bool besideOutgoing = false;
};
Prepared prepare(const Places& places);

// One try at queueing the file under `number`. The work file is removed again unless the try
// failed part way through writing it. The content is written once, or twice when the program
// folder and the host turn out to lie on different file systems only at the rename; `prepared`
// then says so for the next try.
Delivery deliver(const Content& content, const QString& number, const Places& places,
                 Prepared& prepared);

// A message queued by deliver() is whole on the disk and in the outgoing folder, but its name
// there is not yet sure to survive a power cut; this makes it so. It may come after the
// message is reported as queued.
void settle(const Delivery& delivery);

} // namespace MessageFile

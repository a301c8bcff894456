#pragma once
// Putting a built message file into the host's outgoing folder: written to the disk first,
// then moved there in one rename that never replaces a message still waiting. Plain file work
// without widgets, so it can run away from the window.

#include "message/MessageFile.h"

#include <QString>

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

// The name of the file a message is assembled in when the program folder and the host lie on
// different file systems. It lies in "Mail", beside the outgoing folder, so that the host
// never sees a message growing there: only the final rename reaches "Mail/SEND".
QString stagingFile(const Places& places);

// One try at queueing `file` under `number`. The work file is removed again unless the try
// failed part way through writing it. A staging file left by an earlier try that was stopped
// (a kill, a power cut) is removed first.
Delivery deliver(const Queued& file, const QString& number, const Places& places);

} // namespace MessageFile

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading back a message file that waits in the host's outgoing folder: what its first lines
// say (for the outbox), and, for a file of this program's own layout, the header and body it
// was made from (to withdraw it and write it again). No widgets, no files: bytes in, values out.

#include "message/MessageFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace QueuedMessage {

// Enough of a file's start for its header lines, however long the file is.
constexpr qsizetype kHeadBytes = 4096;

struct Head
{
    MessageFile::Header header; // title without its ":HTM"
    QString number;             // the text after "G" in line 5
};

// The host's header lines at the start of a queued file, or nothing when the bytes don't start
// with them (a file something else put in the folder).
std::optional<Head> readHead(QByteArrayView start);

struct Message
{
    MessageFile::Header header;
    QString body; // CR LF line breaks, as the editor gives it
};

// The header and body of a whole file of this program's layout. The filled template is taken
// off the start of the page when it is the one the current template gives for this header;
// otherwise (the template was edited since) the whole page comes back as the body, so that
// nothing is lost.
std::optional<Message> read(const QByteArray& file, const QString& templateText,
                            const QString& from);

} // namespace QueuedMessage

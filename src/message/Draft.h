// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message being written, kept on disk while it is written so that a crash, a kill or a
// power cut loses nothing. Plain values in and out; the file is UTF-8, so every character the
// editor can hold comes back exactly.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Draft {

// The draft file's name in the program folder.
inline QString fileName()
{
    return QStringLiteral("Ornaquil.draft");
}

struct Content
{
    // The header dialog's fields as they stand.
    QString type;
    QString topic; // cboTo
    QString call;  // txtCall
    QString name;  // txtName, which only the user reads
    QString at;
    QString title;
    QString body; // CR LF line breaks
    QDateTime written;
};

QByteArray serialize(const Content& draft);
// Nothing when the bytes are not a whole draft (another file, or cut short).
std::optional<Content> parse(const QByteArray& bytes);

// The first line of the body with text in it, for telling the user which draft this is.
QString firstLine(const Content& draft, int maxChars = 60);

// A name for keeping a draft the user did not take back: "Draft 2026-12-22 1034.txt".
QString keptName(const QDateTime& written);
// What such a file holds: the header fields, then the body, as readable text.
QString keptText(const Content& draft);

} // namespace Draft

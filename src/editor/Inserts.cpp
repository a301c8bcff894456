// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/Inserts.h"

#include "editor/InsertTexts.h"
#include "editor/SetupFile.h"
#include "forms/MessageText.h"
#include "platform/Services.h"

#include <QLocale>

namespace inserts {

void dateTime(MessageText& message)
{
    if (!message.isBeingWritten())
        return;
    // The stamp is part of the message, which is the same in every language the program speaks:
    // "Message timed:" stays English, and so do the day and month beside it, never mixed.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    message.insertAtCaret(inserttexts::timeStamp(platform::services().now(), english));
}

void emailLink(MessageText& message, const QString& address)
{
    if (!message.isBeingWritten())
        return;
    message.insertAtCaret(inserttexts::emailLink(address));
}

void homepageLink(MessageText& message, const QString& url)
{
    if (!message.isBeingWritten())
        return;
    message.insertAtCaret(inserttexts::homepageLink(url));
}

void signature(MessageText& message, const QString& sigFile)
{
    if (!message.isBeingWritten())
        return;
    // The guard comes before this read because readLines can create the file or show a message
    // box. An empty file gives no lines and inserts nothing.
    const auto lines = setupfile::readLines(sigFile);
    if (!lines)
        return;
    // Line by line, each with its own break, so a last line without one still gets it.
    for (const QString& line : *lines)
        message.insertAtCaret(line + QStringLiteral("\r\n"));
}

} // namespace inserts

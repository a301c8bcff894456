// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Will the message's pictures and sounds arrive: every "../HTMLIB/", "../HTMLMID/" and
// "../HTMLWAV/" the body names is looked up in the host's folders before the message is queued,
// and on request from the Options menu.

#include "message/References.h"

#include <QList>
#include <QString>
#include <QStringView>

class MessageText;
class WindowRegistry;

namespace referencecheck {

// The references of the list, one a line, as the body writes them.
QString listed(const QList<references::Reference>& references);

// Before queueing: true when every reference of `body` (the editor's text as it keeps it, taken
// once for the queueing) names a file there, or the user chose to queue the message anyway;
// false sends the user back to the editor.
bool readyToQueue(WindowRegistry& windows, MessageText& message, QStringView body);

// The references that name no file, or that all of them do.
void showReferences(WindowRegistry& windows, const MessageText& message);

} // namespace referencecheck

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Will the message arrive as written: every "../HTMLIB/", "../HTMLMID/" and "../HTMLWAV/" the
// body names is looked up in the host's folders, and its HTML is checked for faults the readers
// would see, before the message is queued and on request from the Options menu.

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
// once for the queueing) names a file there and its HTML has no fault, or the user chose to
// queue the message anyway after one question listing both; false sends the user back to the
// editor.
bool readyToQueue(WindowRegistry& windows, MessageText& message, QStringView body);

// The references that name no file, or that all of them do, and the faults of the HTML.
void showCheck(WindowRegistry& windows, const MessageText& message);

} // namespace referencecheck

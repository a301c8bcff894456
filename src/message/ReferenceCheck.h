// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Will the message arrive as written: every "../HTMLIB/", "../HTMLMID/" and "../HTMLWAV/" the
// body names is looked up in the host's folders, and its HTML is checked for faults the readers
// would see, before the message is queued and on request from the Options menu.

#include "message/HtmlCheck.h"
#include "message/References.h"

#include <QList>
#include <QString>
#include <QStringView>

class MessageText;
class QObject;
class WindowRegistry;

namespace referencecheck {

// The references of the list, one a line, as the body writes them.
QString listed(const QList<references::Reference>& references);

// What the check before queueing found in a body (the editor's text as it keeps it).
struct Findings
{
    QList<references::Reference> missing; // name no file in the host's folders
    QList<htmlcheck::Finding> faults;     // of the HTML
    qsizetype named = 0;                  // references the body makes, missing or not
    bool clean() const { return missing.isEmpty() && faults.isEmpty(); }
};

// Reads the body for both; megabytes take a while, so the queueing runs it away from the
// window. Safe on any thread.
Findings find(QStringView body, const QString& hostFolder);

// Before queueing, on the window's thread: true when nothing was found, or the user chose to
// queue the message anyway after one question listing both; false sends the user back to the
// editor.
bool askToQueue(WindowRegistry& windows, const Findings& findings);

// The references that name no file, or that all of them do, and the faults of the HTML, said
// once the check, away from the window, answers on `window`'s thread. A request while one is
// under way does nothing.
void showCheck(WindowRegistry& windows, const MessageText& message, QObject* window);
// A check from the Options menu is under way.
bool isChecking();

} // namespace referencecheck

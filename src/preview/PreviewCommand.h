// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Preview": the message being written, with its filled header template, as a web page below
// the host folder, opened in the browser.

#include "preview/frmLivePreview.h"

#include <QObject>
#include <QString>

#include <functional>

class MessageText;
class WindowRegistry;

namespace preview {

// Nothing while no message is being written. `from` is the sender's callsign. The page is
// written on a thread of its own and then opened; the answer comes back to `window`'s thread
// (and is dropped if it is gone). Where the desktop can't open the page, the user is told and
// offered `showLive` instead.
void showPreview(WindowRegistry& windows, const MessageText& message, const QString& from,
                 QObject* window, const std::function<void()>& showLive);
// A page is being written still.
bool isWritingPage();

// What the live preview draws: the filled header template and the message as they stand.
frmLivePreview::Page livePage(WindowRegistry& windows, const MessageText& message,
                              const QString& from);

} // namespace preview

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ready-made inserts of the Options menu and the editor's right-click menu: the date
// stamp, the e-mail and home-page links and the signature. Each does nothing while no message
// is being written, and none moves the focus.

#include <QString>

class MessageText;

namespace inserts {

void dateTime(MessageText& message);
void emailLink(MessageText& message, const QString& address);
void homepageLink(MessageText& message, const QString& url);
// The lines of the signature file, each with its own line break.
void signature(MessageText& message, const QString& sigFile);

} // namespace inserts

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message body as the built-in rich-text view can show it: what that view can't show
// (scrolling text, sounds) becomes a labelled box in its place. Plain text in and out.

#include <QString>

namespace LivePage {

// The filled header template followed by the body, as the queued page has them, with
// marquees and sounds replaced by boxes.
QString html(const QString& filledTemplate, const QString& body);

} // namespace LivePage

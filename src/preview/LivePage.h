// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message body as the built-in rich-text view can show it: what that view can't show
// (scrolling text, sounds) becomes a labelled box in its place. Plain text in and out.

#include <QString>

namespace LivePage {

// Tables nested deeper than this are shown as flat content, with a note: the view's layout of a
// table costs about twice as much with every level, and deeper nests read no better anyway.
constexpr int kMaxTableDepth = 6;
// A table of more cells than this is shown flat as well: the view lays a table out whole, in
// one go, and one of thousands of cells would keep the window waiting.
constexpr int kMaxTableCells = 500;

// The filled header template followed by the body, as the queued page has them, with
// marquees and sounds replaced by boxes, and tables kept within the bounds above.
QString html(const QString& filledTemplate, const QString& body);

} // namespace LivePage

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Find and replace in the message editor. The document is searched from the caret with the
// text library's own search, which walks the paragraphs without copying the text, so a body of
// megabytes is searched as quickly as a short one is typed into. Replace all is one edit: one
// undo takes it back, and the window is redrawn once.

#include <QString>

class QPlainTextEdit;

namespace textsearch {

struct Search
{
    QString text;
    bool matchCase = false;
    bool wholeWords = false;
};

// Selects the next match after the selection (or the caret), going on from the top once the end
// is reached; false, and nothing changed, when the text is nowhere.
bool findNext(QPlainTextEdit* editor, const Search& search);
// Replaces the selection when it is a match, then selects the next one; false when there is
// none left.
bool replace(QPlainTextEdit* editor, const Search& search, const QString& replacement);
// Replaces every match; the number replaced.
int replaceAll(QPlainTextEdit* editor, const Search& search, const QString& replacement);

} // namespace textsearch

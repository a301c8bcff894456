// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/TextSearch.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace textsearch {

namespace {

QTextDocument::FindFlags flags(const Search& search)
{
    QTextDocument::FindFlags f;
    if (search.matchCase)
        f |= QTextDocument::FindCaseSensitively;
    if (search.wholeWords)
        f |= QTextDocument::FindWholeWords;
    return f;
}

// The match at or after `from`, wrapping round to the top; a null cursor when there is none.
QTextCursor matchFrom(const QTextDocument* document, const QTextCursor& from, const Search& search)
{
    QTextCursor found = document->find(search.text, from, flags(search));
    if (found.isNull() && !from.atStart())
        found = document->find(search.text, 0, flags(search));
    return found;
}

// The selection is a match exactly when a search from its start finds it.
bool selectionMatches(const QPlainTextEdit* editor, const Search& search)
{
    const QTextCursor selection = editor->textCursor();
    if (!selection.hasSelection())
        return false;
    const QTextCursor found =
        editor->document()->find(search.text, selection.selectionStart(), flags(search));
    return !found.isNull() && found.selectionStart() == selection.selectionStart() &&
           found.selectionEnd() == selection.selectionEnd();
}

} // namespace

bool findNext(QPlainTextEdit* editor, const Search& search)
{
    if (search.text.isEmpty())
        return false;
    const QTextCursor found = matchFrom(editor->document(), editor->textCursor(), search);
    if (found.isNull())
        return false;
    editor->setTextCursor(found);
    editor->ensureCursorVisible();
    return true;
}

bool replace(QPlainTextEdit* editor, const Search& search, const QString& replacement)
{
    if (search.text.isEmpty())
        return false;
    if (selectionMatches(editor, search)) {
        QTextCursor cursor = editor->textCursor();
        cursor.insertText(replacement);
        editor->setTextCursor(cursor);
    }
    return findNext(editor, search);
}

int replaceAll(QPlainTextEdit* editor, const Search& search, const QString& replacement)
{
    if (search.text.isEmpty())
        return 0;
    QTextDocument* document = editor->document();
    QTextCursor edit(document);
    int count = 0;
    edit.beginEditBlock();
    // Each search goes on after the text just put in, so a replacement that holds the text is
    // never replaced again.
    QTextCursor found = document->find(search.text, 0, flags(search));
    while (!found.isNull()) {
        found.insertText(replacement);
        ++count;
        found = document->find(search.text, found, flags(search));
    }
    edit.endEditBlock();
    return count;
}

} // namespace textsearch

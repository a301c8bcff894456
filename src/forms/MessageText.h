// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message being written, as the windows that add to it see it: the editor frame is the
// one that implements it, and the main window hands it to the others.

#include <QString>

#include <functional>

class MessageText
{
public:
    // A message is being written exactly while the editor is shown.
    virtual bool isBeingWritten() const = 0;
    // The given text (CR LF line breaks) replaces the selection; the caret ends after it.
    // Works hidden or shown, never moves the focus.
    virtual void insertAtCaret(const QString& text) = 0;
    // Gives the editor the focus, only while it is shown.
    virtual void focus() = 0;
    // The whole text with CR LF line breaks.
    virtual QString text() const = 0;
    // The whole text as the editor keeps it, in one copy: line breaks are '\n', U+2028 or
    // U+2029 (QTextDocument::toRawText). For a reader that converts the breaks itself.
    virtual QString rawText() const = 0;
    // The same text taken a few paragraphs at a time, for a caller that keeps the window
    // answering meanwhile (megabytes take a while): each call of the reader adds to `into` for
    // about `budgetMs` (a paragraph at least) and says whether the text is whole. Changed: the
    // text changed or went away since the first call, and what was read is of no use.
    enum class Slice { More, Whole, Changed };
    using RawTextReader = std::function<Slice(QString& into, int budgetMs)>;
    virtual RawTextReader rawTextReader() const = 0;

    // The text has been taken to be queued and the queueing goes on: until it ends the text
    // can't be typed into, and what commands insert meanwhile is held back, to land after it
    // ends (in the emptied editor once queued, after the text otherwise), so nothing is lost.
    virtual void holdForQueueing() = 0;
    virtual void endQueueing() = 0;

    // The guarded command's insert: nothing while no message is being written, otherwise the
    // text at the caret and the focus to the editor.
    virtual void insertGuarded(const QString& text) = 0;

protected:
    ~MessageText() = default;
};

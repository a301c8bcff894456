// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Underlines the misspelt words of the message. Only the paragraphs on screen are checked, and
// only those changed since they were last checked, a moment after the typing or scrolling
// pauses: a keystroke does nothing here but restart a timer, whatever the length of the message.
// The marks are formats of the paragraphs' layouts, never part of the text: they change neither
// the message nor its undo history.

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

class QPlainTextEdit;
class QTextDocument;
class Speller;

class SpellMarker : public QObject
{
    Q_OBJECT
public:
    explicit SpellMarker(QPlainTextEdit* editor);

    // Nothing (or a speller without a dictionary) takes every mark away.
    void setSpeller(const Speller* speller);
    // The dictionary or the user's words changed: what is on screen is checked again.
    void recheck();
    // Checks what is on screen now rather than after the pause.
    void checkNow();

    // The misspelt word at the position, selected; a null cursor on a word spelt well.
    QTextCursor misspeltAt(int position) const;

    static constexpr int pauseMs = 200;

private:
    void attach(QTextDocument* document);
    void contentsChanged();
    void checkShown();
    bool checkBlock(const class QTextBlock& block);

    QPlainTextEdit* m_editor;
    QPointer<QTextDocument> m_document;
    const Speller* m_speller = nullptr;
    QTimer m_pause;
    int m_generation = 1;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message editor. The widget keeps '\n' line breaks; everything the program reads from it
// or inserts into it has CR LF, and this class is the one place that converts.

#include <QPlainTextEdit>

class EditorBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EditorBox(QWidget* parent = nullptr);

    // The whole text, CR LF line breaks.
    QString text() const;
    void setText(const QString& text);
    // The selected text, CR LF line breaks; empty when nothing is selected.
    QString selectedText() const;
    bool hasSelection() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the text.
    void insertAtCaret(const QString& text);
    void moveCaretToEnd();
    bool isEmpty() const;
    // Empties the box at once: a large text is handed to a thread of its own to be freed, so
    // the window doesn't wait for megabytes to be given back.
    void clearQuickly();

    // Where a menu asked for by the keyboard opens: just below the caret, global.
    QPoint caretMenuPosition() const;

    // The Menu key and Shift+F10, the keyboard's right click.
    static bool isMenuKey(const QKeyEvent* event);

    static QString toWidget(const QString& crlfText);
    static QString fromWidget(QString widgetText);

signals:
    // A key that produces a character, before the editor handles it (13 for Enter).
    void keyPressed(int keyAscii);
    void mouseDown(Qt::MouseButton button, QPoint globalPos);
    // The Menu key or Shift+F10: the right-click menu is asked for at the caret, given in
    // global coordinates.
    void menuKeyPressed(QPoint globalPos);
    // clearQuickly gave the box a new document; the old one is still whole while this runs,
    // and is gone soon after: whoever follows the document moves over now.
    void documentReplaced(QTextDocument* document);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

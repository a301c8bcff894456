// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/EditorBox.h"

#include "controls/Accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

EditorBox::EditorBox(QWidget* parent) : QPlainTextEdit(parent)
{
    accessibility::installFactory();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The program shows its own menu on a right click, never the text box's.
    setContextMenuPolicy(Qt::PreventContextMenu);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // Opaque, so that redrawing the text and the scroll bar after each key does not repaint
    // the frame and the window behind the box as well.
    setAutoFillBackground(true);
}

QString EditorBox::toWidget(const QString& crlfText)
{
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString EditorBox::fromWidget(QString widgetText)
{
    // A message body can be megabytes and is read out at every send, so the common case
    // (block breaks only) copies whole lines between breaks found by the library's fast search.
    const QStringView view(widgetText);
    const bool onlyBlockBreaks =
        view.indexOf(QChar(u'\n')) < 0 && view.indexOf(QChar::LineSeparator) < 0;
    if (!onlyBlockBreaks) {
        widgetText.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
        widgetText.replace(u'\n', QChar::ParagraphSeparator);
    }
    const QStringView text(widgetText);
    qsizetype brk = text.indexOf(QChar::ParagraphSeparator);
    if (brk < 0)
        return widgetText;
    QString crlf;
    crlf.reserve(text.size() + text.size() / 16 + 2);
    qsizetype from = 0;
    while (brk >= 0) {
        crlf.append(text.mid(from, brk - from));
        crlf.append(QLatin1StringView("\r\n"));
        from = brk + 1;
        brk = text.indexOf(QChar::ParagraphSeparator, from);
    }
    crlf.append(text.mid(from));
    return crlf;
}

QString EditorBox::text() const
{
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    return fromWidget(document()->toRawText());
}

void EditorBox::setText(const QString& text)
{
    setPlainText(toWidget(text));
}

QString EditorBox::selectedText() const
{
    return fromWidget(textCursor().selectedText());
}

bool EditorBox::hasSelection() const
{
    return textCursor().hasSelection();
}

void EditorBox::insertAtCaret(const QString& text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(toWidget(text));
    setTextCursor(cursor);
}

void EditorBox::moveCaretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

bool EditorBox::isEmpty() const
{
    return document()->isEmpty();
}

QPoint EditorBox::caretMenuPosition() const
{
    const QRect caret = cursorRect();
    QPoint at = caret.bottomLeft();
    // A caret scrolled out of sight: the menu opens at the box's corner instead.
    if (!viewport()->rect().contains(at))
        at = QPoint(0, 0);
    return viewport()->mapToGlobal(at);
}

bool EditorBox::isMenuKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

void EditorBox::clearQuickly()
{
    // Below this freeing costs less than starting a thread.
    constexpr int smallText = 256 * 1024;
    QTextDocument* old = document();
    if (old->characterCount() < smallText) {
        setPlainText(QString());
        return;
    }
    auto* fresh = new QTextDocument(this);
    auto* layout = new QPlainTextDocumentLayout(fresh);
    fresh->setDocumentLayout(layout);
    fresh->setDefaultFont(old->defaultFont());
    fresh->setDefaultTextOption(old->defaultTextOption());
    fresh->setDocumentMargin(old->documentMargin());
    layout->setCursorWidth(cursorWidth());
    // The text control deletes a document it owns when another takes its place; this one is
    // freed elsewhere. Nothing else refers to it once the box has let go of it.
    old->setParent(nullptr);
    setDocument(fresh);
    emit documentReplaced(fresh);
    QThread* freer = QThread::create([old] { delete old; });
    old->moveToThread(freer);
    connect(freer, &QThread::finished, freer, &QObject::deleteLater);
    freer->start(QThread::LowPriority);
}

void EditorBox::keyPressEvent(QKeyEvent* event)
{
    if (isMenuKey(event)) {
        event->accept();
        emit menuKeyPressed(caretMenuPosition());
        return;
    }
    // Tab is typed into the message; Ctrl+Tab and Ctrl+Shift+Tab lead out of it.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // The text box's own version refuses while Tab is text; the widget's moves on.
        QWidget::focusNextPrevChild(!back);
        return;
    }
    if (!isReadOnly()) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Only the Enter that the box turns into a line break counts as a carriage return
        // (Shift+Enter breaks the line too); Ctrl+Enter and Alt+Enter insert nothing.
        const Qt::KeyboardModifiers other =
            event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString typed = event->text();
        if (enter) {
            if (other == Qt::NoModifier)
                emit keyPressed(13);
        } else if (typed.size() == 1 && (typed.at(0).isPrint() || typed.at(0) == u'\t')) {
            emit keyPressed(typed.at(0).unicode());
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditorBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->globalPosition().toPoint());
    if (event->button() == Qt::RightButton)
        return;
    QPlainTextEdit::mousePressEvent(event);
}

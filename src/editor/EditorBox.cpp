#include "editor/EditorBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

EditorBox::EditorBox(QWidget* parent) : QPlainTextEdit(parent)
{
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
    // One pass: a message body can be megabytes, and it is read out at every send.
    const auto isBreak = [](QChar c) {
        return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    };
    const qsizetype breaks = std::count_if(widgetText.cbegin(), widgetText.cend(), isBreak);
    if (breaks == 0)
        return widgetText;
    QString crlf(widgetText.size() + breaks, Qt::Uninitialized);
    QChar* out = crlf.data();
    for (const QChar c : std::as_const(widgetText)) {
        if (isBreak(c)) {
            *out++ = u'\r';
            *out++ = u'\n';
        } else {
            *out++ = c;
        }
    }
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

void EditorBox::keyPressEvent(QKeyEvent* event)
{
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

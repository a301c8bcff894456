// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ClickLabel.h"

#include "controls/Accessibility.h"
#include "controls/FocusFrame.h"
#include "controls/SystemColors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    accessibility::installFactory();
    // Without tracking, move events would arrive only while a mouse button is held, and mouseMoved
    // would miss plain hovering.
    setMouseTracking(true);
}

void ClickLabel::setBackColor(const QColor& color)
{
    // Read before m_backColor changes, since isOpen() is worked out from it. Only a real flip is
    // announced: setting the open colour twice sends one event.
    const bool wasOpen = isOpen();
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(color.isValid());
    if (m_toggle && wasOpen != isOpen() && QAccessible::isActive()) {
        QAccessible::State changed;
        // Marks which state changed, not its new value, so it is true for closing as well; the
        // reader then asks state() for the value.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QColor ClickLabel::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void ClickLabel::setForeColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void ClickLabel::setSingleBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void ClickLabel::setPicture(const QIcon& picture)
{
    m_picture = picture;
    update();
}

bool ClickLabel::isOpen() const
{
    return m_toggle && m_backColor == systemcolors::openToggle();
}

void ClickLabel::click()
{
    if (isEnabled())
        emit clicked();
}

// A label that takes the focus would make itself a whole rich-text document when it is
// polished or focused, to lay out and paint a caption that is plain text. Those two steps go
// past the label, so the caption keeps the plain label's drawing.
bool ClickLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
}

void ClickLabel::connectNotify(const QMetaMethod& signal)
{
    // Runs on each connection, but the focus policy is set on the first one only, so a policy the
    // owner chooses afterwards survives further connections.
    if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked) && !m_clickable) {
        m_clickable = true;
        // The keyboard's way in; a mouse click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }
    QLabel::connectNotify(signal);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain.
    // Ctrl+Enter is not plain and goes on to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (m_clickable && plain &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit mouseDown(event->button(), event->pos());
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button pressed and released inside the label; dragging off before
    // letting go cancels it. This is worked out before m_pressed is cleared.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Sent last, so no member is used after the slots have run. Qt delivers no mouse events to a
    // disabled widget, so isEnabled() isn't asked here.
    if (click)
        emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    // Painted in layers: the label first, the picture over it and the focus frame on top, where
    // the picture can't hide it.
    QLabel::paintEvent(event);
    if (!m_picture.isNull()) {
        QPainter painter(this);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        // The pixmap of the label's size in device pixels, taken from the best file there is.
        const QPixmap pixmap = m_picture.pixmap(size(), devicePixelRatioF(), mode);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect(), pixmap);
    }
    if (hasFocus())
        focusframe::paint(this, foreColor());
}

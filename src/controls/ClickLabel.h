// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label that behaves as a button: it reports clicks, presses and mouse moves, and its
// background colour is readable state (a toggle's open state *is* its red background).
//
// A label that somebody listens to for clicks is a button for the keyboard and for screen
// readers as well: Tab reaches it (a mouse click does not move the focus, as before), a dotted
// frame shows the focus, Space and Enter click it, and it is announced as a button; a toggle
// is announced as pressed while it is open.

#include <QColor>
#include <QIcon>
#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    void setSingleBorder(bool on);

    // A picture stretched over the whole label, drawn at the screen's pixel density (the
    // picture's @2x file is used where the screen has more than one pixel per point).
    void setPicture(const QIcon& picture);
    QIcon picture() const { return m_picture; }

    // The label keeps an open/closed state in its background (red = open).
    void setToggle(bool on) { m_toggle = on; }
    bool isToggle() const { return m_toggle; }
    bool isOpen() const;

    // Acts as a button: somebody reacts to its clicks.
    bool isClickable() const { return m_clickable; }
    // Clicks it as the mouse does, when it is enabled.
    void click();

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
    QIcon m_picture;
    bool m_pressed = false;
    bool m_toggle = false;
    bool m_clickable = false;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Acts on a pop-up menu opened with exec() inside an event the test sends, once the menu is
// actually up, and then closes it. It polls for the menu instead of waiting a fixed time,
// with no limit on how long the menu may take to come up under load; the menu it acted on is
// closed again on every turn while it is still shown, so exec() always returns. Lives as long
// as the event that opens the menu (a local around QTest::keyClick and the like).

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>

class MenuWatch
{
public:
    explicit MenuWatch(std::function<void(QMenu*)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(5);
    }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    // The menu acted on, or null when none came up.
    QMenu* menu() const { return m_menu; }

private:
    void poll()
    {
        if (!m_acted) {
            // Up and focused: the window system's word that it is shown has been taken in, so
            // it can't come in after the menu has closed and take the focus from the window.
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!open || !open->isVisible() || !open->windowHandle() ||
                QGuiApplication::focusWindow() != open->windowHandle())
                return;
            m_acted = true;
            m_menu = open;
            m_act(open);
        }
        if (m_menu && m_menu->isVisible())
            m_menu->close();
    }

    std::function<void(QMenu*)> m_act;
    QPointer<QMenu> m_menu;
    bool m_acted = false;
    QTimer m_timer;
};

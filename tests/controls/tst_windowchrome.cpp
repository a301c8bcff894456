// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "controls/WindowChrome.h"

#include <QTest>
#include <QWidget>

// Checks that taking the close button off a window changes nothing else about it. One test uses a
// shown window with Qt's default flags, the other a hidden tool window with flags of its own, and
// both read the flags back from the widget afterwards.
class TestWindowChrome : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowKeepsItsOtherButtons()
    {
        QWidget window;
        // Qt hides a widget when its window flags are set, so only a window shown beforehand can
        // prove that it is visible again at the end.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        windowchrome::removeCloseButton(&window);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.isVisible());
    }

    void customFlagsKept()
    {
        QWidget tool(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
        const Qt::WindowFlags before = tool.windowFlags();
        windowchrome::removeCloseButton(&tool);
        QCOMPARE(tool.windowFlags(), before & ~Qt::WindowCloseButtonHint);
        QVERIFY(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(tool.windowType(), Qt::Tool);
        QVERIFY(!tool.isVisible()); // a hidden window is not shown
        // A null window must be accepted; getting past this call is the whole check.
        windowchrome::removeCloseButton(nullptr);
    }
};

ORNAQUIL_TEST(TestWindowChrome)
#include "tst_windowchrome.moc"

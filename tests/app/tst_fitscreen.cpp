// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A window bigger than its screen: at scale factor 2 the offscreen screen (800 by 600 pixels)
// has 400 by 300 to offer, less than the main window's stored size. It opens smaller in
// proportion, wholly on the screen, with every control inside it.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "message/SendFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Before the application exists, which reads it once.
[[maybe_unused]] const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

} // namespace

class TestFitScreen : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowFits()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        Fixture fx;
        // Stored wider than the screen and placed towards its right edge.
        fx.writeIni(
            Fixture::readFile(fx.iniFile()) +
            "[PROGRAM_DONT_CHANGE]\r\nWIDTH=9705\r\nHEIGTH=7035\r\nLEFT=3000\r\nTOP=1005\r\n");
        MainView& w = fx.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = w.widget()->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // In proportion: the stored shape, within a pixel or two of rounding.
        QVERIFY(qAbs(double(frame.width()) / frame.height() - 9705.0 / 7035.0) < 0.02);
        // The send icon and everything else of the client area are inside the window.
        const QRect inside = w.widget()->rect();
        for (QWidget* control : w.widget()->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->isWindow())
                continue;
            const QRect r(control->mapTo(w.widget(), QPoint(0, 0)), control->size());
            QVERIFY2(inside.contains(r), qPrintable(control->objectName()));
        }
        QVERIFY(fx.window().Frame6->Image1->isVisible());
    }
};

ORNAQUIL_TEST(TestFitScreen)
#include "tst_fitscreen.moc"

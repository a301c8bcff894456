// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window opens over or beside its owner.

#include "TestRegistry.h"

#include "forms/Form.h"
#include "forms/Placement.h"
#include "forms/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

class Registry : public WindowRegistry
{
public:
    Registry() : WindowRegistry(QString()) {}
    void askForHostFolder() override {}
    void askForPersonal() override {}
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT
private slots:
    // A window wider or taller than its owner never opens with a part off the screen.
    // Places and sizes as fractions of the screen's available area.
    void centredOnItsOwnerWithinTheScreen_data()
    {
        QTest::addColumn<QRectF>("owner");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("centred");
        QTest::newRow("smaller, in the middle")
            << QRectF(0.25, 0.25, 0.5, 0.5) << QSizeF(0.25, 0.25) << true;
        // Centred on the owner's middle at 0.27, a width of 0.8 would start at -0.13, so the form
        // has to move right.
        QTest::newRow("wider, at the left edge")
            << QRectF(0.02, 0.2, 0.5, 0.5) << QSizeF(0.8, 0.3) << false;
        QTest::newRow("taller, at the top")
            << QRectF(0.3, 0.0, 0.4, 0.3) << QSizeF(0.2, 0.7) << false;
        QTest::newRow("at the bottom right")
            << QRectF(0.7, 0.7, 0.3, 0.3) << QSizeF(0.4, 0.4) << false;
    }
    void centredOnItsOwnerWithinTheScreen()
    {
        QFETCH(QRectF, owner);
        QFETCH(QSizeF, size);
        QFETCH(bool, centred);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The available area need not start at 0,0, since a taskbar or another screen can shift
        // it, so its corner is added to the scaled point.
        const auto scaled = [&](double x, double y) {
            return QPoint(area.left() + int(x * area.width()), area.top() + int(y * area.height()));
        };
        Registry registry;
        QWidget ownerWindow;
        ownerWindow.setGeometry(
            QRect(scaled(owner.x(), owner.y()),
                  QSize(int(owner.width() * area.width()), int(owner.height() * area.height()))));
        Form form(registry);
        const QSize formSize(int(size.width() * area.width()), int(size.height() * area.height()));
        form.resize(formSize);
        form.centerOn(&ownerWindow);
        const QRect placed(form.pos(), formSize);
        QVERIFY2(area.contains(placed),
                 qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        // A form pushed back from an edge cannot share its owner's centre, so only the row that
        // fits is compared. Odd and even widths halve differently, hence the one pixel.
        if (centred)
            QVERIFY(qAbs(placed.center().x() - ownerWindow.frameGeometry().center().x()) <= 1);
    }

    // Beside the owner where the screen has room on its right, else moved over it as far as
    // needed; always inside the screen. A screen of 1000 x 800 at (100, 0).
    void besideItsOwner_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("room on the right")
            << QRect(150, 50, 400, 300) << QSize(300, 200) << QPoint(550, 50);
        QTest::newRow("just fits") << QRect(100, 0, 600, 500) << QSize(400, 300) << QPoint(700, 0);
        // The owner ends at 900, and 900 + 400 passes the screen's right edge at 1100, so the left
        // side becomes 1100 - 400 = 700.
        QTest::newRow("over its right part")
            << QRect(300, 100, 600, 500) << QSize(400, 300) << QPoint(700, 100);
        QTest::newRow("owner filling the screen")
            << QRect(100, 0, 1000, 800) << QSize(400, 300) << QPoint(700, 0);
        // 700 + 200 passes the bottom at 800, so the top moves up to 600 while the left side stays
        // at the owner's right edge, 450.
        QTest::newRow("owner low on the screen")
            << QRect(150, 700, 300, 300) << QSize(300, 200) << QPoint(450, 600);
        QTest::newRow("owner partly off the left")
            << QRect(-500, -50, 400, 300) << QSize(300, 200) << QPoint(100, 0);
        // Aligning to the far edges would give 1100 - 1200 = -100 and 800 - 900 = -100. The near
        // edges win, so the form's top left corner stays on the screen.
        QTest::newRow("larger than the screen")
            << QRect(200, 100, 300, 300) << QSize(1200, 900) << QPoint(100, 0);
    }
    void besideItsOwner()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QCOMPARE(placement::besideOwner(owner, size, QRect(100, 0, 1000, 800)), at);
    }
};

ORNAQUIL_TEST(TestForm)
#include "tst_form.moc"

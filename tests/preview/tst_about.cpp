// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "TestRegistry.h"

#include "MainView.h"
#include "app/Defaults.h"
#include "controls/ClickLabel.h"
#include "platform/Twips.h"
#include "platform/modInifile.h"
#include "preview/frmAbout.h"
#include "preview/modAboutBugfix.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A mouse move without a button, delivered as the window system would (with propagation).
void moveOver(QWidget* widget)
{
    // The centre of the widget, given both in its own and in screen coordinates so that the two
    // describe the same point.
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The event is handled before this returns, so callers can check the result at once. A mouse
    // event the widget ignores goes on to its parent.
    QApplication::sendEvent(widget, &move);
}

// Underline and colour must both fit. A label that switched only one of them passes neither this
// check nor looksPlain.
bool looksLikeLink(const ClickLabel* label)
{
    return label->font().underline() && label->foreColor() == QColor(0, 0, 255);
}

bool looksPlain(const ClickLabel* label)
{
    return !label->font().underline() && label->foreColor() == QColor(0, 129, 0);
}

} // namespace

// Each test builds its own Fixture, opens the form through the menu command or ShowAbout, and then
// asks the fixture's forms whether it is loaded. Closing the form is checked the same way, so no
// test touches the form's widgets after it has closed.
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void place_data()
    {
        // Positions are in twips, not pixels.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("top-left corner") << 0 << 0;
        QTest::newRow("moved") << 2250 << 1650;
        QTest::newRow("far right") << 7500 << 300;
    }

    void place()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        Fixture fx;
        MainView& main = fx.start();
        main.show();
        // The main window has to be on screen before it is moved and its position is read.
        QVERIFY(QTest::qWaitForWindowExposed(main.widget()));
        main.moveOuter(left, top);

        main.command("mnuHelpAbout")->trigger();
        frmAbout* about = fx.forms().loaded<frmAbout>();
        QVERIFY(about);
        QVERIFY(!about->isHidden());
        QVERIFY(!about->isModal());
        // The offset is added to where the window really is, not to the requested left and top,
        // since a window manager may place it elsewhere. The sum is made in twips and converted
        // once: an outer left of 2250 gives 6250 twips, then pixels.
        QCOMPARE(about->x(), platform::pixelsFromTwips(main.outerLeft() + 4000));
        QCOMPARE(about->y(), platform::pixelsFromTwips(main.outerTop() + 1500));
        QVERIFY(about->Label1->text().contains(QStringLiteral("Ornaquil")));
        QCOMPARE(about->windowTitle(), QStringLiteral("About Ornaquil"));
        QCOMPARE(about->windowType(), Qt::Tool);
        // With none of these buttons in the title bar, the form is left through its Exit command
        // or by losing the focus.
        for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!about->windowFlags().testFlag(hint));

        // Each About command starts afresh.
        about->mnuExit->trigger();
        QVERIFY(!fx.forms().isLoaded<frmAbout>());
        modAboutBugfix::ShowAbout(fx.forms());
        QVERIFY(fx.forms().isLoaded<frmAbout>());
    }

    void address_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no key: the author's address")
            << QByteArray("[PATH]\r\nZENDREL=C:\\Zendrel\r\n") << frmAbout::authorEmail();
        // The stored value has blanks around it and stands in quotes; the label must show it
        // without either.
        QTest::newRow("stored address")
            << QByteArray("[PROGRAM_DONT_CHANGE]\r\nEMAIL=  \"sysop@db0xyz.example\"  \r\n")
            << QStringLiteral("sysop@db0xyz.example");
    }

    void address()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, shown);
        Fixture fx;
        fx.writeIni(ini);
        fx.start();
        modAboutBugfix::ShowAbout(fx.forms());
        frmAbout& about = fx.forms().frmAbout();
        QCOMPARE(about.Label2->text(), shown);
        // Label1 is blue from the start, so colour alone does not mark a link under the mouse.
        QCOMPARE(about.Label1->foreColor(), QColor(0, 0, 255));
        QVERIFY(looksPlain(about.Label2));

        // The link always reaches the author, whatever the label shows.
        QTest::mouseClick(about.Label2, Qt::LeftButton);
        // The whole list is compared, so one click must open exactly one address.
        QCOMPARE(fx.fake().opened, QStringList{QStringLiteral("mailto:") + frmAbout::authorEmail() +
                                               QStringLiteral("?Subject=Ornaquil")});

        // Exit writes the shown address back even though nobody changed it.
        about.mnuExit->trigger();
        QVERIFY(!fx.forms().isLoaded<frmAbout>());
        // In the row without a key the file has no such section at first, so Exit has to add it
        // with the address shown.
        QCOMPARE(modInifile::ReadIni(QStringLiteral("PROGRAM_DONT_CHANGE"), QStringLiteral("EMAIL"),
                                     fx.iniFile()),
                 shown);
        // Looks at the raw bytes too: the address must follow the equals sign directly. The line
        // as first stored had blanks and a quote there, so it can't satisfy this unchanged.
        QVERIFY(Fixture::readFile(fx.iniFile()).contains(QByteArray("EMAIL=" + shown.toLatin1())));
    }

    void hover()
    {
        Fixture fx;
        fx.start();
        modAboutBugfix::ShowAbout(fx.forms());
        frmAbout& about = fx.forms().frmAbout();
        // The tip has a blank after the colon, unlike the link that a click opens.
        const QString tip = QStringLiteral("mailto: ") + about.Label2->text();

        moveOver(about.Label2);
        QVERIFY(looksLikeLink(about.Label2));
        QCOMPARE(about.Label2->toolTip(), tip);

        // Covers other labels, the client area and the form itself. No leave event is sent, so a
        // move arriving elsewhere must be enough to reset the link.
        for (QWidget* elsewhere :
             {static_cast<QWidget*>(about.Label1), static_cast<QWidget*>(about.Label3),
              about.client, static_cast<QWidget*>(&about)}) {
            // Hovering again in each round makes sure the plain look comes from this move away and
            // not from an earlier one.
            moveOver(about.Label2);
            QVERIFY(looksLikeLink(about.Label2));
            moveOver(elsewhere);
            QVERIFY2(looksPlain(about.Label2), qPrintable(elsewhere->objectName()));
            // Only the look is reset; the tip stays on the label.
            QCOMPARE(about.Label2->toolTip(), tip);
        }
        // Nothing but Exit writes the settings.
        QVERIFY(!Fixture::readFile(fx.iniFile()).contains("EMAIL"));
    }

    void losingTheFocusCloses()
    {
        Fixture fx;
        fx.start();
        modAboutBugfix::ShowAbout(fx.forms());
        frmAbout& about = fx.forms().frmAbout();
        // Sent straight to the form, so the test does not depend on a window manager moving the
        // focus.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&about, &deactivate);
        QVERIFY(!fx.forms().isLoaded<frmAbout>());
        // Closing this way skips the write that Exit does, so the file gains no EMAIL key.
        QVERIFY(!Fixture::readFile(fx.iniFile()).contains("EMAIL"));
    }
};

ORNAQUIL_TEST(TestAbout)
#include "tst_about.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command by keyboard alone: each control that takes clicks is reached with Tab and acts
// on Space and Enter; the colour bars move with the arrow and page keys; the address book is
// walked with the arrows; Escape cancels; the Menu key and Shift+F10 open the right-click
// menus.

#include "EveryWindow.h"
#include "Fixture.h"
#include "MainView.h"
#include "MenuWatch.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "editor/frmHTMLtags.h"
#include "message/SendFrame.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"
#include "preview/frmSaveFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Whether a click happened: the control's own click signal, which every handler hangs on.
std::unique_ptr<QSignalSpy> clickSpy(QWidget* control)
{
    if (auto* label = qobject_cast<ClickLabel*>(control))
        return std::make_unique<QSignalSpy>(label, &ClickLabel::clicked);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    return nullptr;
}

// A control by its object name, or a button of a message box by its caption.
QWidget* controlNamed(QWidget* window, const QString& name)
{
    if (auto* named = window->findChild<QWidget*>(name))
        return named;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().remove(u'&') == name)
            return button;
    }
    return nullptr;
}

// Presses the key, runs check while the menu it opens is up, then closes the menu.
QMenu* menuOpenedBy(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const std::function<void(QMenu*)>& check)
{
    MenuWatch watch(check);
    QTest::keyClick(target, key, modifiers);
    return watch.menu();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Every control that reacts to a click, window by window.
    void clickControls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        const QList<std::pair<const char*, QStringList>> table = {
            {"frmOrnaquil",
             {"imgImage", "Option1", "Option4", "Option7", "lblMixer", "lblBackcolor", "lblC",
              "lblB", "lblI", "lblU", "lblP", "Label1", "Image1", "lblMeter"}},
            {"frmOrnaquil sounds", {"Image2", "Image3"}},
            {"frmPath2Zendrel", {"Check1", "Check2"}},
            {"frmPersonal", {"cmdOK", "cmdCancel"}},
            {"frmWritemessage", {"cmdOK", "cmdCancel"}},
            {"frmFontstyles", {"Label1", "Label2", "Label3", "Label4", "Label5"}},
            {"frmOpenFile", {"Check1"}},
            {"frmSaveFile", {"Check1", "Check2"}},
            {"frmAbout", {"Label2"}},
            {"frmColorpicker", {"lblColor"}},
            {"frmTables",
             {"Label1", "Label3", "Label10", "Check2", "Check1", "cmdOK", "cmdCancel"}},
            {"frmScrollingtext", {"lblBGcolor", "lblForecolor", "cmdOK", "cmdCancel"}},
            {"frmOutbox", {"cmdWithdraw", "cmdClose"}},
            {"draft question", {"Yes", "No"}},
            {"reference question", {"Queue anyway", "Back to the editor"}},
            {"sender question", {"Queue anyway", "Set my address"}},
            {"meter details", {"OK"}},
        };
        for (const auto& [window, controls] : table) {
            for (const QString& control : controls) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(window), control)))
                    << QString::fromLatin1(window) << control;
            }
        }
    }
    void clickControls()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        if (window.startsWith(QLatin1String("frmOrnaquil")) &&
            QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("Tab moves the focus only in the active window, and Qt's minimal platform (the "
                  "Windows tests') activates no window");
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            Fixture fx;
            QWidget* shown = everywindow::open(fx, window);
            if (window.startsWith(QLatin1String("frmOrnaquil")))
                fx.main().insertAtCaret(QStringLiteral("x")); // the send icon takes clicks
            if (window.startsWith(QLatin1String("frmOrnaquil")))
                fx.window().Frame6->recountNow(); // the meter shows its figure
            QWidget* target = controlNamed(shown, control);
            QVERIFY(target);
            QVERIFY2(everywindow::tabTo(shown, target), "not reached with Tab");
            const std::unique_ptr<QSignalSpy> clicks = clickSpy(target);
            QVERIFY(clicks);
            // The save dialog's buttons end the program; here they only report it, so the
            // tests after this one still run their event loops.
            std::unique_ptr<QSignalSpy> ended;
            if (auto* save = qobject_cast<frmSaveFile*>(shown)) {
                QObject::disconnect(save, &frmSaveFile::finished, nullptr, nullptr);
                ended = std::make_unique<QSignalSpy>(save, &frmSaveFile::finished);
            }
            QTest::keyClick(target, key);
            QCOMPARE(clicks->count(), 1);
            if (ended)
                QCOMPARE(ended->count(), 1);
        }
    }

    // Tab goes as the window reads, from one control straight to the next.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("send icon, meter, editor")
            << QStringLiteral("frmOrnaquil") << QStringList{"Image1", "lblMeter", "txtSendMessage"};
        QTest::newRow("outbox") << QStringLiteral("frmOutbox")
                                << QStringList{"lstOutbox", "cmdWithdraw", "cmdClose"};
    }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        Fixture fx;
        QWidget* shown = everywindow::open(fx, window);
        if (window == QLatin1String("frmOrnaquil")) {
            fx.main().insertAtCaret(QStringLiteral("x"));
            fx.window().Frame6->recountNow();
        }
        QVERIFY(everywindow::tabTo(shown, controlNamed(shown, controls.first())));
        for (const QString& next : controls.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlNamed(shown, next));
        }
    }

    // The label-buttons run their handlers: the same tags and states as clicks.
    void labelButtonHandlers()
    {
        Fixture fx;
        everywindow::open(fx, QStringLiteral("frmOrnaquil"));
        MainView& w = fx.main();
        QVERIFY(everywindow::tabTo(w.widget(), w.lblB));
        QTest::keyClick(w.lblB, Qt::Key_Space);
        QCOMPARE(w.lblB->toolTip(), QStringLiteral("End Bold"));
        // The handler hands the focus to the message, as after a click.
        QCOMPARE(QApplication::focusWidget(), w.txtSendMessage);
        QVERIFY(everywindow::tabTo(w.widget(), w.lblB));
        QTest::keyClick(w.lblB, Qt::Key_Enter);
        QCOMPARE(w.editorText(), QStringLiteral("<B></B>"));
        QCOMPARE(w.lblB->toolTip(), QStringLiteral("Bold"));
    }

    // The bars move with the keys and the swatches follow.
    void colourBars_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("change");
        QTest::newRow("Down") << int(Qt::Key_Down) << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << -1;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 5;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -5;
    }
    void colourBars()
    {
        QFETCH(int, key);
        QFETCH(int, change);
        Fixture fx;
        everywindow::open(fx, QStringLiteral("frmOrnaquil"));
        MainView& w = fx.main();
        for (QScrollBar* bar : w.vslKleur) {
            QVERIFY(everywindow::tabTo(w.widget(), bar));
            const int before = bar->value();
            QTest::keyClick(bar, Qt::Key(key));
            QCOMPARE(bar->value(), before + change);
        }
        QCOMPARE(w.lblMixer->backColor(), QColor(235 + change, 235 + change, 235 + change));
    }

    // Arrows walk the address book without taking an entry; Enter takes it as a click does.
    void addressBook()
    {
        Fixture fx;
        auto* dialog = qobject_cast<frmWritemessage*>(
            everywindow::open(fx, QStringLiteral("frmWritemessage")));
        QVERIFY(dialog);
        QVERIFY(everywindow::tabTo(dialog, dialog->liAddress));
        QTest::keyClick(dialog->liAddress, Qt::Key_Home);
        QTest::keyClick(dialog->liAddress, Qt::Key_Down);
        QCOMPARE(dialog->txtCall->text(), QString());
        QTest::keyClick(dialog->liAddress, Qt::Key_Return);
        const QString entry = QStringLiteral("G4XYZ  Peter Smith               GB7ABC.#23.GBR.EU");
        QCOMPARE(dialog->txtType->text(), QStringLiteral("P"));
        QCOMPARE(dialog->txtCall->text(), entry.left(6));
        QCOMPARE(dialog->txtAt->text(), entry.right(30));
        QCOMPARE(dialog->txtName->text(), entry.mid(7));
    }

    // Escape is Cancel where a window has one, and closes the windows one gets out of.
    void escape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stays");
        QTest::newRow("host folder") << QStringLiteral("frmPath2Zendrel") << false;
        QTest::newRow("personal") << QStringLiteral("frmPersonal") << false;
        QTest::newRow("header") << QStringLiteral("frmWritemessage") << false;
        QTest::newRow("font styles") << QStringLiteral("frmFontstyles") << false;
        QTest::newRow("tag list") << QStringLiteral("frmHTMLtags") << false;
        QTest::newRow("open file") << QStringLiteral("frmOpenFile") << false;
        QTest::newRow("About") << QStringLiteral("frmAbout") << false;
        QTest::newRow("picker") << QStringLiteral("frmColorpicker") << false;
        QTest::newRow("tables") << QStringLiteral("frmTables") << false;
        QTest::newRow("marquee") << QStringLiteral("frmScrollingtext") << false;
        QTest::newRow("outbox") << QStringLiteral("frmOutbox") << false;
        QTest::newRow("live preview") << QStringLiteral("frmLivePreview") << false;
        QTest::newRow("draft question") << QStringLiteral("draft question") << false;
        QTest::newRow("reference question") << QStringLiteral("reference question") << false;
        QTest::newRow("sender question") << QStringLiteral("sender question") << false;
        QTest::newRow("meter details") << QStringLiteral("meter details") << false;
        // Its Cancel throws the unsaved message away: a key never does that.
        QTest::newRow("save message") << QStringLiteral("frmSaveFile") << true;
    }
    void escape()
    {
        QFETCH(QString, window);
        QFETCH(bool, stays);
        Fixture fx;
        QWidget* shown = everywindow::open(fx, window);
        QPointer<QWidget> guard(shown);
        // In the tag list the focus is in its dropped-down list.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool open = guard && guard->isVisible();
        QCOMPARE(open, stays);
        if (window == QLatin1String("frmWritemessage"))
            QVERIFY(!fx.main().editorVisible()); // Cancel's own steps ran
        // A question takes its second answer: the draft is kept aside, the message not queued.
        if (auto* box = qobject_cast<QMessageBox*>(guard.data()); box && box->escapeButton())
            QCOMPARE(box->clickedButton(), box->escapeButton());
        if (stays)
            QVERIFY(!fx.main().programEnded());
    }

    // The Menu key and Shift+F10 in the message open its menu at the caret, and a command
    // chosen there runs; on the frame they open the frame's menu over it.
    void menus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menus()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture fx;
        everywindow::open(fx, QStringLiteral("frmOrnaquil"));
        MainView& w = fx.main();
        w.insertAtCaret(QStringLiteral("Hello\r\nthere"));
        QCOMPARE(QApplication::focusWidget(), w.txtSendMessage);
        const QPoint caret = w.txtSendMessage->caretMenuPosition();
        QMenu* menu = menuOpenedBy(w.txtSendMessage, Qt::Key(key), Qt::KeyboardModifiers(modifiers),
                                   [&](QMenu* m) { QCOMPARE(m->pos(), caret); });
        QCOMPARE(menu, w.menu("mnuPopup"));
        // Down to the first command and Enter runs it: Copy with no selection changes nothing,
        // Cut likewise; the date stamp is the third.
        menuOpenedBy(w.txtSendMessage, Qt::Key(key), Qt::KeyboardModifiers(modifiers),
                     [](QMenu* popup) {
                         for (int i = 0; i < 3; ++i)
                             QTest::keyClick(popup, Qt::Key_Down);
                         QTest::keyClick(popup, Qt::Key_Return);
                     });
        QVERIFY(w.editorText().contains(QStringLiteral("Message timed: ")));
        QCOMPARE(QApplication::focusWidget(), w.txtSendMessage);

        // While a message is written the editor is the frame's one Tab stop.
        QCOMPARE(w.Frame5->focusPolicy(), Qt::NoFocus);
        // Without one, the frame is reached with Tab, and its menu opens over it and starts a
        // message.
        fx.forms().frmWritemessage().cmdCancel_Click();
        QVERIFY(w.txtSendMessage->isHidden());
        QVERIFY(everywindow::tabTo(w.widget(), w.Frame5));
        const QRect frame(w.Frame5->mapToGlobal(QPoint(0, 0)), w.Frame5->size());
        menu = menuOpenedBy(w.Frame5, Qt::Key(key), Qt::KeyboardModifiers(modifiers),
                            [&](QMenu* m) { QVERIFY(frame.contains(m->pos())); });
        QCOMPARE(menu, w.menu("mnuPopUp1"));
    }
};

ORNAQUIL_TEST(TestKeyboard)
#include "tst_keyboard.moc"

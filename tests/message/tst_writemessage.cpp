// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The message header dialog: its type rules, the topic box, the address book, OK and Cancel,
// and the main window's states around it.

#include "TestRegistry.h"

#include "Fixture.h"

#include "MainView.h"
#include "app/frmPath2Zendrel.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "forms/Settings.h"
#include "message/frmWritemessage.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the dialog the way the program does, through the main window. The reference holds until
// the dialog is unloaded, which Cancel does, so tests that cancel must call this again.
frmWritemessage& openDialog(Fixture& fx)
{
    fx.main().editMessage();
    return fx.forms().frmWritemessage();
}

// The entries in the order shown, so a comparison checks sorting as well as content.
QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

QStringList items(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

class TestWritemessage : public QObject
{
    Q_OBJECT
private slots:
    // Opening the dialog sets the main window's state too: the editor is hidden and sending is
    // disabled until the header is accepted or cancelled.
    void opening()
    {
        Fixture fx;
        MainView& main = fx.main();
        main.Label3->show(); // as after an earlier message
        frmWritemessage& dialog = openDialog(fx);

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Write a message"));
        QVERIFY(main.Label3->isHidden());
        QVERIFY(!main.command("mnuSendMessage")->isEnabled());
        QVERIFY(main.txtSendMessage->isHidden());
        // The designed header, and the address book as read, sorted without regard to case.
        QCOMPARE(dialog.txtType->text(), QStringLiteral("P"));
        QVERIFY(!dialog.txtCall->isHidden());
        QVERIFY(dialog.cboTo->isHidden());
        // The fixture's address book. The lines are shown whole, columns and blanks included,
        // since a click later cuts them by position.
        QCOMPARE(items(dialog.liAddress),
                 (QStringList{"DL1ABC Hans Mueller              DB0XYZ.#BAY.DEU.EU",
                              "G4XYZ  Peter Smith               GB7ABC.#23.GBR.EU"}));
        QCOMPARE(dialog.hostFolder(), fx.hostFolder());
    }

    void addressBookAsWritten()
    {
        // Lines sorted without regard to case, empty lines and LF-only lines included, binary
        // bytes and a very long line taken as they are.
        Fixture fx;
        // More than a mebibyte in one line, with a callsign at its start and a mailbox address at
        // its end, so the cuts at both ends can be checked.
        const QByteArray longLine = "PA0LNG x" + QByteArray(1 << 20, 'n') + "PI8LNG.#ZH.NLD.EU";
        // The explicit length of 11 is needed because of the zero byte, which would otherwise end
        // the string after ON4.
        Fixture::writeFile(fx.hostFile(QStringLiteral("Address.txt")),
                           "g4xyz  Peter\r\nDL1ABC Hans\n" +
                               QByteArray("ON4\x00\x01\xff\x80\r\n\r\n", 11) + longLine);
        frmWritemessage& dialog = openDialog(fx);
        // The empty line sorts first, and g4xyz stands between DL1ABC and ON4 despite its lower
        // case. Byte 0x80 reads as the euro sign, as in code page 1252, and 0xff as U+00FF.
        QCOMPARE(items(dialog.liAddress), (QStringList{QString(), "DL1ABC Hans", "g4xyz  Peter",
                                                       QStringLiteral("ON4") + QChar(0) + QChar(1) +
                                                           QChar(0xff) + QChar(0x20ac),
                                                       QString::fromLatin1(longLine)}));
        // Row 4 is the long line, last in the sorted list.
        dialog.liAddress->setCurrentRow(4);
        dialog.liAddress_Click();
        QCOMPARE(dialog.txtCall->text(), QStringLiteral("PA0LNG"));
        // At takes the last 30 characters, in upper case: 13 of the filler and the 17 of the
        // address.
        QCOMPARE(dialog.txtAt->text(), QStringLiteral("NNNNNNNNNNNNNPI8LNG.#ZH.NLD.EU"));
        QVERIFY(dialog.txtName->text().startsWith(QStringLiteral("xnnn")));
    }

    void addressBookChangedBetweenOpenings()
    {
        // The book is kept between openings only while the file stays as it was: a book
        // rewritten with the same size, and then a missing one, are both seen at the next opening.
        Fixture fx;
        const QString book = fx.hostFile(QStringLiteral("Address.txt"));
        Fixture::writeFile(book, "DL1ABC Hans\r\nG4XYZ  Peter\r\n");
        // Cancel unloads the dialog, so the next opening builds a new one and whatever is kept of
        // the book has to outlive it.
        openDialog(fx).cmdCancel->click();
        openDialog(fx).cmdCancel->click(); // the kept copy
        Fixture::writeFile(book, "ON4AAA Luc\r\nDL1ABC Hans\r\n");
        QFile file(book);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the file's time a minute ahead, so it differs from the first writing even where
        // the file system's time stamps are coarse or both writings fall within one tick. The file
        // must be open for this, and ReadWrite leaves its content alone.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
        // Closed before the dialog reads it, so that the new time is in force.
        file.close();
        frmWritemessage& dialog = openDialog(fx);
        QCOMPARE(items(dialog.liAddress), (QStringList{"DL1ABC Hans", "ON4AAA Luc"}));
        dialog.cmdCancel->click();
        QVERIFY(QFile::remove(book));
        // The kept copy must not stand in for a file that is gone: the list is empty and the path
        // dialog opens.
        QCOMPARE(openDialog(fx).liAddress->count(), 0);
        QVERIFY(fx.forms().frmPath2Zendrel().isVisible());
    }

    // A missing book doesn't stop the message: the dialog opens with an empty list, and the path
    // dialog comes up beside it.
    void missingAddressBook()
    {
        Fixture fx;
        QVERIFY(QFile::remove(fx.hostFile(QStringLiteral("Address.txt"))));
        frmWritemessage& dialog = openDialog(fx);
        QVERIFY(dialog.isVisible());
        QVERIFY(fx.forms().frmPath2Zendrel().isVisible());
        QCOMPARE(dialog.liAddress->count(), 0);
        // The To place shows the topic box as designed while the type reads P.
        QCOMPARE(dialog.txtType->text(), QStringLiteral("P"));
        QVERIFY(!dialog.cboTo->isHidden());
        QVERIFY(dialog.txtCall->isHidden());
    }

    // The rows fix three rules. B shows the topic box and empties the title, P shows the personal
    // fields, and another letter or an emptied field leaves shown what was there. Small letters
    // count as capitals.
    void typeRules_data()
    {
        QTest::addColumn<QString>("before"); // the type the field holds
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("personalShown"); // Name, its label and the callsign box
        QTest::addColumn<bool>("topicShown");
        QTest::addColumn<QString>("title");
        QTest::newRow("b") << "P"
                           << "b"
                           << "B" << false << true << "";
        QTest::newRow("B") << "P"
                           << "B"
                           << "B" << false << true << "";
        // The way back from B: the personal fields return and the title is kept, as only B empties
        // it.
        QTest::newRow("p after B") << "B"
                                   << "p"
                                   << "P" << true << false << "Hello";
        QTest::newRow("x after P") << "P"
                                   << "x"
                                   << "X" << true << false << "Hello";
        // The same X as in the row before gives the opposite layout, because what is shown depends
        // on the type before it.
        QTest::newRow("x after B") << "B"
                                   << "x"
                                   << "X" << false << true << "Hello";
        QTest::newRow("backspace") << "P"
                                   << "\b"
                                   << "" << true << false << "Hello";
    }
    void typeRules()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(bool, personalShown);
        QFETCH(bool, topicShown);
        QFETCH(QString, title);

        Fixture fx;
        frmWritemessage& dialog = openDialog(fx);
        // The starting type is set before the fields are filled, since a change of type empties
        // some of them.
        if (before == u'B')
            QTest::keyClicks(dialog.txtType, QStringLiteral("b"));
        dialog.txtCall->setText(QStringLiteral("dl1abc"));
        dialog.cboTo->setEditText(QStringLiteral("ALL"));
        dialog.txtAt->setText(QStringLiteral("db0xyz"));
        dialog.txtName->setText(QStringLiteral("Hans"));
        dialog.txtTitle->setText(QStringLiteral("Hello"));
        // Puts the focus somewhere else first, so that finding it in the callsign box later can be
        // credited to the new type.
        dialog.txtTitle->setFocus();

        if (typed == u'\b')
            QTest::keyClick(dialog.txtType, Qt::Key_Backspace);
        else
            QTest::keyClicks(dialog.txtType, typed); // the new character replaces the old

        QCOMPARE(dialog.txtType->text(), type);
        // Callsign, topic and At are emptied by any change of type, while the name stays even
        // where it is hidden.
        QCOMPARE(dialog.txtCall->text(), QString());
        QCOMPARE(dialog.cboTo->currentText(), QString());
        QCOMPARE(dialog.txtAt->text(), QString());
        QCOMPARE(dialog.txtTitle->text(), title);
        QCOMPARE(dialog.txtName->text(), QStringLiteral("Hans"));
        QCOMPARE(!dialog.txtName->isHidden(), personalShown);
        QCOMPARE(!dialog.lblName->isHidden(), personalShown);
        QCOMPARE(!dialog.txtCall->isHidden(), personalShown);
        QCOMPARE(!dialog.cboTo->isHidden(), topicShown);
        // Only P moves the focus to the callsign box. For other types it must not go there, even
        // when that box is shown.
        if (type == u'P')
            QCOMPARE(dialog.focusWidget(), dialog.txtCall);
        else
            QVERIFY(dialog.focusWidget() != dialog.txtCall);
    }

    void upperCase()
    {
        Fixture fx;
        frmWritemessage& dialog = openDialog(fx);
        // Key by key, because the upper-casing has to happen on typing and must leave the caret
        // where the next letter belongs.
        QTest::keyClicks(dialog.txtCall, QStringLiteral("dl1abc"));
        QTest::keyClicks(dialog.txtAt, QStringLiteral("db0xyz.#bay"));
        QCOMPARE(dialog.txtCall->text(), QStringLiteral("DL1ABC"));
        QCOMPARE(dialog.txtAt->text(), QStringLiteral("DB0XYZ.#BAY"));
        // All 11 characters of DB0XYZ.#BAY lie before the caret.
        QCOMPARE(dialog.txtAt->cursorPosition(), 11);
        // Typed at the start, the letter is upper-cased and the caret goes to the end.
        dialog.txtCall->setCursorPosition(0);
        QTest::keyClicks(dialog.txtCall, QStringLiteral("x"));
        QCOMPARE(dialog.txtCall->text(), QStringLiteral("XDL1ABC"));
        QCOMPARE(dialog.txtCall->cursorPosition(), 7);
        // Name and title stay as typed; At and title have their limits.
        QTest::keyClicks(dialog.txtName, QStringLiteral("hans"));
        // 30 letters are typed and the title keeps 26.
        QTest::keyClicks(dialog.txtTitle, QString(30, u'a'));
        QCOMPARE(dialog.txtName->text(), QStringLiteral("hans"));
        QCOMPARE(dialog.txtTitle->text(), QString(26, u'a'));
        // At already holds 11 characters, so 49 of the 60 typed now fit.
        QTest::keyClicks(dialog.txtAt, QString(60, u'a'));
        QCOMPARE(dialog.txtAt->text().size(), 60);
    }

    void topicBox()
    {
        Fixture fx;
        Fixture::writeFile(fx.hostFile(QStringLiteral("Bulls/topics.txt")),
                           "SALE\r\nINTERNATIONAL\r\nall\r\n");
        frmWritemessage& dialog = openDialog(fx);
        // The topic box is shown only for a bulletin.
        QTest::keyClicks(dialog.txtType, QStringLiteral("b"));
        dialog.txtName->setText(QStringLiteral("Hans"));
        dialog.txtAt->setText(QStringLiteral("EU"));
        // Called directly, so the test needs no active window. topicBoxGetsFocus() covers the real
        // focus change.
        dialog.cboTo_GotFocus();
        // Sorted without regard to case; a plain comparison would put "all" last.
        QCOMPARE(items(dialog.cboTo), (QStringList{"all", "INTERNATIONAL", "SALE"}));
        QCOMPARE(dialog.cboTo->currentText(), QString());
        // A visit to the box starts the addressing afresh: name and At are emptied along with the
        // topic.
        QCOMPARE(dialog.txtName->text(), QString());
        QCOMPARE(dialog.txtAt->text(), QString());

        // Seven characters typed: six kept, upper case, one beep.
        QTest::keyClicks(dialog.cboTo, QStringLiteral("packets"));
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("PACKET"));
        QCOMPARE(dialog.cboTo->lineEdit()->cursorPosition(), 6);
        QCOMPARE(fx.fake().beeps, 1);

        // A topic chosen from the list is taken whole, as listed.
        dialog.cboTo->setCurrentIndex(1);
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("INTERNATIONAL"));
        dialog.cboTo->setCurrentIndex(0);
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("all"));
        QCOMPARE(fx.fake().beeps, 1);

        // Every visit reads the list anew, from the host folder in force: a host folder chosen
        // while the dialog is open brings its own topics.
        QTemporaryDir other;
        Fixture::writeFile(other.filePath(QStringLiteral("Bulls/topics.txt")), "NEWS\n");
        fx.forms().settings().setHostFolder(other.path());
        QCOMPARE(dialog.hostFolder(), other.path());
        dialog.cboTo_GotFocus();
        QCOMPARE(items(dialog.cboTo), QStringList{"NEWS"});
        QCOMPARE(dialog.cboTo->currentText(), QString());
        // So far a topic list was found on every visit, so there was no reason to ask for the
        // path.
        QVERIFY(!fx.forms().isLoaded<frmPath2Zendrel>());

        QVERIFY(QFile::remove(other.filePath(QStringLiteral("Bulls/topics.txt"))));
        dialog.cboTo_GotFocus();
        // The entries of the visit before must be gone as well, not only the file.
        QCOMPARE(dialog.cboTo->count(), 0);
        QVERIFY(fx.forms().frmPath2Zendrel().isVisible());
    }

    void topicBoxGetsFocus()
    {
        // Entering the box by the keyboard or the mouse is a visit; its own list is not.
        Fixture fx;
        frmWritemessage& dialog = openDialog(fx);
        QTest::keyClicks(dialog.txtType, QStringLiteral("b"));
        dialog.activateWindow();
        // Focus events need an active window, which some platforms don't grant to a test.
        if (!QTest::qWaitForWindowActive(&dialog))
            QSKIP("the window can't be activated here");
        // The focus has to leave the box first; otherwise setting it there would be no change and
        // no visit.
        dialog.txtAt->setFocus();
        dialog.txtAt->setText(QStringLiteral("EU"));
        dialog.cboTo->setFocus(Qt::TabFocusReason);
        QCOMPARE(items(dialog.cboTo), (QStringList{"ALL", "PACKET", "SALE"}));
        // The emptied At is the sign that the visit was noticed.
        QCOMPARE(dialog.txtAt->text(), QString());
        // The start of a listed topic, typed, stays as typed: never completed from the list.
        QTest::keyClicks(dialog.cboTo, QStringLiteral("sa"));
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("SA"));
        QTest::keyClicks(dialog.cboTo, QStringLiteral("l"));
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("SAL"));
        dialog.cboTo->setEditText(QStringLiteral("SALE"));
        dialog.txtAt->setFocus();
        dialog.txtAt->setText(QStringLiteral("EU"));
        // The reason given when the box's own list closes. It isn't a visit, so At and the chosen
        // topic must survive; otherwise each choice from the list would be wiped at once.
        dialog.cboTo->setFocus(Qt::PopupFocusReason);
        QCOMPARE(dialog.txtAt->text(), QStringLiteral("EU"));
        QCOMPARE(dialog.cboTo->currentText(), QStringLiteral("SALE"));
    }

    // A line is cut by position: the callsign is its first 6 characters, the name runs from the
    // 8th to the end, and At is the last 30. Callsign and At are put in upper case, the name stays
    // as written.
    void addressBookClick_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("at");
        // The name box gets the rest of the line with the address in it. At gets 12 blanks and
        // then the 18 characters of the address.
        QTest::newRow("full line")
            << QByteArray("dl1abc Hans Mueller              db0xyz.#bay.deu.eu") << "DL1ABC"
            << "Hans Mueller              db0xyz.#bay.deu.eu"
            << "            DB0XYZ.#BAY.DEU.EU";
        // With three characters, both cuts take the whole line and nothing is left for the name.
        QTest::newRow("shorter than 6") << QByteArray("g4x") << "G4X"
                                        << ""
                                        << "G4X";
        // The callsign keeps the blank at its 6th place. The 7th character belongs to neither
        // callsign nor name.
        QTest::newRow("7 characters") << QByteArray("g4xyz x") << "G4XYZ "
                                      << ""
                                      << "G4XYZ X";
        // One character more and the name begins: "y" is the 8th.
        QTest::newRow("8 characters") << QByteArray("g4xyz xy") << "G4XYZ "
                                      << "y"
                                      << "G4XYZ XY";
    }
    void addressBookClick()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, at);

        Fixture fx;
        Fixture::writeFile(fx.hostFile(QStringLiteral("Address.txt")), line + "\r\n");
        frmWritemessage& dialog = openDialog(fx);
        // The dialog starts as a bulletin with a topic, so the click has to bring back P and the
        // personal fields and empty the topic.
        QTest::keyClicks(dialog.txtType, QStringLiteral("b"));
        dialog.cboTo->setEditText(QStringLiteral("ALL"));
        dialog.txtTitle->setText(QStringLiteral("Hello"));
        QListWidget* list = dialog.liAddress;
        QCOMPARE(list->count(), 1);
        // A real click in the middle of the row. It goes to the viewport because that is the
        // widget that receives a list's mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());

        QCOMPARE(dialog.txtType->text(), QStringLiteral("P"));
        QCOMPARE(dialog.txtCall->text(), call);
        QCOMPARE(dialog.txtName->text(), name);
        QCOMPARE(dialog.txtName->cursorPosition(), 0); // the narrow box shows the name's start
        QCOMPARE(dialog.txtAt->text(), at);
        QCOMPARE(dialog.cboTo->currentText(), QString());
        QVERIFY(!dialog.txtCall->isHidden());
        QVERIFY(dialog.cboTo->isHidden());
        QVERIFY(!dialog.txtName->isHidden());
        // The title is kept, as the click changes the addressee and not the message.
        QCOMPARE(dialog.txtTitle->text(), QStringLiteral("Hello"));
    }

    // OK refuses an empty title. The dialog stays open with its fields, the focus goes to the
    // title, and the main window doesn't move on to writing.
    void okWithoutTitle()
    {
        Fixture fx;
        MainView& main = fx.main();
        frmWritemessage& dialog = openDialog(fx);
        dialog.txtCall->setText(QStringLiteral("DL1ABC"));
        dialog.cmdOK->click();
        // The text is compared exactly, with its leading blank, and there must be just one box.
        QCOMPARE(fx.fake().messageBoxes, QStringList{" Title can't be empty!!"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), dialog.txtTitle);
        QCOMPARE(dialog.txtCall->text(), QStringLiteral("DL1ABC"));
        QVERIFY(main.txtSendMessage->isHidden());
        QVERIFY(!main.command("mnuSendMessage")->isEnabled());
        QVERIFY(!main.command("mnuMessageEdit")->isEnabled());
    }

    void okAndShownAgain()
    {
        Fixture fx;
        MainView& main = fx.main();
        fx.beginMessage(QStringLiteral("Hello"));
        // Asks for the dialog without creating it: after OK it is hidden but still loaded, which
        // keeps its fields for the next showing.
        frmWritemessage* dialog = fx.forms().loaded<frmWritemessage>();
        QVERIFY(dialog);
        QVERIFY(dialog->isHidden());
        QVERIFY(!main.txtSendMessage->isHidden());
        QVERIFY(main.txtSendMessage->isEmpty());
        QVERIFY(main.command("mnuMessageEdit")->isVisible());
        QVERIFY(main.command("mnuMessageEdit")->isEnabled());
        QVERIFY(!main.command("mnuSendMessage")->isEnabled());
        QVERIFY(main.Label3->isHidden());

        // Shown again from the frame's menu while writing: the fields are kept, and OK empties
        // the editor again.
        main.txtSendMessage->setText(QStringLiteral("a body"));
        main.trigger("mnuPopUp1SendMessage");
        // The same object as before, not a new dialog with the fields copied.
        QCOMPARE(fx.forms().loaded<frmWritemessage>(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->txtTitle->text(), QStringLiteral("Hello"));
        dialog->cmdOK->click();
        QVERIFY(main.txtSendMessage->isEmpty());
        QVERIFY(dialog->isHidden());
    }

    // The close box must do the same as the Cancel button, so both rows run through one test.
    void cancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancel()
    {
        QFETCH(bool, closeBox);
        Fixture fx;
        MainView& main = fx.main();
        fx.beginMessage();
        main.txtSendMessage->setText(QStringLiteral("a body"));
        // The dialog is opened over a message already begun, so there is a text that cancelling
        // could lose.
        main.trigger("mnuPopUp1SendMessage");
        frmWritemessage& dialog = fx.forms().frmWritemessage();
        if (closeBox)
            dialog.close();
        else
            dialog.cmdCancel->click();
        // The dialog is unloaded at once, so the reference above must not be used from here on.
        QVERIFY(!fx.forms().isLoaded<frmWritemessage>());
        // A deferred deletion waits for its event. Sending it here makes the deletion happen
        // within the test, where a crash would be seen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // goes quietly
        QVERIFY(main.txtSendMessage->isHidden());
        // The editor is hidden but not emptied, so the body can still be read. OK, in contrast,
        // empties it.
        QCOMPARE(main.editorText(), QStringLiteral("a body"));
        QVERIFY(main.command("mnuSendMessage")->isEnabled());
        QVERIFY(!main.command("mnuMessageEdit")->isVisible());
    }
};

ORNAQUIL_TEST(TestWritemessage)
#include "tst_writemessage.moc"

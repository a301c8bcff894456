// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The outbox window: the outgoing folder listed and followed, totals, and a message withdrawn
// back into the editor and queued again.

#include "TestRegistry.h"

#include "Fixture.h"

#include "HeaderSteps.h"
#include "MainView.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace {

// The middle of the interval that gives n, so rounding can't yield a neighbour. The tests use
// numbers with seven digits, which get no 9 appended: 1111111 is queued as G1111111.txt.
double randomFor(int n)
{
    return (n - 0.5) / 9999999.0;
}

// A message written and queued through the windows: type, topic, callsign, At, title; body.
void queue(Fixture& fx, const QStringList& fields, const QString& body, int number)
{
    // The header comes first, then the body, and the random value is set last, right before the
    // click that queues the message, so that the file gets the number asked for.
    headersteps::writeHeader(fx, fields);
    MainView& main = fx.main();
    main.txtSendMessage->setText(body);
    fx.fake().randoms = {randomFor(number)};
    main.Image1_Click();
}

// Opens the outbox as a user would, through its menu command, and returns once the first listing
// is shown. The window comes from the fixture's forms, so the reference must not be used after the
// fixture is gone.
frmOutbox& openOutbox(Fixture& fx)
{
    fx.window().command("mnuOutbox")->trigger();
    frmOutbox& box = fx.forms().frmOutbox();
    // Read off the window's thread: the list follows.
    box.waitForListing();
    return box;
}

// The texts are sorted so that checks don't depend on the order of the rows. The price is that two
// columns don't line up: the empty title comes first, though it belongs to readme.bin, which comes
// last among the files.
QStringList column(const frmOutbox& box, int c)
{
    QStringList texts;
    for (int i = 0; i < box.lstOutbox->topLevelItemCount(); ++i)
        texts << box.lstOutbox->topLevelItem(i)->text(c);
    texts.sort();
    return texts;
}

const char* const kTemplate = "<P><subject> for <to></P>\r\n";

} // namespace

// Drives the real windows against the fixture's folders: messages are queued through the header
// and the editor, listed in the outbox, and withdrawn again. Listing and withdrawing don't finish
// within the call that starts them, so a test has to wait for them, or use a retrying check,
// before it looks at files or labels.
class TestOutboxWindow : public QObject
{
    Q_OBJECT
private slots:
    // Wider by design than a small screen (the test screen is 800 points wide): it opens
    // inside it, Close in reach.
    void insideTheScreen()
    {
        Fixture fx;
        fx.start();
        frmOutbox& box = openOutbox(fx);
        const QRect area = box.screen()->availableGeometry();
        // The whole window has to lie inside the area that panels leave free, not just its top
        // left corner.
        QVERIFY2(area.contains(QRect(box.pos(), box.size())),
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        // The corner of the button is mapped to the window's coordinates and then moved by the
        // window's position, so that it can be compared with the screen area.
        QVERIFY(area.contains(box.cmdClose->mapTo(&box, box.cmdClose->rect().bottomRight()) +
                              box.pos()));
    }
    void listsFollowsAndWithdraws()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), kTemplate);
        queue(fx, {"p", "", "dl1abc", "db0xyz.#bay.deu.eu", "Hello"},
              QStringLiteral("Hi Hans<BR>\r\n73"), 1111111);
        // A bulletin, with a topic in place of a callsign; this topic is what the To column shows
        // for it.
        queue(fx, {"b", "Sale", "", "ww", "Rig for sale"}, QStringLiteral("<B>FT-817</B>"),
              2222222);
        queue(fx, {"p", "", "on4xyz", "on0bbs.#ant.bel.eu", "Sked"}, QStringLiteral("20 m?"),
              3333333);
        const QString send = fx.hostFile(QStringLiteral("Mail/SEND"));
        Fixture::writeFile(send + QStringLiteral("/readme.bin"), QByteArray("\x00\x01zz", 4));

        frmOutbox& box = openOutbox(fx);
        QVERIFY(box.isVisible());
        QCOMPARE(column(box, frmOutbox::File),
                 (QStringList{"G1111111.txt", "G2222222.txt", "G3333333.txt", "readme.bin"}));
        QCOMPARE(column(box, frmOutbox::Title), (QStringList{"", "Hello", "Rig for sale", "Sked"}));
        QCOMPARE(column(box, frmOutbox::To), (QStringList{"", "DL1ABC", "ON4XYZ", "Sale"}));
        QCOMPARE(column(box, frmOutbox::Type), (QStringList{"", "B", "P", "P"}));
        // The foreign file: name and size only.
        const qint64 three = QFileInfo(send + "/G1111111.txt").size() +
                             QFileInfo(send + "/G2222222.txt").size() +
                             QFileInfo(send + "/G3333333.txt").size();
        // The label groups digits by the user's locale, so the expected text does too instead of
        // holding a fixed number.
        QVERIFY(box.lblTotal->text().startsWith(
            QStringLiteral("3 messages, %1 bytes").arg(QLocale().toString(three))));
        QVERIFY(box.lblTotal->text().contains(QStringLiteral("1 other file not counted")));
        // Empty texts sort first, so the last one is a filled one if there is any.
        QVERIFY(column(box, frmOutbox::Airtime).last().contains(u'/'));

        // The host picks one up: it leaves the list by itself, and only its row changes.
        QVERIFY(box.select(QStringLiteral("G2222222.txt")));
        // The item's address is remembered to show later that the same row is still there and the
        // list was not built anew.
        const QTreeWidgetItem* kept = box.lstOutbox->currentItem();
        QVERIFY(QFile::remove(send + QStringLiteral("/G3333333.txt")));
        // The removal is noticed only while events are processed, so this check is repeated until
        // it holds or times out.
        QTRY_COMPARE(box.lstOutbox->topLevelItemCount(), 3);
        // This comes before kept is used: had the list been rebuilt, the test would stop here and
        // not touch a deleted item.
        QCOMPARE(box.lstOutbox->currentItem(), kept);
        QVERIFY(kept->isSelected());
        // Three rows but two messages, because readme.bin isn't counted.
        QVERIFY(box.lblTotal->text().startsWith(QStringLiteral("2 messages")));

        // Withdrawn while no message is being written: back in the header and the editor.
        Fixture::writeFile(fx.programFile(QStringLiteral("Withdrawn/G1111111.txt")), "older");
        // Read while the file is still queued; both the withdrawn copy and the message queued
        // again later are compared with these bytes.
        const QByteArray original = Fixture::readFile(send + QStringLiteral("/G1111111.txt"));
        QVERIFY(box.select(QStringLiteral("G1111111.txt")));
        box.cmdWithdraw_Click();
        QVERIFY(box.waitForWithdrawal());
        QVERIFY(!QFile::exists(send + QStringLiteral("/G1111111.txt")));
        QCOMPARE(Fixture::readFile(fx.programFile(QStringLiteral("Withdrawn/G1111111 (2).txt"))),
                 original);
        QCOMPARE(Fixture::readFile(fx.programFile(QStringLiteral("Withdrawn/G1111111.txt"))),
                 QByteArray("older"));
        QVERIFY(box.lblStatus->text().contains(QStringLiteral("back in the editor")));
        MainView& main = fx.main();
        // isHidden() tells the editor's own state, whether or not the windows around it are shown.
        QVERIFY(!main.txtSendMessage->isHidden());
        QCOMPARE(main.txtSendMessage->text(), QStringLiteral("Hi Hans<BR>\r\n73"));
        QVERIFY(main.Image1->isEnabled());
        frmWritemessage& header = fx.forms().frmWritemessage();
        QVERIFY(header.isHidden());
        // The fields come back in capitals although they were typed in small letters.
        QCOMPARE(header.txtCall->text(), QStringLiteral("DL1ABC"));
        QCOMPARE(header.txtAt->text(), QStringLiteral("DB0XYZ.#BAY.DEU.EU"));
        QCOMPARE(header.txtTitle->text(), QStringLiteral("Hello"));

        // Queued again, it is the same file.
        fx.fake().randoms = {randomFor(1111111)};
        // The number is the same as before and its name is free again after the withdrawal, so
        // header, page and body must all come out byte for byte the same.
        main.Image1_Click();
        QCOMPARE(Fixture::readFile(send + QStringLiteral("/G1111111.txt")), original);
        QTRY_COMPARE(box.lstOutbox->topLevelItemCount(), 3);

        // Withdrawn while a message is being written: moved, not opened.
        main.editMessage();
        frmWritemessage& next = fx.forms().frmWritemessage(); // queueing closed the other
        next.txtTitle->setText(QStringLiteral("New"));
        // From here on a message is being written, which is what keeps the withdrawn one from
        // being opened over it.
        next.cmdOK->click();
        main.txtSendMessage->setText(QStringLiteral("keep me"));
        QVERIFY(box.select(QStringLiteral("G2222222.txt")));
        box.cmdWithdraw_Click();
        QVERIFY(box.waitForWithdrawal());
        QVERIFY(QFile::exists(fx.programFile(QStringLiteral("Withdrawn/G2222222.txt"))));
        QCOMPARE(main.txtSendMessage->text(), QStringLiteral("keep me"));
        QVERIFY(box.lblStatus->text().contains(QStringLiteral("not opened")));
        // Success and the refusal to open are told in the status label only; no message box may
        // appear in the whole test.
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    void goneMeanwhileAndForeign()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), kTemplate);
        queue(fx, {"p", "", "dl1abc", "", "Hello"}, QStringLiteral("x"), 4444444);
        const QString send = fx.hostFile(QStringLiteral("Mail/SEND"));
        // The header lines are like those of a queued message, but plain text follows where this
        // program's page would be.
        const QByteArray foreign("P\r\nDL1ABC\r\nAT\r\nTitle:HTM\r\nG1\r\nplain text\r\n");
        Fixture::writeFile(send + QStringLiteral("/G1.txt"), foreign);
        frmOutbox& box = openOutbox(fx);
        QCOMPARE(box.lstOutbox->topLevelItemCount(), 2);

        // The host took it between the listing and the click.
        QVERIFY(box.select(QStringLiteral("G4444444.txt")));
        const QByteArray sent = Fixture::readFile(send + QStringLiteral("/G4444444.txt"));
        // The file is moved out of the folder, not deleted, so that its bytes can still be
        // compared afterwards. No listing is waited for before the click, which therefore acts on
        // a row whose file is gone.
        QVERIFY(QFile::rename(send + QStringLiteral("/G4444444.txt"),
                              fx.hostFile(QStringLiteral("G4444444.sent"))));
        box.cmdWithdraw_Click();
        QVERIFY(box.waitForWithdrawal());
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(fx.fake().messageBoxes.first().contains(QStringLiteral("no longer")));
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("G4444444.sent"))), sent);
        // The failed withdrawal also takes the stale row off the list.
        QCOMPARE(box.lstOutbox->topLevelItemCount(), 1);

        // Host lines, but not this program's page: withdrawn whole, the editor left alone.
        QVERIFY(box.select(QStringLiteral("G1.txt")));
        box.cmdWithdraw_Click();
        QVERIFY(box.waitForWithdrawal());
        QCOMPARE(Fixture::readFile(fx.programFile(QStringLiteral("Withdrawn/G1.txt"))), foreign);
        QVERIFY(box.lblStatus->text().contains(QStringLiteral("not a message in this program")));
        // The editor was never opened in this test after queueing, so it must still be hidden.
        QVERIFY(fx.main().txtSendMessage->isHidden());
        QCOMPARE(box.lstOutbox->topLevelItemCount(), 0);
        QVERIFY(box.lblTotal->text().startsWith(QStringLiteral("0 messages, 0 bytes")));
    }

    // A copy left by a withdrawal that was cut short is given its own name when the outbox
    // opens, never removed.
    void leftoverCopyRecovered()
    {
        Fixture fx;
        const QString withdrawn = fx.programFile(QStringLiteral("Withdrawn"));
        // The plain name is already taken, so the recovered copy has to become number 2.
        Fixture::writeFile(withdrawn + QStringLiteral("/G5.txt"), "older");
        Fixture::writeFile(withdrawn + QStringLiteral("/.withdrawing-G5.txt"), "cut short");
        openOutbox(fx);
        QCOMPARE(Fixture::readFile(withdrawn + QStringLiteral("/G5 (2).txt")),
                 QByteArray("cut short"));
        QCOMPARE(Fixture::readFile(withdrawn + QStringLiteral("/G5.txt")), QByteArray("older"));
        // Hidden files are included to show that the dotted name is gone. The entries come sorted
        // by name, and a space sorts before a dot.
        QCOMPARE(QDir(withdrawn).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"G5 (2).txt", "G5.txt"}));
    }

    void missingFolder()
    {
        Fixture fx;
        // The folder is removed before the outbox opens, so even the first listing finds nothing
        // to read.
        QVERIFY(QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).removeRecursively());
        frmOutbox& box = openOutbox(fx);
        QCOMPARE(box.lstOutbox->topLevelItemCount(), 0);
        QVERIFY(box.lblTotal->text().contains(QStringLiteral("does not exist")));
        // The label gives both the reason and the state, so a missing folder isn't mistaken for
        // one that is merely empty.
        QVERIFY(box.lblTotal->text().contains(QStringLiteral("The outbox is empty")));
        QVERIFY(!box.cmdWithdraw->isEnabled());
        // Made afterwards, it is listed at the next look.
        Fixture::writeFile(fx.hostFile(QStringLiteral("Mail/SEND/G7.txt")), "x");
        // The new look is asked for outright, so the test doesn't depend on the window noticing a
        // folder that wasn't there when it opened. The file holds no header lines, yet it counts
        // as a row.
        box.refresh();
        QVERIFY(box.waitForListing());
        QCOMPARE(box.lstOutbox->topLevelItemCount(), 1);
    }
};

ORNAQUIL_TEST(TestOutboxWindow)
#include "tst_outboxwindow.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Before a message is queued, the pictures and sounds it names are looked up in the host's
// folders; what isn't there is said, and the user queues anyway or goes back to the editor.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "app/frmPersonal.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "message/HtmlCheck.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "preview/frmSaveFile.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Brings the program to the point where a message is written and ready to queue. The host's files
// are in place before the program starts, and the text is set last because accepting the header
// dialog empties the editor.
void writeMessage(Fixture& fx, const QString& body)
{
    Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
    // The names mix upper and lower case so that the rows can spell them differently. One byte of
    // content is enough, as the lookup goes by name.
    for (const char* media :
         {"HTMLIB/Sky.JPG", "HTMLIB/My Picture.gif", "HTMLWAV/hello.WAV", "HTMLMID/tune.mid"})
        Fixture::writeFile(fx.hostFile(QString::fromLatin1(media)), "x");
    MainView& main = fx.start();
    fx.setCallsign(QStringLiteral("DL1ABC@DB0XYZ.#BAY.DEU.EU"));
    fx.beginMessage();
    main.txtSendMessage->setText(body);
}

// Counts the files in the send folder. A folder that doesn't exist yet gives an empty list and so
// 0, which lets the tests ask before anything was queued.
int queued(const Fixture& fx)
{
    return int(QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).entryList(QDir::Files).size());
}

} // namespace

class TestReferenceCheck : public QObject
{
    Q_OBJECT
private slots:
    // "listed" holds the lines the question must show. Rows with an empty list must be queued
    // without a question, so their queueAnyway value has no effect.
    void beforeQueueing_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("queueAnyway");
        QTest::addColumn<QStringList>("listed"); // empty: no question
        QTest::newRow("none") << "plain text" << false << QStringList();
        // The host has Sky.JPG and hello.WAV. Both the folder and the file names are spelled in
        // another case here and must still be found.
        QTest::newRow("present, case differs")
            << R"(<IMG SRC="../htmlib/sky.jpg"> <EMBED SRC="../HTMLWAV/Hello.wav" HIDDEN="true">)"
            << false << QStringList();
        QTest::newRow("present, blanks in the name")
            << R"(<IMG SRC="../HTMLIB/my picture.GIF">)" << false << QStringList();
        QTest::newRow("picture from another folder, back to the editor")
            << R"(<IMG SRC="../HTMLIB/holiday.jpg">)" << false
            << QStringList{"../HTMLIB/holiday.jpg"};
        // Two of the three references are missing, one of them unquoted. Sky.jpg exists as Sky.JPG
        // and must not be listed.
        QTest::newRow("missing sound, queued anyway")
            << "<EMBED SRC=\"../HTMLMID/gone.mid\">\r\n<IMG SRC=\"../HTMLIB/Sky.jpg\">"
               "<IMG SRC=../HTMLIB/x.gif>"
            << true << QStringList{"../HTMLMID/gone.mid", "../HTMLIB/x.gif"};
        QTest::newRow("unclosed table, back to the editor")
            << "Hello\r\n<TABLE><TR><TD>x" << false
            << QStringList{"Line 2: <TABLE> is opened and never closed"};
        // Missing files and HTML faults share one question, so one answer settles both.
        QTest::newRow("missing picture and crossed tags in one question, queued anyway")
            << "<IMG SRC=\"../HTMLIB/gone.gif\">\r\n<B><I>x</B></I>" << true
            << QStringList{"../HTMLIB/gone.gif",
                           "Line 2: </B> closes <B> before a tag opened inside it is closed"};
    }
    void beforeQueueing()
    {
        QFETCH(QString, body);
        QFETCH(bool, queueAnyway);
        QFETCH(QStringList, listed);
        // The rows that expect a "Line " entry need HTML Tidy to find the fault. The others test
        // the file lookup alone and run without it.
        if (!htmlcheck::available() && listed.join(u' ').contains(QLatin1String("Line ")))
            QSKIP("built without HTML Tidy");
        Fixture fx;
        writeMessage(fx, body);
        // The answer must be in place before the click, as the fake services give it while the
        // click is being handled. True queues the message, false goes back.
        fx.fake().answers = {queueAnyway};
        MainView& main = fx.main();
        // The outcome is in place when this call returns, unlike sendFrame().Image1_Click() in
        // pendingCheck(), which leaves the check running.
        main.Image1_Click();

        if (listed.isEmpty()) {
            QVERIFY(fx.fake().asked.isEmpty());
            QCOMPARE(queued(fx), 1);
            return;
        }
        QCOMPARE(fx.fake().asked.size(), 1);
        // Enter goes back to the editor.
        QCOMPARE(fx.fake().defaults.first(), platform::Services::Default::Second);
        const QString question = fx.fake().asked.first();
        // The line break in front ties each entry to the start of a line, so a reference quoted in
        // the middle of a sentence doesn't pass.
        for (const QString& reference : listed)
            QVERIFY2(question.contains(u'\n' + reference), qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("Sky.jpg")), qPrintable(question));
        if (queueAnyway) {
            QCOMPARE(queued(fx), 1);
            QVERIFY(main.txtSendMessage->isHidden());
        } else {
            // Going back must leave all as it was: nothing queued, the text unchanged, the send
            // icon usable and the header dialog still loaded with its fields.
            QCOMPARE(queued(fx), 0);
            QVERIFY(!main.txtSendMessage->isHidden());
            QCOMPARE(main.txtSendMessage->text(), body);
            QVERIFY(main.Image1->isEnabled());
            QVERIFY(fx.forms().loaded<frmWritemessage>());
        }
    }

    // A sender nobody can answer is asked about first; going to set it queues nothing and
    // opens the personal dialog.
    void sender_data()
    {
        QTest::addColumn<QString>("callsign");
        QTest::addColumn<bool>("asked");
        QTest::newRow("set") << "DL1ABC@DB0XYZ" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        // A placeholder counts as no sender, though it has the form of a callsign with a mailbox.
        QTest::newRow("settings placeholder") << "callsign@homebbs" << true;
        QTest::newRow("dialog placeholder, other case") << "Call@Bbs" << true;
    }
    void sender()
    {
        QFETCH(QString, callsign);
        QFETCH(bool, asked);
        // Both answers are tried, each with a program of its own, so the first queued file can't
        // count for the second pass.
        for (const bool queueAnyway : {false, true}) {
            Fixture fx;
            writeMessage(fx, QStringLiteral("plain text"));
            // Replaces the good callsign that writeMessage() set.
            fx.setCallsign(callsign);
            fx.fake().answers = {queueAnyway};
            fx.main().Image1_Click();
            if (!asked) {
                QVERIFY(fx.fake().asked.isEmpty());
                QCOMPARE(queued(fx), 1);
                // With no question the answer isn't used, so a second pass would repeat the first.
                break;
            }
            QCOMPARE(fx.fake().asked.size(), 1);
            QCOMPARE(fx.fake().defaults.first(), platform::Services::Default::Second);
            QCOMPARE(queued(fx), queueAnyway ? 1 : 0);
            // The dialog must be open exactly when the user chose to go back. isLoaded() comes
            // first, so frmPersonal() is called only for a dialog that exists.
            QCOMPARE(fx.forms().isLoaded<frmPersonal>() && fx.forms().frmPersonal().isVisible(),
                     !queueAnyway);
        }
    }

    // The click goes on once the check has answered; meanwhile the message is held: neither a
    // second click nor the send command starts another queueing, typing doesn't reach the
    // text, and Exit takes the check's answer first, so the message is queued once or stays
    // to be saved.
    void pendingCheck_data()
    {
        QTest::addColumn<bool>("queueAnyway");
        QTest::newRow("queued anyway, then the program ends") << true;
        QTest::newRow("back to the editor, then the save dialog") << false;
    }
    void pendingCheck()
    {
        QFETCH(bool, queueAnyway);
        Fixture fx;
        // The long tail gives the check work to do, as the steps up to the Exit command test what
        // happens while it hasn't answered. The missing picture makes sure a question follows.
        const QString body =
            QStringLiteral("<IMG SRC=\"../HTMLIB/gone.gif\">\r\n") + QString(300000, u'x');
        writeMessage(fx, body);
        fx.fake().answers = {queueAnyway};
        MainView& main = fx.main();
        // Called on the frame itself, the click returns with the check still pending.
        main.sendFrame().Image1_Click();
        QVERIFY(main.sendFrame().isQueueing());
        // Neither this click nor the command below may leave a trace: later there is one question
        // in all, and at most one file.
        main.sendFrame().Image1_Click();
        main.command("mnuQueueMessage")->trigger();
        QTest::keyClicks(main.txtSendMessage, QStringLiteral("typed"));
        QCOMPARE(main.txtSendMessage->text(), body);
        QVERIFY(fx.fake().asked.isEmpty()); // not asked before the check has answered

        // Exit has the pending check finish before it returns, so the question and its answer are
        // already there on the next line.
        main.command("mnuFileExit")->trigger();
        QCOMPARE(fx.fake().asked.size(), 1);
        QVERIFY2(fx.fake().asked.first().contains(QStringLiteral("\n../HTMLIB/gone.gif")),
                 qPrintable(fx.fake().asked.first()));
        QVERIFY(!main.sendFrame().isQueueing());
        QCOMPARE(queued(fx), queueAnyway ? 1 : 0);
        // Once queued, nothing is left to save and the program ends. After going back, the message
        // keeps it open and the save dialog comes up instead.
        QCOMPARE(main.programEnded(), queueAnyway);
        if (queueAnyway)
            return;
        // The message is still there, to be saved or written on.
        QVERIFY(fx.forms().frmSaveFile().isVisible());
        QCOMPARE(main.txtSendMessage->text(), body);
        // The hold on the editor and the send icon must be lifted again once the answer is back.
        QVERIFY(!main.txtSendMessage->isReadOnly());
        QVERIFY(main.Image1->isEnabled());
    }

    // "said" is a piece of the one message box the menu command shows. The check only reports
    // here: it asks nothing and queues nothing.
    void fromTheOptionsMenu_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << "text"
                              << "names no pictures or sounds";
        QTest::newRow("all there") << R"(<IMG SRC="../HTMLIB/SKY.jpg">)"
                                   << "Every picture and sound the message names is in";
        // A folder without a file name counts as a missing reference and is listed as written,
        // while SKY.jpg is found as Sky.JPG.
        QTest::newRow("one missing") << R"(<IMG SRC="../HTMLIB/SKY.jpg"><IMG SRC="../HTMLIB/">)"
                                     << "\n../HTMLIB/";
        QTest::newRow("clean HTML") << "<B>x</B>"
                                    << "has no faults that change what its readers see";
        QTest::newRow("HTML fault")
            << "<U>x"
            << "faults that change what its readers see:\n\nLine 1: <U> is opened";
    }
    void fromTheOptionsMenu()
    {
        QFETCH(QString, body);
        QFETCH(QString, said);
        // Both HTML rows contain the word "faults", the one without a fault too, as its text is
        // "has no faults".
        if (!htmlcheck::available() && said.contains(QLatin1String("faults")))
            QSKIP("built without HTML Tidy");
        Fixture fx;
        writeMessage(fx, body);
        fx.main().trigger("mnuCheckMessage");
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes.first().contains(said),
                 qPrintable(fx.fake().messageBoxes.first()));
        QVERIFY(fx.fake().asked.isEmpty());
        QCOMPARE(queued(fx), 0);
    }

    void secondCheckWhileOneRuns()
    {
        // The check answers later; asking again meanwhile neither starts a second one nor
        // says it twice.
        Fixture fx;
        writeMessage(fx, QStringLiteral("<U>x"));
        // Starts the check and goes on without waiting, so the trigger() on the next line arrives
        // while it runs.
        fx.main().command("mnuCheckMessage")->trigger();
        fx.main().trigger("mnuCheckMessage");
        // Two requests, one answer: the second joined the check that was already running.
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        // Once it has answered, the next request checks again.
        fx.main().trigger("mnuCheckMessage");
        QCOMPARE(fx.fake().messageBoxes.size(), 2);
    }
};

ORNAQUIL_TEST(TestReferenceCheck)
#include "tst_referencecheck.moc"

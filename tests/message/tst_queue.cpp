// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Queueing a message through the send icon: the file in the outgoing folder byte for byte, the
// windows afterwards, and what happens when a step fails.

#include "TestRegistry.h"

#include "Fixture.h"

#include "HeaderSteps.h"
#include "MainView.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "forms/MessageText.h"
#include "forms/Settings.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The random number that draws message number n.
double randomFor(int n)
{
    // The half puts the draw in the middle of its number's range. For 42 the value times 9999999
    // is 41.5, so a rounding error in the division can't tip it over to 41 or 43 when the fraction
    // is cut off and one is added.
    return (n - 0.5) / 9999999.0;
}

// Writes a message as the user would: the header typed into the dialog and confirmed, the body
// in the editor. fields: type, topic chosen from the list, callsign, At, title.
void writeMessage(Fixture& fx, const QStringList& fields, const QString& body)
{
    // The header goes first because confirming it is what brings up the editor; the body then
    // replaces whatever text is there. A null body is allowed and leaves an empty message whose
    // icon is still switched on.
    headersteps::writeHeader(fx, fields);
    MainView& main = fx.main();
    main.txtSendMessage->setText(body);
    main.Image1->setEnabled(true); // what any change of the editor's text does
}

QStringList queued(const Fixture& fx)
{
    // Hidden files are listed too, so a stray work file with a dot name would spoil the
    // comparisons. A folder that doesn't exist gives an empty list as well, so emptiness alone
    // doesn't prove that the folder is there.
    return QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).entryList(QDir::Files | QDir::Hidden);
}

// The callsign and the At field are given in lower case on purpose: the queued file is expected to
// hold them in capitals.
const QStringList personal{"p", "", "dl1abc", "db0xyz.#bay.deu.eu", "Hello"};

// The whole file for a number (42 unless given) around the given HTML part, for the header of
// `personal`.
QByteArray personalFile(const QByteArray& html, const QByteArray& number = "429")
{
    // The number includes the closing 9 that follows a drawn 42 or 77, hence 429 and 779. The CR
    // LF after the HTML part belongs to the frame, so a body that ends in a line break of its own
    // is followed by an empty line.
    return "P\r\nDL1ABC\r\nDB0XYZ.#BAY.DEU.EU\r\nHello:HTM\r\nG" + number +
           "\r\n\r\n<HTML>\r\n<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n" + html +
           "\r\n</BODY>\r\n</HTML>\r\n";
}

// A body of many lines with characters the code page lacks (an arrow, an emoji) and has.
QString longBody()
{
    QStringList lines;
    // The run of x grows from 0 to 96 and starts again, which shifts the umlauts, the arrow and
    // the emoji from line to line. Cuts made at regular distances thus fall at many different
    // places, also near the emoji, which takes two UTF-16 units.
    for (int i = 0; i < 4000; ++i)
        lines << QString::fromUtf8("Grüße \u2192 \U0001F600 %1 ").arg(i) + QString(i % 97, u'x');
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// it is named after. The test bodies build their own Fixture, list the random draws they need,
// click and then look at files and windows. A failing check leaves the slot at once, so later
// lines may rely on earlier checks.
class TestQueue : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        // The template and the expected file are raw bytes, while fields and body are text as the
        // user enters it. The rows therefore also pin down the step from Unicode to the code page.
        QTest::addColumn<QByteArray>("headerTxt");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("file");

        QTest::newRow("personal")
            << QByteArray("<P>To <to>, type <type>, from <from>: <subject></P>\r\n") << personal
            << QStringLiteral("Hi Hans<BR>\r\n73")
            << QByteArray("P\r\nDL1ABC\r\nDB0XYZ.#BAY.DEU.EU\r\nHello:HTM\r\nG429\r\n\r\n"
                          "<HTML>\r\n<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n"
                          "<P>To DL1ABC, type P, from PA3XYZ: Hello</P>\r\n"
                          "Hi Hans<BR>\r\n73\r\n</BODY>\r\n</HTML>\r\n");
        // The topic keeps its spelling in the second header line but is put into the template in
        // capitals, as SALE. The body's own CR LF and the one from the frame together make the
        // empty line before the closing tag.
        QTest::newRow("bulletin")
            << QByteArray("<to>/<type>\r\n") << QStringList{"b", "Sale", "", "ww", "Rig for sale"}
            << QStringLiteral("<B>FT-817</B>\r\n")
            << QByteArray("B\r\nSale\r\nWW\r\nRig for sale:HTM\r\nG429\r\n\r\n"
                          "<HTML>\r\n<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n"
                          "SALE/B\r\n<B>FT-817</B>\r\n\r\n</BODY>\r\n</HTML>\r\n");
        QTest::newRow("empty body")
            << QByteArray("Top\r\n") << personal << QString() << personalFile("Top\r\n");
        // Nothing is put between template and body: a template without a final break runs straight
        // into the first word, giving HeaderBody.
        QTest::newRow("template without final line break")
            << QByteArray("Header") << personal << QStringLiteral("Body")
            << personalFile("HeaderBody");
        QTest::newRow("empty template")
            << QByteArray() << personal << QStringLiteral("Body") << personalFile("Body");
        QTest::newRow("empty template and body")
            << QByteArray() << personal << QString() << personalFile("");
        // Every occurrence of a placeholder is replaced, and capitals count: <TO> is ordinary text
        // and stays.
        QTest::newRow("<to> twice and <TO>")
            << QByteArray("<to>,<to>,<TO>\r\n") << personal << QStringLiteral("x")
            << personalFile("DL1ABC,DL1ABC,<TO>\r\nx");
        // Text that was put in for a placeholder isn't searched again; otherwise a title that
        // looks like a placeholder would be replaced in its turn. The empty At field still takes
        // up its line, which keeps the number on the fifth.
        QTest::newRow("title holding the placeholder")
            << QByteArray("[<subject>]") << QStringList{"p", "", "dl1abc", "", "<subject>"}
            << QString()
            << QByteArray("P\r\nDL1ABC\r\n\r\n<subject>:HTM\r\nG429\r\n\r\n<HTML>\r\n"
                          "<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n"
                          "[<subject>]\r\n</BODY>\r\n</HTML>\r\n");
        // The same title is encoded in two ways. In the header line the smiley turns into a
        // question mark, in the HTML part into &#9786;. The euro sign has a code page byte, 0x80,
        // and the template's own 0xE9 bytes pass through untouched. The literals are split after
        // \xdf because the following e would be read as another hex digit.
        QTest::newRow("characters beyond the code page")
            << QByteArray("<subject>\r\n\xe9t\xe9\r\n")
            << QStringList{"p", "", "dl1abc", "", QString::fromUtf8("Gr\u00fc\u00dfe \u263a")}
            << QString::fromUtf8("5 \u20ac \u263a \U0001F600")
            << QByteArray("P\r\nDL1ABC\r\n\r\nGr\xfc\xdf"
                          "e ?:HTM\r\nG429\r\n\r\n<HTML>\r\n"
                          "<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n"
                          "Gr\xfc\xdf"
                          "e &#9786;\r\n\xe9t\xe9\r\n5 \x80 &#9786; &#128512;"
                          "\r\n</BODY>\r\n</HTML>\r\n");
    }
    void editorBreaksAndSpaces()
    {
        // The editor's own line breaks (a block break and a soft break typed with Shift+Enter)
        // become CR LF, and a non-breaking space stays one.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
        writeMessage(fx, personal, QStringLiteral("a\r\nb"));
        MainView& main = fx.main();
        // The caret has to stand behind the b, or the keys typed next would land somewhere else in
        // the text.
        main.txtSendMessage->moveCaretToEnd();
        QTest::keyClick(main.txtSendMessage, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(main.txtSendMessage, QString::fromUtf8("c\u00A0d"));
        fx.fake().randoms = {randomFor(42)};
        main.Image1_Click();

        // The break typed with Shift+Return arrives as <BR> and CR LF, while the one between a and
        // b, which came with the text, is a bare CR LF. The literal is split before the d, which
        // would otherwise count as a hex digit of \xa0.
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt"))),
                 personalFile("H\r\na\r\nb<BR>\r\nc\xa0"
                              "d"));
    }

    // The send takes the body out of the editor a few paragraphs at a time; put together it is
    // the editor's text exactly, and a text changed between the slices is never taken.
    void bodyTakenInSlices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed"); // with Shift+Return breaks and a non-breaking space
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one line") << "abc"
                                  << "";
        QTest::newRow("lines, empty ones and a last one empty") << "a\r\n\r\nb\r\n"
                                                                << "";
        // U+2028 is the line separator that a Qt text document holds inside a paragraph. One
        // stands in the middle and one at the very end, where a reader that goes by paragraphs
        // could lose it.
        QTest::newRow("line breaks inside a paragraph")
            << "first\r\nsecond" << QString::fromUtf8("x\u2028y\u00A0z\u2028");
        // Longer than one piece: the pieces end inside paragraphs.
        QString many;
        // This comes to 588,890 UTF-16 units before the typed part is added.
        for (int i = 0; i < 30000; ++i)
            many += QStringLiteral("line %1 \U0001F600 <BR>\r\n").arg(i);
        QTest::newRow("many pieces") << many << QString::fromUtf8("\U0001F600");
    }
    void bodyTakenInSlices()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        Fixture fx;
        MainView& main = fx.main();
        writeMessage(fx, personal, text);
        // Text inserted through a cursor doesn't pass through the editor's key handling, so the
        // separators go in as they are, without a <BR>. The cursor stays behind what it inserts,
        // which is where the later change goes too.
        QTextCursor cursor(main.txtSendMessage->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(typed);
        // The reference is taken in one go after the last insertion and before the first reader
        // exists.
        const QString whole = main.editorFrame().rawText();
        // The undisturbed pass has to come first: the other one alters the document, and the text
        // would no longer equal the reference.
        for (const bool changed : {false, true}) {
            // A reader carries its place in the text from call to call and adds to the string it
            // is given, so each pass needs a new reader and an empty string.
            const MessageText::RawTextReader reader = main.editorFrame().rawTextReader();
            QString taken;
            MessageText::Slice slice = reader(taken, 0);
            // A change can only come between two slices. Where the first call already delivers the
            // whole text there is no such moment, and the pass ends with the ordinary comparison.
            if (changed && slice == MessageText::Slice::More) {
                cursor.insertText(QStringLiteral("!"));
                QCOMPARE(reader(taken, 0), MessageText::Slice::Changed);
                continue;
            }
            while (slice == MessageText::Slice::More)
                slice = reader(taken, 0);
            QCOMPARE(slice, MessageText::Slice::Whole);
            QCOMPARE(taken, whole);
        }
    }

    void inFlight_data()
    {
        // Both rows run the same steps up to the wait and differ in how the queueing ends, because
        // the text that was held back must arrive in either case.
        QTest::addColumn<bool>("fails");
        QTest::newRow("queued") << false;
        QTest::newRow("not queued") << true;
    }
    void inFlight()
    {
        // While the file is being written the icon takes no second click, typing doesn't reach
        // the text being queued, and what a command inserts meanwhile lands after the queueing:
        // in the emptied editor, or behind the text that stays.
        QFETCH(bool, fails);
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
#ifndef Q_OS_UNIX
        if (fails)
            QSKIP("a work file that is a link to /dev/full; POSIX only");
#endif
        // Writing to /dev/full fails with "no space left", so the link lets the work file be
        // opened but not filled.
        if (fails)
            QVERIFY(QFile::link(QStringLiteral("/dev/full"),
                                fx.programFile(QStringLiteral("Message.txt"))));
        // The text is long so that the writing is still going on when the click returns; the next
        // steps depend on that.
        writeMessage(fx, personal, QString(200000, u'x'));
        MainView& main = fx.main();
        main.txtSendMessage->moveCaretToEnd();
        // A draw takes its number off this list. The second number is there to show, by still
        // being there at the end, that the second click drew nothing.
        fx.fake().randoms = {randomFor(42), randomFor(77)};
        // The frame's own click returns while the queueing is running. The click of MainView, used
        // by most other tests, comes back with the result ready to be checked.
        main.sendFrame().Image1_Click();
        QVERIFY(main.sendFrame().isQueueing());
        main.sendFrame().Image1_Click();
        QTest::keyClicks(main.txtSendMessage, QStringLiteral("typed"));
        main.editorFrame().insertAtCaret(QStringLiteral("<B>"));
        // Neither the typed keys nor the inserted tag may be seen yet. The keys are dropped for
        // good, the tag is kept back until the queueing ends.
        QCOMPARE(main.editorText(), QString(200000, u'x'));
        main.waitForQueueing();

        QCOMPARE(fx.fake().randoms.size(), 1); // one number drawn, for one queueing
        if (fails) {
            QVERIFY(queued(fx).isEmpty());
            QCOMPARE(fx.fake().messageBoxes.size(), 1);
            // The caret stood at the end when the send began, so the tag follows the last x;
            // nothing of the word typed in between is left.
            QCOMPARE(main.editorText(), QString(200000, u'x') + QStringLiteral("<B>"));
            QVERIFY(main.Image1->isEnabled());
        } else {
            QCOMPARE(queued(fx), QStringList{QStringLiteral("G429.txt")});
            QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt"))),
                     personalFile("H" + QByteArray(200000, 'x')));
            QCOMPARE(main.editorText(), QStringLiteral("<B>"));
            QVERIFY(main.txtSendMessage->isHidden());
        }
        // Typing works again once the queueing is over.
        main.txtSendMessage->show();
        main.txtSendMessage->moveCaretToEnd();
        QTest::keyClicks(main.txtSendMessage, QStringLiteral("ok"));
        // One check serves both rows: the editor holds the tag alone after a success and the tag
        // behind the long text after a failure.
        QVERIFY(main.editorText().endsWith(QStringLiteral("<B>ok")));
    }

    void largeMessageEmptied()
    {
        // A large text leaves the editor at once; a new message starts empty and takes typing.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        const QString body = QString(2000000, u'y');
        writeMessage(fx, personal, body);
        MainView& main = fx.main();
        fx.fake().randoms = {randomFor(42)};
        main.Image1_Click();
        // Converting to Latin-1 is enough for the expected bytes, since the body is plain ASCII
        // and its encoding doesn't change it.
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt"))),
                 personalFile("H" + body.toLatin1()));
        QVERIFY(main.txtSendMessage->isEmpty());
        // A QTextDocument has a default font of its own. The check catches an emptied editor whose
        // document no longer agrees with the widget, which would show the next message in another
        // font.
        QCOMPARE(main.txtSendMessage->font(), main.txtSendMessage->document()->defaultFont());
        // The same fixture is used a second time so that the new message meets the editor as the
        // sending left it, hidden and empty.
        writeMessage(fx, personal, QString());
        QVERIFY(!main.txtSendMessage->isHidden());
        QTest::keyClicks(main.txtSendMessage, QStringLiteral("next"));
        QCOMPARE(main.editorText(), QStringLiteral("next"));
        // The meter follows the editor's new text, not the one queued.
        main.sendFrame().recountNow();
        const std::optional<QByteArray> now = main.sendFrame().fileNow();
        // The file is put together around the new text: the H of the template in front, the
        // frame's line break behind. A null result fails here before anything reads it.
        QVERIFY(now && now->contains("Hnext\r\n</BODY>"));
        QVERIFY(main.sendFrame().meterFigures());
        // The meter counts the bytes of the complete file, with header lines, template and HTML
        // frame, not the four letters in the editor.
        QCOMPARE(main.sendFrame().meterFigures()->bytes, qint64(now->size()));
    }

    void layout()
    {
        QFETCH(QByteArray, headerTxt);
        QFETCH(QStringList, fields);
        QFETCH(QString, body);
        QFETCH(QByteArray, file);

        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), headerTxt);
        writeMessage(fx, fields, body);
        // Drawing 42 gives the name G429.txt and the fifth line G429 in all the rows.
        fx.fake().randoms = {randomFor(42)};
        fx.main().Image1_Click();

        QCOMPARE(queued(fx), QStringList{QStringLiteral("G429.txt")});
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt"))), file);
        // The work file in the program folder must be gone once the message is queued.
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // Ctrl+Return typed in the message queues the very file the icon's click does.
    void keyboardQueuesWhatTheIconDoes()
    {
        // Indexed by the loop's bool: the icon's file is at 0, the key's at 1.
        QByteArray files[2];
        for (const bool byKey : {false, true}) {
            // A new fixture for each pass gives both ways an empty outgoing folder and the same
            // draw, so any difference in the bytes comes from the way of sending.
            Fixture fx;
            Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")),
                               "<P><subject></P>\r\n");
            writeMessage(fx, personal, QStringLiteral("Line one<BR>\r\nLine two"));
            fx.fake().randoms = {randomFor(42)};
            MainView& main = fx.main();
            if (byKey) {
                if (QGuiApplication::platformName() == QLatin1String("minimal"))
                    QSKIP("the key needs the main window active, and Qt's minimal platform (the "
                          "Windows tests') activates no window");
                main.show();
                main.widget()->activateWindow();
                // A window system may take a while to activate a window, and a key sent before
                // that wouldn't reach the shortcut.
                QVERIFY(
                    QTest::qWaitFor([&] { return QApplication::activeWindow() == main.widget(); }));
                main.txtSendMessage->setFocus();
                QTest::keyClick(main.txtSendMessage, Qt::Key_Return, Qt::ControlModifier);
                // The key press only starts the queueing, so the file may not be read before this
                // wait is over.
                main.waitForQueueing();
            } else {
                main.Image1_Click();
            }
            QCOMPARE(queued(fx), QStringList{QStringLiteral("G429.txt")});
            files[byKey] = Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt")));
        }
        // Checked against fixed text first, since two empty or equally wrong files would also be
        // equal. It shows too that the key added no line break of its own to the message.
        QVERIFY(files[0].contains("Line one<BR>\r\nLine two\r\n</BODY>"));
        QCOMPARE(files[1], files[0]);
    }

    void pastedLineBreaks()
    {
        // A pasted title with line breaks fits the field's 26 characters; the host still finds
        // its four header lines, then the number.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "<subject>\r\n");
        MainView& main = fx.main();
        main.editMessage();
        frmWritemessage& dialog = fx.forms().frmWritemessage();
        QTest::keyClicks(dialog.txtType, QStringLiteral("p"));
        dialog.txtCall->setText(QStringLiteral("dl1abc"));
        // The pasted text has 21 characters with its two CR LF pairs. Each pair becomes a single
        // space, which leaves 19, so nothing is cut off at the field's limit.
        QGuiApplication::clipboard()->setText(QStringLiteral("Hello\r\nSP ALL @ WW\r\nX"));
        dialog.txtTitle->paste();
        QCOMPARE(dialog.txtTitle->text(), QStringLiteral("Hello SP ALL @ WW X"));
        dialog.cmdOK->click();
        main.txtSendMessage->setText(QStringLiteral("Body"));
        main.Image1->setEnabled(true);
        fx.fake().randoms = {randomFor(42)};
        main.Image1_Click();

        const QByteArray file =
            Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt")));
        // Had the breaks survived, "SP ALL @ WW" would stand on a header line of its own and push
        // the number down from the fifth line.
        QVERIFY2(file.startsWith("P\r\nDL1ABC\r\n\r\nHello SP ALL @ WW X:HTM\r\nG429\r\n"),
                 file.left(80).constData());
    }

    void windowsAfterQueueing()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
        writeMessage(fx, personal, QStringLiteral("body"));
        MainView& main = fx.main();
        // The second number is a spare: it must still be in the list after the further clicks.
        fx.fake().randoms = {randomFor(123456), randomFor(7)};
        main.Image1_Click();

        // The 9 follows the drawn digits here as well: 123456 becomes 1234569.
        QCOMPARE(queued(fx), QStringList{QStringLiteral("G1234569.txt")});
        QVERIFY(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G1234569.txt")))
                    .contains("\r\nG1234569\r\n\r\n<HTML>"));
        QVERIFY(main.txtSendMessage->isHidden());
        QVERIFY(main.txtSendMessage->isEmpty());
        QVERIFY(!main.Label3->isHidden());
        QVERIFY(!fx.forms().isLoaded<frmWritemessage>());
        // Objects given to deleteLater go when an event loop gets to them, and none runs here.
        // Forcing it now lets the checks below see the windows after the dialog has really been
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // goes quietly
        QVERIFY(!main.Image1->isEnabled());
        QVERIFY(main.command("mnuSendMessage")->isEnabled());
        QVERIFY(!main.command("mnuMessageEdit")->isEnabled());

        // The icon is off now: another click queues nothing.
        main.Image1_Click();
        // The icon is tried both by calling its handler and with a real mouse click, which a
        // disabled widget ignores.
        QTest::mouseClick(main.Image1, Qt::LeftButton);
        QCOMPARE(queued(fx).size(), 1);
        QCOMPARE(fx.fake().randoms.size(), 1);
    }

    void headerDialogClosedMeanwhile()
    {
        // Written, then the dialog cancelled: the icon still sends, with the designed header.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "<type>|<to>|<subject>|");
        writeMessage(fx, personal, QString());
        MainView& main = fx.main();
        fx.forms().frmWritemessage().cmdCancel->click();
        QVERIFY(!fx.forms().isLoaded<frmWritemessage>());
        // Text and icon are set again after the cancelling, so the test doesn't depend on what the
        // cancelling did to either.
        main.txtSendMessage->setText(QStringLiteral("kept"));
        main.Image1->setEnabled(true);
        fx.fake().randoms = {randomFor(42)};
        main.Image1_Click();

        // The designed header has type P and nothing else. The empty fields still take up their
        // lines, the title line is just :HTM, and the template comes out as P and three bars.
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G429.txt"))),
                 QByteArray("P\r\n\r\n\r\n:HTM\r\nG429\r\n\r\n<HTML>\r\n"
                            "<TITLE> (Ornaquil) Message from PA3XYZ</TITLE>\r\n<BODY>\r\n"
                            "P|||kept\r\n</BODY>\r\n</HTML>\r\n"));
        // Taking the header's values for the send must not leave a dialog loaded that the user had
        // closed.
        QVERIFY(!fx.forms().isLoaded<frmWritemessage>());
    }

    void missingTemplate()
    {
        // No header.txt is written for this fixture, and that is the whole difference from a
        // message that goes out.
        Fixture fx;
        writeMessage(fx, personal, QStringLiteral("my text"));
        MainView& main = fx.main();
        main.Image1_Click();

        QCOMPARE(
            fx.fake().messageBoxes,
            QStringList{"Be sure to have a file called header.txt inthe Ornaquil folder....."});
        QVERIFY(queued(fx).isEmpty());
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
        QVERIFY(!main.txtSendMessage->isHidden());
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        QVERIFY(main.Image1->isEnabled());
        // After a failure the dialog stays loaded with its header, whereas a successful queueing
        // unloads it.
        QVERIFY(fx.forms().isLoaded<frmWritemessage>());
    }

    void missingSendFolder()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        QVERIFY(QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).removeRecursively());
        writeMessage(fx, personal, QStringLiteral("my text"));
        MainView& main = fx.main();
        main.Image1_Click();

        // A missing folder is answered by the window for the host's path instead of a message box,
        // and the folder isn't created on the quiet.
        QVERIFY(fx.forms().frmPath2Zendrel().isVisible());
        QVERIFY(fx.fake().messageBoxes.isEmpty());
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
        QVERIFY(!QFileInfo::exists(fx.hostFile(QStringLiteral("Mail/SEND"))));
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        QVERIFY(!main.txtSendMessage->isHidden());
        QVERIFY(main.Image1->isEnabled());
        // This lookup can return null, so the pointer is tested before use. The dialog has to be
        // there but hidden: the typed title then survives until the path is put right and the
        // message is sent again.
        frmWritemessage* dialog = fx.forms().loaded<frmWritemessage>();
        QVERIFY(dialog && dialog->isHidden());
        QCOMPARE(dialog->txtTitle->text(), QStringLiteral("Hello"));
    }

    void nameTaken_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("same name") << "G429.txt";
        // On a file system that tells capitals apart both names could exist side by side. This row
        // requires that they count as the same name there too.
        QTest::newRow("same name in other case") << "g429.TXT";
    }
    void nameTaken()
    {
        // A message still waiting under the drawn name is never replaced: another number is
        // drawn and names the file and its fifth line.
        QFETCH(QString, existing);
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        const QString waiting = fx.hostFile(QStringLiteral("Mail/SEND/") + existing);
        Fixture::writeFile(waiting, "waiting message");
        writeMessage(fx, personal, QStringLiteral("new"));
        // 42 meets the waiting file, so the second draw, 77, has to name the new one: G779.txt.
        fx.fake().randoms = {randomFor(42), randomFor(77)};
        fx.main().Image1_Click();

        QCOMPARE(Fixture::readFile(waiting), QByteArray("waiting message"));
        const QByteArray sent =
            Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G779.txt")));
        QVERIFY(sent.startsWith("P\r\nDL1ABC\r\nDB0XYZ.#BAY.DEU.EU\r\nHello:HTM\r\nG779\r\n\r\n"));
        QVERIFY(sent.endsWith("Hnew\r\n</BODY>\r\n</HTML>\r\n"));
        QCOMPARE(queued(fx).size(), 2);
        QVERIFY(fx.fake().messageBoxes.isEmpty());
        QVERIFY(fx.main().txtSendMessage->isHidden());
    }

    void largeBodyRetried_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("same file system") << false;
        QTest::newRow("host on another file system") << true;
    }
    void largeBodyRetried()
    {
        // A long body is encoded in pieces while it is written; a taken name makes the next
        // try write it all again under the new number. The file is the same byte for byte,
        // also when it is built beside the outgoing folder of a host on another file system.
        QFETCH(bool, otherFileSystem);
        // Made for both rows but looked at only in the second, so a system without /dev/shm can
        // still run the first. It lives at this level because its destructor deletes the folder,
        // which has to last until the final check.
        QTemporaryDir shm(QStringLiteral("/dev/shm/ornaquil-test-XXXXXX"));
        Fixture fx;
        QString host = fx.hostFolder();
        if (otherFileSystem) {
#ifndef Q_OS_UNIX
            QSKIP("a second file system in /dev/shm; POSIX only");
#else
            struct stat a
            {
            }, b{};
            // The row means something only if the two folders have different device numbers; on a
            // single file system it would just repeat the first row.
            if (!shm.isValid() || ::stat(QFile::encodeName(shm.path()).constData(), &a) != 0 ||
                ::stat(QFile::encodeName(fx.programFolder()).constData(), &b) != 0 ||
                a.st_dev == b.st_dev)
                QSKIP("no /dev/shm on a file system of its own");
            host = shm.path();
#endif
            QVERIFY(QDir(host).mkpath(QStringLiteral("Mail/SEND")));
            fx.forms().settings().setHostFolder(host);
        }
        // The path is built by hand because queued() looks in the fixture's own host folder, which
        // isn't the one in use in the second row.
        const QString send = host + QStringLiteral("/Mail/SEND");
        // The name for 42 is taken before the send, which forces the second try.
        Fixture::writeFile(send + QStringLiteral("/G429.txt"), "waiting message");
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        const QString body = longBody();
        writeMessage(fx, personal, body);
        fx.fake().randoms = {randomFor(42), randomFor(77)};
        fx.main().Image1_Click();

        QVERIFY(fx.fake().messageBoxes.isEmpty());
        QCOMPARE(QDir(send).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"G429.txt", "G779.txt"}));
        // The expected body is encoded in one call, so a character damaged where two pieces meet,
        // or a remnant of the first try, shows up as a difference.
        QCOMPARE(Fixture::readFile(send + QStringLiteral("/G779.txt")),
                 personalFile("H" + platform::ansi::encodeHtml(body), "779"));
        // The folder above the outgoing one is checked as well, since that is where the file is
        // built when the host is on another file system.
        QCOMPARE(QDir(host + QStringLiteral("/Mail")).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
        QVERIFY(fx.main().txtSendMessage->isEmpty());
    }

    void everyNumberTaken()
    {
        // The fake draws the same number for ever: the drawing gives up, and says so.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        // 5000000 is the number that a draw of exactly one half stands for: 4999999.5 divided by
        // 9999999. No draws are listed in this test, so the fake falls back on its constant one.
        const QString waiting = fx.hostFile(QStringLiteral("Mail/SEND/G5000000.txt"));
        Fixture::writeFile(waiting, "waiting message");
        writeMessage(fx, personal, QStringLiteral("my text"));
        MainView& main = fx.main();
        main.Image1_Click();

        QCOMPARE(Fixture::readFile(waiting), QByteArray("waiting message"));
        QCOMPARE(queued(fx).size(), 1);
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(fx.fake().messageBoxes[0].contains(QStringLiteral("SEND")));
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        QVERIFY(main.Image1->isEnabled());
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
    }

    void failingWrite()
    {
#ifndef Q_OS_LINUX
        QSKIP("needs /dev/full");
#endif
        // The work file can't be written (a full disk): the user is told which file, and the
        // message stays in the editor.
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        const QString workFile = fx.programFile(QStringLiteral("Message.txt"));
        // Opening the link works and the writing fails, so the error comes up in the middle of the
        // work and not at its start.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), workFile));
        writeMessage(fx, personal, QStringLiteral("my text"));
        MainView& main = fx.main();
        main.Image1_Click();

        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes[0].contains(QDir::toNativeSeparators(workFile)),
                 qPrintable(fx.fake().messageBoxes[0]));
        QVERIFY(queued(fx).isEmpty());
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        QVERIFY(!main.txtSendMessage->isHidden());
        QVERIFY(main.Image1->isEnabled());
        // The menu entry for a new message stays off because the old one is still being written;
        // after a successful queueing it is on again.
        QVERIFY(!main.command("mnuSendMessage")->isEnabled());
        QVERIFY(fx.forms().isLoaded<frmWritemessage>());
    }

    void readOnlySendFolder()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("permissions don't bind the super-user");
#else
        QSKIP("a folder made read-only through its mode bits; POSIX only");
#endif
#ifdef Q_OS_UNIX
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        const QString send = fx.hostFile(QStringLiteral("Mail/SEND"));
        // Mode 0555 lets the folder be found and listed but takes no new file, so the failure
        // comes when the message is put in place. The mode is restored before the first check,
        // because a failing check would return and leave the folder read-only.
        QVERIFY(::chmod(QFile::encodeName(send).constData(), 0555) == 0);
        writeMessage(fx, personal, QStringLiteral("my text"));
        MainView& main = fx.main();
        fx.fake().randoms = {randomFor(42)};
        main.Image1_Click();
        ::chmod(QFile::encodeName(send).constData(), 0755);

        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        // The message box names the file in the outgoing folder here, not the work file, which
        // could be written.
        QVERIFY(fx.fake().messageBoxes[0].contains(QStringLiteral("G429.txt")));
        QVERIFY(queued(fx).isEmpty());
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        QVERIFY(main.Image1->isEnabled());
        // The folder exists, so the window for the host's path must stay away, unlike when the
        // folder is missing.
        QVERIFY(!fx.forms().frmPath2Zendrel().isVisible());
#endif
    }

    void hostOnAnotherFileSystem()
    {
#ifndef Q_OS_UNIX
        QSKIP("a second file system in /dev/shm; POSIX only");
#else
        // The work file can't be renamed across file systems; the message still appears in
        // the outgoing folder whole, under its name, and nothing else is left behind.
        QTemporaryDir shm(QStringLiteral("/dev/shm/ornaquil-test-XXXXXX"));
        if (!shm.isValid())
            QSKIP("no /dev/shm");
        Fixture fx;
        struct stat a
        {
        }, b{};
        // A rename works only within one file system, so equal device numbers would leave the
        // copying untested.
        if (::stat(QFile::encodeName(shm.path()).constData(), &a) != 0 ||
            ::stat(QFile::encodeName(fx.programFolder()).constData(), &b) != 0 ||
            a.st_dev == b.st_dev)
            QSKIP("/dev/shm is on the same file system as the test folder");
        QVERIFY(QDir(shm.path()).mkpath(QStringLiteral("Mail/SEND")));
        // Left by a queueing that was stopped part way, by this version and an older one.
        Fixture::writeFile(shm.path() + QStringLiteral("/Mail/~Ornaquil.tmp"), "half a message");
        // The leftovers lie in both places, Mail and Mail/SEND, and the two listings below require
        // that sending clears them from each.
        Fixture::writeFile(shm.path() + QStringLiteral("/Mail/SEND/~Ornaquil.tmp"), "half");
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H");
        writeMessage(fx, personal, QStringLiteral("body"));
        // The host folder is changed after the message was written, so the send has to use the
        // folder that is set at the time of the click.
        fx.forms().settings().setHostFolder(shm.path());
        QCOMPARE(fx.forms().hostFolder(), shm.path());
        fx.fake().randoms = {randomFor(42)};
        fx.main().Image1_Click();

        const QString send = shm.path() + QStringLiteral("/Mail/SEND");
        QCOMPARE(QDir(send).entryList(QDir::Files | QDir::Hidden), QStringList{"G429.txt"});
        QCOMPARE(Fixture::readFile(send + QStringLiteral("/G429.txt")), personalFile("Hbody"));
        QCOMPARE(QDir(shm.path() + QStringLiteral("/Mail")).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Message.txt"))));
        QVERIFY(fx.fake().messageBoxes.isEmpty());
#endif
    }
};

// The moc file has to follow the class, because Q_OBJECT is used in a source file here and the
// definitions in the moc file need the complete class.
ORNAQUIL_TEST(TestQueue)
#include "tst_queue.moc"

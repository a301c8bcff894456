// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The draft of the message being written: on disk after the typing pauses and never half
// written, offered back at the next start, kept as a dated file when declined, gone when the
// message is queued or Exit ends the program.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/CheckButton.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "message/Draft.h"
#include "message/DraftKeeper.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/DurableFile.h"
#include "platform/TextFile.h"
#include "preview/frmSaveFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Types messages into the running main view and follows the draft file from the first write to its
// removal. writeMessage() fills the header dialog and the editor; the DraftKeeper then writes
// after a pause or on writeNow(), and waitForDone() has to come before the file is examined. Tests
// that need a draft from an earlier run plant one with sample() and Draft::serialize() before
// start(). The fixture's fake gives the answers stored in it beforehand and records questions and
// messages. The last test leaves the main view out and kills a forked process in the middle of an
// atomic write.
struct Header
{
    QString type, topic, call, at, title;
};

// Types as the keyboard does, characters beyond ASCII included; "\n" is Enter.
void type(QWidget* widget, const QString& text)
{
    // Goes through the text by UTF-16 units, so a character outside the basic plane would arrive
    // as two separate key events.
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            // keyClick() takes a plain char, which can't hold a character such as €. The event
            // therefore carries it as text, with no real key code.
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

// Opens the header dialog, fills it as a user does and confirms; then types the body.
void writeMessage(Fixture& fx, const Header& h, const QString& body)
{
    // The order is that of the program: the header is filled and confirmed first, and the body is
    // typed into the editor after that.
    fx.main().editMessage();
    frmWritemessage& header = fx.forms().frmWritemessage();
    QTest::keyClicks(header.txtType, h.type);
    // A bulletin takes its topic from the combo box. For other types the address list is clicked
    // without a selection, which must leave the fields as they are, since the texts typed next are
    // compared later.
    if (h.type == u'B')
        header.cboTo->setEditText(h.topic);
    else
        header.liAddress_Click(); // nothing chosen: nothing happens
    QTest::keyClicks(header.txtCall, h.call);
    QTest::keyClicks(header.txtAt, h.at);
    QTest::keyClicks(header.txtTitle, h.title);
    header.cmdOK->click();
    type(fx.main().txtSendMessage, body);
}

// The result is empty if parse() refuses the bytes, so testing it tells whether a whole draft is
// on disk.
std::optional<Draft::Content> onDisk(const QString& path)
{
    return Draft::parse(Fixture::readFile(path));
}

// A bulletin, so the call stays empty. The body has a line break and a character beyond ASCII, and
// the time is fixed so that Draft::keptName() can be predicted.
Draft::Content sample()
{
    Draft::Content d;
    d.type = QStringLiteral("B");
    d.topic = QStringLiteral("ALL");
    d.at = QStringLiteral("WW");
    d.title = QStringLiteral("Field day");
    d.body = QStringLiteral("Meet at the hut\r\n€ 5 each");
    d.written = QDateTime(QDate(2026, 6, 27), QTime(14, 3, 9));
    return d;
}

} // namespace

// Lets Header be a column of test data. The macro specialises a Qt template and has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Header)

class TestDrafts : public QObject
{
    Q_OBJECT
private slots:
    void keptAndRestored_data()
    {
        QTest::addColumn<Header>("header");
        QTest::addColumn<QString>("body");
        // One row has a call and no topic, the other a topic and no call. The check of the queued
        // file joins the two and relies on one of them being empty.
        QTest::newRow("personal") << Header{"P", "", "DL1ABC", "DB0XYZ.#BAY.DEU.EU", "Hello"}
                                  << QStringLiteral("Dear Hans,\n\nno <B>loss</B> — € 73\n");
        QTest::newRow("bulletin") << Header{"B", "ALL", "", "WW", "Field day"}
                                  << QStringLiteral("Meet at the hut");
    }
    void keptAndRestored()
    {
        QFETCH(Header, header);
        QFETCH(QString, body);
        Fixture fx;
        fx.start();
        writeMessage(fx, header, body);
        // Read back from the editor, because its line breaks need not be the "\n" that stands for
        // Enter in body.
        const QString typed = fx.main().txtSendMessage->text();
        const QString path = fx.window().draftFile();
        QCOMPARE(path, fx.programFile(Draft::fileName()));
        // Not on every keystroke: after the pause.
        QVERIFY(!QFile::exists(path));
        // Four times the pause leaves room for a slow machine; the wait after it makes sure that
        // the writer has finished before the file is read.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), DraftKeeper::pauseMs * 4);
        fx.window().drafts()->waitForDone();
        const auto kept = onDisk(path);
        QVERIFY(kept);
        QCOMPARE(kept->body, typed);
        QCOMPARE(kept->title, header.title);

        // The process ends without Exit; the next start offers the draft back.
        fx.stop();
        // Has to be set before offerDraft() asks. True restores the draft, false sets it aside as
        // in the next test.
        fx.fake().answers = {true};
        MainView& main = fx.start();
        // Starting alone does not bring the text back; that happens in offerDraft(), after the
        // question.
        QVERIFY(main.txtSendMessage->isHidden());
        fx.window().offerDraft();
        QCOMPARE(fx.fake().asked.size(), 1);
        const QString question = fx.fake().asked.first();
        QVERIFY2(question.contains(Draft::firstLine(*kept)), qPrintable(question));
        // The question gives the time as local time in the system's short format, so the expected
        // text is built the same way.
        QVERIFY2(question.contains(
                     QLocale::system().toString(kept->written.toLocalTime(), QLocale::ShortFormat)),
                 qPrintable(question));

        QVERIFY(!main.txtSendMessage->isHidden());
        QCOMPARE(main.txtSendMessage->text(), typed);
        // Showing the text is not enough: the commands must also be in the state they have while a
        // message is being written, or it could not be queued or its header edited.
        QVERIFY(main.Image1->isEnabled());
        QVERIFY(!main.command("mnuSendMessage")->isEnabled());
        QVERIFY(main.command("mnuMessageEdit")->isVisible() &&
                main.command("mnuMessageEdit")->isEnabled());
        // loaded() gives a pointer that can be null, so it is tested before use. The header form
        // must exist with its fields filled, but stay hidden.
        const frmWritemessage* restored = fx.forms().loaded<frmWritemessage>();
        QVERIFY(restored && restored->isHidden());
        QCOMPARE(restored->txtType->text(), header.type);
        QCOMPARE(restored->cboTo->currentText(), header.topic);
        QCOMPARE(restored->txtCall->text(), header.call);
        QCOMPARE(restored->txtAt->text(), header.at);
        QCOMPARE(restored->txtTitle->text(), header.title);
        QVERIFY(fx.fake().messageBoxes.isEmpty());

        // What is queued is what was typed, header included.
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "");
        main.Image1_Click();
        const QStringList sent =
            QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).entryList(QDir::Files);
        QCOMPARE(sent.size(), 1);
        const QByteArray file =
            Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/") + sent.first()));
        // For the bulletin row this expects "B\r\nALL\r\nWW\r\nField day:HTM\r\n". The header
        // texts are plain ASCII, so toLatin1() loses nothing.
        QVERIFY(file.startsWith((header.type + "\r\n" + header.topic + header.call + "\r\n" +
                                 header.at + "\r\n" + header.title + ":HTM\r\n")
                                    .toLatin1()));
        // The body needs the program's own encoder instead, since € and the long dash have no
        // Latin-1 byte.
        QVERIFY(file.contains(platform::ansi::encodeHtml(typed)));
        // The draft is removed by the keeper, so the check has to wait for it as it does after a
        // write.
        fx.window().drafts()->waitForDone();
        QVERIFY(!QFile::exists(path));
    }

    // No keeps the draft as a dated text file beside the program; one of the same name
    // already there stays as it was.
    void declinedKeptAsDatedFile()
    {
        Fixture fx;
        const Draft::Content draft = sample();
        Fixture::writeFile(fx.programFile(Draft::fileName()), Draft::serialize(draft));
        const QString name = Draft::keptName(draft.written);
        Fixture::writeFile(fx.programFile(name), "older");
        fx.fake().answers = {false};
        MainView& main = fx.start();
        fx.window().offerDraft();

        QCOMPARE(fx.fake().asked.size(), 1);
        QVERIFY(main.txtSendMessage->isHidden());
        QVERIFY(!QFile::exists(fx.programFile(Draft::fileName())));
        QCOMPARE(Fixture::readFile(fx.programFile(name)), QByteArray("older"));
        // completeBaseName() drops just the last suffix, so the number goes directly before ".txt"
        // even if the name has other dots.
        const QString second = QFileInfo(name).completeBaseName() + QStringLiteral(" (2).txt");
        // The question already names the file with the number, so the free name must be found
        // before the user answers.
        QVERIFY2(fx.fake().asked.first().contains(second), qPrintable(fx.fake().asked.first()));
        QCOMPARE(Fixture::readFile(fx.programFile(second)), Draft::keptText(draft).toUtf8());

        // Nothing is offered a second time.
        fx.window().offerDraft();
        QCOMPARE(fx.fake().asked.size(), 1);
    }

    // A file that is not a whole draft is never offered and never lost.
    void cutDraftKeptAside()
    {
        Fixture fx;
        // Three bytes short, as a write that was cut off would leave it; parse() must not accept
        // it.
        const QByteArray cut = Draft::serialize(sample()).chopped(3);
        Fixture::writeFile(fx.programFile(Draft::fileName()), cut);
        fx.start();
        fx.window().offerDraft();
        QVERIFY(fx.fake().asked.isEmpty());
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(!QFile::exists(fx.programFile(Draft::fileName())));
        // Searched by pattern, because the test can't derive the date in the name from a draft
        // that does not parse.
        const QStringList kept =
            QDir(fx.programFolder()).entryList({QStringLiteral("Draft *.txt")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // The bytes are kept exactly as found, unlike a declined draft, which is turned into
        // readable text.
        QCOMPARE(Fixture::readFile(fx.programFile(kept.first())), cut);
    }

    void goneWhenTheMessageIs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("queued") << "queued";
        QTest::newRow("Exit, saved") << "saved";
        QTest::newRow("Exit, save cancelled") << "cancelled";
        QTest::newRow("Exit, empty editor") << "empty";
        QTest::newRow("Exit while it is queued") << "in flight";
    }
    void goneWhenTheMessageIs()
    {
        QFETCH(QString, how);
        Fixture fx;
        // The content is short and recognisable, because the row with Exit during queueing looks
        // for it directly before the body in the queued file.
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
        MainView& main = fx.start();
        writeMessage(fx, Header{"P", "", "G4XYZ", "GB7ABC", "Hi"},
                     how == u"empty" ? QString() : QStringLiteral("body"));
        // One character makes a draft worth writing; the text is taken out again before Exit, so
        // the program ends with an empty editor but a draft on disk.
        if (how == u"empty")
            QTest::keyClicks(main.txtSendMessage, QStringLiteral("x"));
        // Skips the pause, so the rows need not wait for it. Without a file on disk at this point,
        // the later check that it is gone would prove nothing.
        fx.window().drafts()->writeNow();
        fx.window().drafts()->waitForDone();
        const QString path = fx.window().draftFile();
        QVERIFY(QFile::exists(path));

        if (how == u"queued") {
            main.Image1_Click();
            QVERIFY(main.txtSendMessage->isHidden());
        } else if (how == u"in flight") {
            // Exit waits for the message, which is then queued: nothing is left to save.
            main.sendFrame().Image1_Click();
            // The click on the frame returns while the message is still being queued. After
            // main.Image1_Click() in the row above, the editor is already hidden.
            QVERIFY(main.sendFrame().isQueueing());
            main.command("mnuFileExit")->trigger();
            QVERIFY(main.programEnded());
            QVERIFY(fx.fake().messageBoxes.isEmpty());
            const QStringList sent =
                QDir(fx.hostFile(QStringLiteral("Mail/SEND"))).entryList(QDir::Files);
            QCOMPARE(sent.size(), 1);
            QVERIFY(Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/") + sent.first()))
                        .endsWith("H\r\nbody\r\n</BODY>\r\n</HTML>\r\n"));
        } else {
            if (how == u"empty")
                main.txtSendMessage->setText(QString());
            main.command("mnuFileExit")->trigger();
            // With text in the editor, Exit goes through the save form. Saving and cancelling both
            // end the program and both drop the draft.
            if (how == u"saved")
                fx.forms().frmSaveFile().Check1_Click();
            else if (how == u"cancelled")
                fx.forms().frmSaveFile().Check2_Click();
            QVERIFY(main.programEnded());
        }
        fx.window().drafts()->waitForDone();
        QVERIFY(!QFile::exists(path));
        // The emptied editor writes no draft afterwards.
        QTest::qWait(DraftKeeper::pauseMs + 500);
        // More than a whole pause has passed by now, so a write still scheduled would have
        // started, and this waits for it to finish.
        fx.window().drafts()->waitForDone();
        QVERIFY(!QFile::exists(path));
    }

    // A draft that can't be written is said once, not at every pause.
    void unwritableSaidOnce()
    {
        Fixture fx;
        // A folder where the file would go: no write can replace it, whoever runs the test.
        QVERIFY(QDir(fx.programFolder()).mkdir(Draft::fileName()));
        MainView& main = fx.start();
        writeMessage(fx, Header{"P", "", "G4XYZ", "GB7ABC", "Hi"}, QStringLiteral("one"));
        // Each pass changes the text, so there is something new to write and a new failure.
        // Processing events lets a report queued for the window appear before the next pass, where
        // a repeat would be counted.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClicks(main.txtSendMessage, QStringLiteral(" more"));
            fx.window().drafts()->writeNow();
            fx.window().drafts()->waitForDone();
            QCoreApplication::processEvents();
        }
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes.first().contains(
                     QDir::toNativeSeparators(fx.programFile(Draft::fileName()))),
                 qPrintable(fx.fake().messageBoxes.first()));
        // The failed writes must not disturb the editor: "one" followed by " more" three times.
        QCOMPARE(main.txtSendMessage->text(), QStringLiteral("one more more more"));
    }

    // A writer killed after writing and before the rename leaves the last whole draft.
    void killedWriterLeavesTheOldDraft()
    {
#ifndef Q_OS_UNIX
        QSKIP("kills a forked writer; POSIX only");
#else
        Fixture fx;
        const QString path = fx.programFile(Draft::fileName());
        const QByteArray before = Draft::serialize(sample());
        // writeAtomically() returns something that is true on failure, hence the negation.
        QVERIFY(!platform::writeAtomically(path, before));
        Draft::Content next = sample();
        // Much longer than the old draft, so a file with part of the new content could not pass
        // for the old one.
        next.body = QString(200000, u'x');
        const QByteArray after = Draft::serialize(next);

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Runs once the new content is written and before it replaces the old file. SIGKILL
            // can't be caught, so the child gets no chance to tidy up. The hook is set in the
            // child's copy of the memory and does not affect the parent.
            platform::setBeforeReplaceHook([](const QString&) { std::raise(SIGKILL); });
            platform::writeAtomically(path, after);
            // The child must not return into the test, where it would run the remaining checks and
            // the fixture's destructor a second time. _exit() also skips the exit handlers
            // inherited from the parent.
            _exit(0); // the hook did not run
        }
        int status = 0;
        // The child has to be gone before the folder is examined, and waiting for it also collects
        // its status.
        QCOMPARE(waitpid(child, &status, 0), child);
        // An ordinary exit with 0 means that the hook was not reached; the checks below would then
        // say nothing about an interrupted write.
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the writer was not killed");
        QCOMPARE(Fixture::readFile(path), before);
        QVERIFY(onDisk(path));
        // Nothing else is left beside it.
        QCOMPARE(QDir(fx.programFolder()).entryList({Draft::fileName() + u'*'}, QDir::Files),
                 QStringList{Draft::fileName()});
#endif
    }
};

ORNAQUIL_TEST(TestDrafts)
#include "tst_drafts.moc"

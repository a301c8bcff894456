// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview page: its bytes, where it lands, and what happens when it can't be written.

#include "Fixture.h"
#include "TestRegistry.h"

#include "MainView.h"
#include "controls/EditorBox.h"
#include "forms/MessageText.h"
#include "forms/Settings.h"
#include "message/frmWritemessage.h"
#include "preview/PreviewCommand.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

// A message being written: header typed and confirmed, the body in the editor.
void writeMessage(Fixture& fx, const QString& type, const QString& topic, const QString& call,
                  const QString& title, const QString& body)
{
    // The order counts: the callsign is set first, the dialog is filled in and confirmed next, and
    // the body goes into the editor last.
    MainView& main = fx.main();
    Settings& settings = fx.forms().settings();
    // The three settings are set together, so homepage and email are handed back as they are. The
    // callsign is the one the expected titles and the from field show.
    settings.setPersonal(settings.homepage(), settings.email(), QStringLiteral("pa3xyz"));
    main.editMessage();
    frmWritemessage& dialog = fx.forms().frmWritemessage();
    // The type is typed key by key, so the field gets real key events as from a user.
    QTest::keyClicks(dialog.txtType, type);
    if (!topic.isEmpty())
        dialog.cboTo->setEditText(topic); // as picked from the list
    dialog.txtCall->setText(call);
    dialog.txtAt->setText(QStringLiteral("DB0XYZ.#BAY.DEU.EU"));
    dialog.txtTitle->setText(title);
    dialog.cmdOK_Click();
    main.txtSendMessage->setText(body);
}

// A message whose text changes while it is being taken: each reader gives the first half of its
// version, and then says the text changed, but for the last version, which it gives whole.
class ChangingMessage : public MessageText
{
public:
    // The texts in the order they appear, the last being the one that stays. There must be at
    // least one, as text() takes the last without asking.
    QStringList versions;
    bool goesAway = false; // the message is no longer written once it changed
    // Mutable, because rawTextReader() is const and still has to count the readers it has given
    // out.
    mutable int readers = 0;
    mutable bool written = true;

    bool isBeingWritten() const override { return written; }
    void insertAtCaret(const QString&) override {}
    void focus() override {}
    QString text() const override { return versions.constLast(); }
    QString rawText() const override { return versions.constLast(); }
    RawTextReader rawTextReader() const override
    {
        // Each new reader gets the next version, and the index stops at the last. With two
        // versions, three readers get 0, 1 and 1.
        const int version = std::min(readers++, int(versions.size()) - 1);
        const bool last = version == versions.size() - 1;
        const QString text = versions.at(version);
        // The count is copied into the lambda, so each reader starts with its own first half. The
        // lambda also keeps a pointer to this message, which must outlive it.
        int calls = 0;
        return [this, text, last, calls](QString& into, int) mutable -> Slice {
            // Half of an outdated version is handed over on purpose: of "old text" the reader
            // gives "old " and then says Changed. Whoever reads has to throw that piece away
            // before starting again.
            if (calls++ == 0) {
                into += text.left(text.size() / 2);
                return Slice::More;
            }
            if (!last) {
                // The message is marked as gone before Changed is returned, so a caller that then
                // asks isBeingWritten() gets false.
                if (goesAway)
                    written = false;
                return Slice::Changed;
            }
            // The second half starts where the first one ended, also for an odd length: "third
            // one" has 9 characters and is given as 4 and 5.
            into += text.mid(text.size() / 2);
            return Slice::Whole;
        };
    }
    void holdForQueueing() override {}
    void endQueueing() override {}
    void insertGuarded(const QString&) override {}
};

// The whole page as bytes, with the given bytes between the BODY lines. The break after them
// belongs to the page, so inner holds just the filled-in template followed by the message.
QByteArray pageAround(const QByteArray& inner)
{
    return "<HTML>\r\n<TITLE>(Ornaquil) Message from pa3xyz</TITLE>\r\n<BODY>\r\n" + inner +
           "\r\n</BODY>\r\n</HTML>\r\n";
}

} // namespace

// Every test makes its own Fixture, so the folders, the pages opened and the message boxes
// recorded start afresh each time.
class TestPreview : public QObject
{
    Q_OBJECT
private slots:
    void page_data()
    {
        QTest::addColumn<QByteArray>("headerTxt");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("expected");

        // The call typed as dl1abc and the type p come out in capitals, while the sender stays as
        // it was set. The line break of the template is kept between it and the body.
        QTest::newRow("personal")
            << QByteArray("<to>|<type>|<from>|<subject>\r\n") << "p"
            << ""
            << "Hi<BR>\r\n73"
            << QByteArray("<HTML>\r\n<TITLE>(Ornaquil) Message from pa3xyz</TITLE>\r\n"
                          "<BODY>\r\nDL1ABC|P|pa3xyz|Hello World\r\nHi<BR>\r\n73\r\n"
                          "</BODY>\r\n</HTML>\r\n");
        // The placeholders are matched by case: both in small letters are filled in, and the one
        // in capitals stays as text. The template has no line break at its end, so the body
        // follows directly.
        QTest::newRow("bulletin topic in upper case") << QByteArray("<to> <to> <TO>") << "b"
                                                      << "sale"
                                                      << "x" << pageAround("SALE SALE <TO>x");
        QTest::newRow("empty editor") << QByteArray("T\r\n") << "p"
                                      << ""
                                      << "" << pageAround("T\r\n");
        // With no template the page is the body alone, and the path of the picture is not
        // rewritten.
        QTest::newRow("empty template")
            << QByteArray() << "p"
            << ""
            << "<IMG SRC=\"../HTMLIB/a.gif\">" << pageAround("<IMG SRC=\"../HTMLIB/a.gif\">");
        // The template's byte E9 goes through as it is. In the body the euro sign has a place in
        // Windows-1252, byte 80, while U+263A has none and becomes a numeric reference, 263A being
        // 9786 in decimal.
        QTest::newRow("beyond the code page")
            << QByteArray("\xe9<subject>") << "p"
            << "" << QString::fromUtf8("\u20ac\u263a") << pageAround("\xe9Hello World\x80&#9786;");
    }
    void page()
    {
        QFETCH(QByteArray, headerTxt);
        QFETCH(QString, type);
        QFETCH(QString, topic);
        QFETCH(QString, body);
        QFETCH(QByteArray, expected);

        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), headerTxt);
        // A bulletin is addressed by its topic, so its call stays empty; the personal rows have no
        // topic and use the call.
        const QString call = topic.isEmpty() ? QStringLiteral("dl1abc") : QString();
        writeMessage(fx, type, topic, call, QStringLiteral("Hello World"), body);
        MainView& main = fx.main();
        main.trigger("mnuPreview");

        const QString pagePath = fx.hostFile(QStringLiteral("Temp/preview.htm"));
        // The page is read straight after the command, without waiting, so it has to be complete
        // when trigger() returns.
        QCOMPARE(Fixture::readFile(pagePath), expected);
        QCOMPARE(fx.fake().opened, QStringList{pagePath});
        // The coding for the page must not reach back into the editor, nor the filling in of
        // placeholders into the template file.
        QCOMPARE(main.editorText(), body);
        QVERIFY(fx.fake().messageBoxes.isEmpty());
        QCOMPARE(Fixture::readFile(fx.programFile(QStringLiteral("header.txt"))), headerTxt);
    }

    void textChangedWhileTaken_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<bool>("goesAway");
        QTest::addColumn<QByteArray>("expected"); // the page, or none
        QTest::newRow("changed once")
            << QStringList{"old text", "new words"} << false << pageAround("new words");
        QTest::newRow("changed twice")
            << QStringList{"first", "second", "third one"} << false << pageAround("third one");
        // Here the text changes and the message is then gone, so there is no version left to show.
        // The empty expectation stands for no page and no browser.
        QTest::newRow("no longer written")
            << QStringList{"old text", "new words"} << true << QByteArray();
    }
    void textChangedWhileTaken()
    {
        // The page shows the text as it stands, never pieces of two versions of it.
        QFETCH(QStringList, versions);
        QFETCH(bool, goesAway);
        QFETCH(QByteArray, expected);
        Fixture fx;
        fx.main(); // the host folder in force
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "");
        ChangingMessage message;
        message.versions = versions;
        message.goesAway = goesAway;
        // The message and this window are locals of the test, and the writing may go on after
        // showPreview() returns. The wait below keeps them alive until it is over.
        QObject window;
        preview::showPreview(fx.forms(), message, QStringLiteral("pa3xyz"), &window, {});
        // qWaitFor() handles events while it waits, which the writing may need to go on, and gives
        // up after 10 seconds.
        QVERIFY(QTest::qWaitFor([] { return !preview::isWritingPage(); }, 10000));
        const QString pagePath = fx.hostFile(QStringLiteral("Temp/preview.htm"));
        if (expected.isEmpty()) {
            QVERIFY(!QFileInfo::exists(pagePath));
            QVERIFY(fx.fake().opened.isEmpty());
        } else {
            QCOMPARE(Fixture::readFile(pagePath), expected);
            QCOMPARE(fx.fake().opened, QStringList{pagePath});
        }
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // No message is being written here, so the command does nothing: no page, no browser and no
    // complaint, although the template is there.
    void editorHidden()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "T");
        fx.main().trigger("mnuPreview");
        QVERIFY(!QFileInfo::exists(fx.hostFile(QStringLiteral("Temp/preview.htm"))));
        QVERIFY(fx.fake().opened.isEmpty());
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // No template is written beforehand. A missing one counts as empty, so the page is the body
    // alone, and an empty file is left for the user to fill in.
    void missingTemplateCreatedEmpty()
    {
        Fixture fx;
        writeMessage(fx, QStringLiteral("p"), QString(), QStringLiteral("dl1abc"),
                     QStringLiteral("Hello"), QStringLiteral("body"));
        fx.main().trigger("mnuPreview");
        const QString header = fx.programFile(QStringLiteral("header.txt"));
        QVERIFY(QFileInfo::exists(header));
        QCOMPARE(QFileInfo(header).size(), 0);
        QCOMPARE(Fixture::readFile(fx.hostFile(QStringLiteral("Temp/preview.htm"))),
                 pageAround("body"));
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    void tempFolder_data()
    {
        QTest::addColumn<QString>("existing"); // the Temp folder as it lies on disk, or empty
        QTest::newRow("other case") << "temp";
        QTest::newRow("missing") << "";
    }
    void tempFolder()
    {
        // The page goes into the host's Temp folder whatever its case; one that is missing is
        // made. Two previews leave the second.
        QFETCH(QString, existing);
        Fixture fx;
        // Clears the folder first, so that the row alone decides what is on disk. A folder that
        // isn't there counts as removed.
        QVERIFY(QDir(fx.hostFile(QStringLiteral("Temp"))).removeRecursively());
        if (!existing.isEmpty())
            QVERIFY(QDir(fx.hostFolder()).mkdir(existing));
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "");
        writeMessage(fx, QStringLiteral("p"), QString(), QString(), QStringLiteral("Hello"),
                     QStringLiteral("first"));
        MainView& main = fx.main();
        main.trigger("mnuPreview");
        // The second preview has to replace the first under the same name. The list of files below
        // then shows one page and nothing left over from the writing.
        main.txtSendMessage->setText(QStringLiteral("second"));
        main.trigger("mnuPreview");

        const QString folder = fx.hostFile(existing.isEmpty() ? QStringLiteral("Temp") : existing);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"preview.htm"});
        // Collects every folder called Temp in any case, so that a second one made beside "temp"
        // would be found where names are case-sensitive.
        QStringList temps;
        for (const QString& sub :
             QDir(fx.hostFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (sub.compare(QStringLiteral("temp"), Qt::CaseInsensitive) == 0)
                temps << sub;
        QCOMPARE(temps, QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(Fixture::readFile(folder + QStringLiteral("/preview.htm")), pageAround("second"));
        QCOMPARE(fx.fake().opened.size(), 2);
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    void pageCannotBeWritten()
    {
        // "Temp" is a file here, so no page can be written below it: the user is told, the
        // browser is not asked, and the text stays.
        Fixture fx;
        // The folder has to go first, as a file can't take the name of a folder that exists.
        QVERIFY(QDir(fx.hostFile(QStringLiteral("Temp"))).removeRecursively());
        Fixture::writeFile(fx.hostFile(QStringLiteral("Temp")), "not a folder");
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "");
        writeMessage(fx, QStringLiteral("p"), QString(), QString(), QStringLiteral("Hello"),
                     QStringLiteral("my text"));
        MainView& main = fx.main();
        main.trigger("mnuPreview");

        // One message, not one for each step that fails, and it has to name the page.
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes[0].contains(QStringLiteral("preview.htm")),
                 qPrintable(fx.fake().messageBoxes[0]));
        QVERIFY(fx.fake().opened.isEmpty());
        QCOMPARE(main.editorText(), QStringLiteral("my text"));
        // The editor stays open as well, so the user can go on writing after the failure.
        QVERIFY(!main.txtSendMessage->isHidden());
    }
};

ORNAQUIL_TEST(TestPreview)
#include "tst_preview.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/EditorBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

// "Paste Quoted": the block byte for byte from the settings file's QUOTE section and the
// clipboard, and where it goes in the editor.

namespace {

// The block with every key missing, up to the quoted text, and what follows it.
const QString defaultHead = QStringLiteral(
    "<CENTER><TABLE WIDTH=100% BORDER=0><TR><TD BGCOLOR=\"#CECECE\">"
    "<FONT COLOR=\"#FF0000\" SIZE=5 FACE=\"Comic Sans MS\"><B>QUOTE</B>"
    "<TD BGCOLOR=\"#DDDDDD\">\"<FONT SIZE=3 FACE=\"Comic Sans MS\" COLOR=\"#000000\">");
// The quotation mark that opens the quoted text is near the end of defaultHead and the closing one
// is here, so the clipboard's text goes between the two without any quotes of its own.
const QString tail = QStringLiteral("\"</TD></TR></TABLE></CENTER>");

// The section as the personal information dialog writes it on OK.
const QByteArray personalSection = "[QUOTE]\r\n"
                                   "BG_LEFT=#CECECE\r\n"
                                   "TEXT=QUOTE:\r\n"
                                   "FONTFACE_LEFT=Comic Sans MS\r\n"
                                   "FONTSIZE_LEFT=5\r\n"
                                   "FONTCOLOR_LEFT=#FF0000\r\n"
                                   "BG_RIGHT=#DDDDDD\r\n"
                                   "FONTFACE_RIGHT=Comic Sans MS\r\n"
                                   "FONTSIZE_RIGHT=3\r\n"
                                   "FONTCOLOR_RIGHT=#000000\r\n";

// A null pointer and an empty string are different cases: null puts data on the clipboard that is
// not text, while an empty string puts text of no length there.
void setClipboard(const QString* text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text) {
        clipboard->setText(*text);
    } else {
        // Something on the clipboard, but no text.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-ornaquil-test"), "\x01\x02");
        // setMimeData() takes ownership of the object, so it must not be deleted here.
        clipboard->setMimeData(data);
    }
}

} // namespace

// The clipboard belongs to the whole application and outlives each Fixture, so every test sets it
// before pasting instead of relying on what an earlier row left there.
class TestQuotedPaste : public QObject
{
    Q_OBJECT
private slots:
    void block_data()
    {
        // The section column is added to the settings file as it stands. When hasText is false the
        // clipboard column is not used.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");

        // An empty section means that each piece of the block comes from its default, which is the
        // text of defaultHead.
        QTest::newRow("every key missing")
            << QByteArray() << true << "abc" << defaultHead + "abc" + tail;
        // The dialog's values equal the defaults except for the text, which has a colon: "QUOTE:"
        // instead of "QUOTE". defaultHead is copied first because replace() changes the string it
        // is called on.
        QTest::newRow("after the personal dialog")
            << personalSection << true << "abc"
            << QString(defaultHead)
                       .replace(QStringLiteral("<B>QUOTE</B>"), QStringLiteral("<B>QUOTE:</B>")) +
                   "abc" + tail;
        // Nine different values show up any two keys that are swapped, as the block does not use
        // them in the file's order: C5 stands before +1 and F3. Section and key names also match
        // in lower case, and the sizes "+1" and "-2" are kept as text, since a number would lose
        // the plus sign.
        QTest::newRow("each key in its own place")
            << QByteArray("[quote]\r\nbg_left=L1\r\nTEXT=T2\r\nFONTFACE_LEFT=F3\r\n"
                          "FONTSIZE_LEFT=+1\r\nFONTCOLOR_LEFT=C5\r\nBG_RIGHT=R6\r\n"
                          "FONTFACE_RIGHT=F7\r\nFONTSIZE_RIGHT=-2\r\nFONTCOLOR_RIGHT=C9\r\n")
            << true << "q"
            << QStringLiteral("<CENTER><TABLE WIDTH=100% BORDER=0><TR><TD BGCOLOR=\"L1\">"
                              "<FONT COLOR=\"C5\" SIZE=+1 FACE=\"F3\"><B>T2</B>"
                              "<TD BGCOLOR=\"R6\">\"<FONT SIZE=-2 FACE=\"F7\" COLOR=\"C9\">q"
                              "\"</TD></TR></TABLE></CENTER>");
        // A default stands in only for a missing key. TEXT= with nothing after it gives <B></B>,
        // and an empty FONTSIZE_RIGHT leaves "SIZE=" without a value.
        QTest::newRow("present but empty keys give empty pieces")
            << QByteArray("[QUOTE]\r\nTEXT=\r\nFONTSIZE_RIGHT=\r\n") << true << "abc"
            << QString(defaultHead)
                       .replace(QStringLiteral("<B>QUOTE</B>"), QStringLiteral("<B></B>"))
                       .replace(QStringLiteral("<FONT SIZE=3 "), QStringLiteral("<FONT SIZE= ")) +
                   "abc" + tail;
        QTest::newRow("several lines keep their breaks")
            << QByteArray() << true << "one\r\ntwo\r\n\r\nthree"
            << defaultHead + "one\r\ntwo\r\n\r\nthree" + tail;
        // The quoted text may contain markup of its own, so "<" and "&" go in unescaped and
        // "&amp;" is not decoded.
        QTest::newRow("markup and entities unchanged")
            << QByteArray() << true << "a < b & \"c\" &amp; <B>"
            << defaultHead + "a < b & \"c\" &amp; <B>" + tail;
        // Both this row and the next still insert the block, with nothing between head and tail,
        // so an empty clipboard does not cancel the command.
        QTest::newRow("empty clipboard") << QByteArray() << true << "" << defaultHead + tail;
        QTest::newRow("clipboard without text")
            << QByteArray() << false << "" << defaultHead + tail;
    }
    void block()
    {
        QFETCH(QByteArray, section);
        QFETCH(bool, hasText);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        Fixture fx;
        // The section is added behind what the settings file already holds, so the fixture's other
        // settings stay in force, and it is written before the program starts.
        fx.writeIni(Fixture::readFile(fx.iniFile()) + section);
        MainView& w = fx.start();
        setClipboard(hasText ? &clipboard : nullptr);

        // The editor has not been shown here, yet the block must go in. The date stamp, link and
        // signature commands differ in this: they do nothing while the editor is hidden.
        w.command("mnuPopupPasteQuote")->trigger();

        QCOMPARE(w.editorText(), expected);
        // The clipboard is only read.
        if (hasText)
            QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    void placement_data()
    {
        // selectFrom is where the selection starts and selectTo is where the caret ends up, so a
        // row with the larger number first selects backwards.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QString>("expected");
        const QString block = defaultHead + "abc" + tail;
        // Positions 6 to 11 cover "world", so the block goes between that word and the exclamation
        // mark.
        QTest::newRow("selection stays, block after it")
            << "Hello world!" << 6 << 11 << "Hello world" + block + "!";
        // The caret is at 6 here, but the block must still go in at 11: the end of the selection
        // counts, not the caret.
        QTest::newRow("selection made backwards")
            << "Hello world!" << 11 << 6 << "Hello world" + block + "!";
        // A line break is one position in the document although it is CR LF in the text. Positions
        // 1 to 4 therefore cover "b", the break and "c", and the block stands before "d".
        QTest::newRow("selection over a line break")
            << "ab\r\ncd" << 1 << 4 << "ab\r\nc" + block + "d";
        QTest::newRow("caret only") << "Hello" << 2 << 2 << "He" + block + "llo";
    }
    // The selected text goes back in with the block directly behind it; the caret ends
    // after the block and nothing is selected.
    void placement()
    {
        QFETCH(QString, before);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QString, expected);
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.txtSendMessage->setText(before);
        QTextCursor c = w.txtSendMessage->textCursor();
        c.setPosition(selectFrom);
        // KeepAnchor leaves the anchor at selectFrom and moves only the caret. With equal numbers
        // nothing is selected.
        c.setPosition(selectTo, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so the selection takes effect in the editor only once the
        // cursor is handed back.
        w.txtSendMessage->setTextCursor(c);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));

        w.trigger("mnuPopupPasteQuote");

        QCOMPARE(w.editorText(), expected);
        QVERIFY(!w.txtSendMessage->hasSelection());
        w.txtSendMessage->insertAtCaret(QStringLiteral("|"));
        // The bar goes in at the caret, so finding it directly behind the tail proves that the
        // caret ended there.
        QVERIFY(w.editorText().contains(tail + "|"));
    }

    // Every use reads the section again: no restart between a change and its effect.
    void readsSettingsAnew()
    {
        Fixture fx;
        MainView& w = fx.start();
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        w.trigger("mnuPopupPasteQuote");
        // The first paste shows the default text, which proves that the later change comes from
        // the section added afterwards.
        QVERIFY(w.editorText().contains(QStringLiteral("<B>QUOTE</B>")));

        fx.writeIni(Fixture::readFile(fx.iniFile()) + "[QUOTE]\r\nTEXT=Zitat\r\n");
        // The first block is removed so that the whole text can be compared with a single block
        // below.
        w.txtSendMessage->setText(QString());
        w.trigger("mnuPopupPasteQuote");
        QCOMPARE(w.editorText(),
                 QString(defaultHead)
                         .replace(QStringLiteral("<B>QUOTE</B>"), QStringLiteral("<B>Zitat</B>")) +
                     "x" + tail);
    }
};

ORNAQUIL_TEST(TestQuotedPaste)
#include "tst_quote.moc"

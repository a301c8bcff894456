// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "editor/InsertTexts.h"
#include "editor/frmHTMLtags.h"
#include "forms/Settings.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

// The Options menu's inserts (date stamp, links, signature) and the HTML tag list.

namespace {

// Items are read in index order, so comparing the result checks the order and duplicates of the
// entries as well as their texts. An empty combo box gives an empty list.
QStringList entries(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. The slots that drive the program build their own Fixture, so no text, file or setting
// passes from one row to the next. timeStamp() and tagOrder() need none, as they call the
// functions in inserttexts directly.
class TestInserts : public QObject
{
    Q_OBJECT
private slots:
    void timeStamp_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");
        // The locale is named here instead of taken from the system, so the expected names and
        // separators are the same on every machine.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("morning: hour with leading zero, day without")
            << english << QDateTime(QDate(2027, 11, 2), QTime(9, 5, 9))
            << "Message timed: Tuesday, Nov 2 2027  09:05:09\r\n";
        QTest::newRow("afternoon: 24-hour clock even where the locale uses AM/PM")
            << english << QDateTime(QDate(2027, 11, 2), QTime(14, 5, 9))
            << "Message timed: Tuesday, Nov 2 2027  14:05:09\r\n";
        QTest::newRow("midnight, two-digit day")
            << english << QDateTime(QDate(2027, 11, 23), QTime(0, 0, 0))
            << "Message timed: Tuesday, Nov 23 2027  00:00:00\r\n";
        // Only the names and the time separator follow the locale. The words "Message timed:", the
        // order month, day, year and the two spaces before the time stay as in the English rows.
        QTest::newRow("the locale's names and time separator")
            << QLocale(QLocale::Danish, QLocale::Denmark)
            << QDateTime(QDate(2027, 11, 2), QTime(9, 5, 9))
            << "Message timed: tirsdag, nov. 2 2027  09.05.09\r\n";
    }
    void timeStamp()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        // Time and locale come in as arguments, so this checks the format alone; dateTimeCommand()
        // checks where the command gets them from.
        QCOMPARE(inserttexts::timeStamp(when, locale), expected);
    }

    // The command reads the services' clock and names the day and month in English, as the
    // stamp's own words are, whatever the system's language; it does not move the focus and does
    // nothing with no message being written.
    void dateTimeCommand()
    {
        Fixture fx;
        // A fixed clock makes the stamp predictable: 14:05:09 on 2 November 2027 has to appear in
        // the text exactly so.
        fx.fake().clock = QDateTime(QDate(2027, 11, 2), QTime(14, 5, 9));
        MainView& w = fx.start();
        // The editor has not been shown yet, which is the state with no message being written, so
        // this first trigger must leave the text empty.
        w.command("mnuDateTime")->trigger();
        QCOMPARE(w.editorText(), QString());

        fx.showEditor();
        w.show();
        // A widget reports focus only while its window is the active one. Without this wait the
        // hasFocus() check at the end could fail although the command left the focus alone.
        QVERIFY(QTest::qWaitForWindowActive(w.widget()));
        // The focus is put on a control outside the editor before the command runs, so that a
        // command which pulled it into the editor would be noticed.
        w.Option3->setFocus();
        w.txtSendMessage->insertAtCaret(QStringLiteral("Hi "));
        w.command("mnuDateTime")->trigger();
        // "Hi " left the caret behind its space, so the stamp follows directly, and the line break
        // belongs to the inserted text.
        QCOMPARE(w.editorText(),
                 QStringLiteral("Hi Message timed: Tuesday, Nov 2 2027  14:05:09\r\n"));
        QVERIFY(w.Option3->hasFocus());
    }

    void links_data()
    {
        // The email column chooses which of the two links a row tests: true for the mailto link,
        // false for the homepage link.
        QTest::addColumn<bool>("email");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one-letter e-mail address") << true << "x"
                                                   << "<A HREF=\"mailto:x\">E-mail me!</A>";
        // The stored text gets no special treatment: its spaces are neither encoded nor taken as a
        // sign that the address is unset.
        QTest::newRow("placeholder inserted as stored")
            << true << "Your E-mail address"
            << "<A HREF=\"mailto:Your E-mail address\">E-mail me!</A>";
        // An empty address still gives a complete link, with nothing after "mailto:".
        QTest::newRow("empty e-mail address") << true << ""
                                              << "<A HREF=\"mailto:\">E-mail me!</A>";
        QTest::newRow("one-letter homepage") << false << "h"
                                             << "<A HREF=\"h\">visit my homepage</A>";
        // The ampersand must stay a bare "&" and the tilde a tilde; any escaping on the way from
        // the settings to the editor would show here.
        QTest::newRow("homepage unchanged")
            << false << "http://example.org/~pa0abc/?a=1&b=2"
            << "<A HREF=\"http://example.org/~pa0abc/?a=1&b=2\">visit my homepage</A>";
    }
    // Both links carry the stored address as it is; hidden editor: nothing.
    void links()
    {
        QFETCH(bool, email);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        Fixture fx;
        MainView& w = fx.start();
        // Each link can be reached by two commands, one from the menu and one from the popup. Both
        // are fetched because both have to insert the same text.
        QAction* menuItem = email ? w.command("mnuHTMLEmail") : w.command("mnuHTMLhomepage");
        QAction* popupItem = email ? w.command("mnuPopUpEmail") : w.command("mnuPopUpHome");
        Settings& settings = fx.forms().settings();
        // setPersonal() takes homepage, e-mail address and callsign together. The two values not
        // under test are read back and passed in again, so a row changes just one of them.
        if (email)
            settings.setPersonal(settings.homepage(), address, settings.callsign());
        else
            settings.setPersonal(address, settings.email(), settings.callsign());

        // This runs before showEditor(), so the address is already stored and only the hidden
        // editor can keep the link out.
        menuItem->trigger();
        QCOMPARE(w.editorText(), QString());

        fx.showEditor();
        menuItem->trigger();
        QCOMPARE(w.editorText(), expected);
        popupItem->trigger();
        // The second link lands right behind the first, because an insert leaves the caret after
        // its own text. For the address "x" the editor now holds the mailto link twice with
        // nothing between.
        QCOMPARE(w.editorText(), expected + expected);
    }

    void signature_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The last line has no break in the file but gets CR LF like the others, so whatever
        // follows the signature starts on a new line.
        QTest::newRow("two lines, no final break")
            << "sig.txt" << QByteArray("73 de X\r\n<B>Y</B>") << "73 de X\r\n<B>Y</B>\r\n";
        QTest::newRow("leading spaces and tabs kept")
            << "sig.txt" << QByteArray("   73\r\n\t de X  \r\n") << "   73\r\n\t de X  \r\n";
        QTest::newRow("empty lines kept")
            << "sig.txt" << QByteArray("a\r\n\r\nb\r\n\r\n") << "a\r\n\r\nb\r\n\r\n";
        // Zero bytes are no line at all and insert nothing, while the next row's single CR LF is
        // one empty line and inserts one break.
        QTest::newRow("empty file") << "sig.txt" << QByteArray() << "";
        QTest::newRow("one empty line") << "sig.txt" << QByteArray("\r\n") << "\r\n";
        // A line feed alone also ends a line, and the inserted text has CR LF in its place:
        // "a\nb\n" becomes "a\r\nb\r\n".
        QTest::newRow("bare line feeds") << "sig.txt" << QByteArray("a\nb\n") << "a\r\nb\r\n";
        // Byte 0xE9 has to become é and 0x80 the euro sign, as in Windows-1252; read as Latin-1,
        // 0x80 would be a control character. The spaces in the literal also end the hex escapes,
        // which would otherwise take in any hex digit that followed.
        QTest::newRow("8-bit text") << "sig.txt" << QByteArray("Andr\xe9 \x80 5\r\n")
                                    << QString::fromUtf8("Andr\u00e9 \u20ac 5\r\n");
        // Where the file system itself ignores case this row passes anyway; it matters where
        // SIG.TXT and sig.txt are two different names.
        QTest::newRow("name matched without regard to case")
            << "SIG.TXT" << QByteArray("upper") << "upper\r\n";
    }
    // The signature goes in line by line, each line with CR LF, at the caret.
    void signature()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        Fixture fx;
        Fixture::writeFile(fx.programFile(fileName), bytes);
        MainView& w = fx.start();
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("[]"));
        QTextCursor c = w.txtSendMessage->textCursor();
        // The caret stands between the two brackets, so text inserted at the start, at the end or
        // over the old text would give a different result.
        c.setPosition(1);
        w.txtSendMessage->setTextCursor(c);

        w.command("mnuSig")->trigger();

        QCOMPARE(w.editorText(), "[" + expected + "]");
        // The caret ends after the last line.
        w.txtSendMessage->insertAtCaret(QStringLiteral("|"));
        // The bar marks the caret. It has to come between the signature and the closing bracket,
        // and not at the old position 1, unless the signature is empty and both are the same
        // place.
        QCOMPARE(w.editorText(), "[" + expected + "|]");
        // The file is only read.
        QCOMPARE(Fixture::readFile(fx.programFile(fileName)), bytes);
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // A missing signature file is created empty (then nothing is inserted); with no message
    // being written the command does nothing at all, not even that.
    void signatureFileMissing()
    {
        Fixture fx;
        MainView& w = fx.start();
        const QString path = fx.programFile(QStringLiteral("sig.txt"));
        w.command("mnuPopupSig")->trigger();
        // The file's absence after a triggered command shows that the check for an open editor
        // comes before the file is created.
        QVERIFY(!QFileInfo::exists(path));

        fx.showEditor();
        w.command("mnuPopupSig")->trigger();
        QVERIFY(QFileInfo::exists(path));
        // Existence and size are checked apart because QFileInfo also reports size 0 for a file
        // that is not there.
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(w.editorText(), QString());
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // A set-up file that cannot be read is named in a message box and nothing goes in.
    void setupFileUnreadable_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("signature") << "sig.txt";
        QTest::newRow("tag list") << "htmltags.txt";
    }
    void setupFileUnreadable()
    {
        QFETCH(QString, fileName);
        Fixture fx;
        // Opening a folder as a file fails for every user, whereas a file without read permission
        // could still be opened by one with full rights.
        QDir(fx.programFolder()).mkdir(fileName); // a folder where the file should be
        MainView& w = fx.start();
        fx.showEditor();

        // The file name decides what is run: the signature has a menu command, while the tag list
        // opens by a click on Label1.
        if (fileName == QLatin1String("sig.txt"))
            w.trigger("mnuSig");
        else
            w.Label1_Click();

        QCOMPARE(w.editorText(), QString());
        // This matters for the tag list row: after a failed read no empty strip may be left open.
        QVERIFY(!fx.forms().isLoaded<frmHTMLtags>());
        // QCOMPARE leaves the function when it fails, so first() below is not reached with an
        // empty list.
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes.first().contains(
                     QDir::toNativeSeparators(fx.programFile(fileName))),
                 qPrintable(fx.fake().messageBoxes.first()));
    }

    void tagOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // Equal ones keep their order from the file: <br> came before <BR>, "A" before "a" and "b"
        // before "B". The empty line sorts first, and the tags stand before the letters because
        // "<" has a lower code.
        QTest::newRow("without regard to case, equal ones in file order")
            << QStringList{"b", "<HR WIDTH=\"100%\">", "A", "<br>", "", "a", "<BR>", "B"}
            << QStringList{"", "<br>", "<BR>", "<HR WIDTH=\"100%\">", "A", "a", "b", "B"};
        // "&" has a lower code than "<", so both entities come before <P>, and neither is dropped
        // as a repeat.
        QTest::newRow("duplicates kept")
            << QStringList{"&nbsp;", "<P>", "&nbsp;"} << QStringList{"&nbsp;", "&nbsp;", "<P>"};
        // Nothing is trimmed before comparing. The leading space puts " <A>" first, and the
        // trailing one in "<A> " survives into the result.
        QTest::newRow("spaces count")
            << QStringList{"<B>", " <A>", "<A> "} << QStringList{" <A>", "<A> ", "<B>"};
    }
    void tagOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QCOMPARE(inserttexts::sortedTags(lines), expected);
    }

    // Opening the list: sorted lines of the file, placed over the main window, dropped down;
    // the drop-down opening does not close it; a pick inserts exactly the line, focuses the
    // editor and closes the strip.
    void tagListPick()
    {
        Fixture fx;
        // The lines include an empty one, three spellings of the same tag and a last line without
        // a break. Sorting has to bring the <HR> line from the first place to the last.
        Fixture::writeFile(fx.programFile(QStringLiteral("htmltags.txt")),
                           "<HR WIDTH=\"100%\" COLOR=\"#000000\">\r\n<BR>\r\n\r\n<br>\r\n<BR>");
        MainView& w = fx.start();
        fx.showEditor();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget()));
        w.txtSendMessage->insertAtCaret(QStringLiteral("ab"));

        // The signal is emitted here, so the connection from the label to its handler is tested
        // too; the other tag list tests call Label1_Click() directly.
        emit w.Label1->clicked();

        // A QPointer turns null when the form is deleted, so the checks below can tell that the
        // strip has gone without touching a dead object.
        QPointer<frmHTMLtags> tags = fx.forms().loaded<frmHTMLtags>();
        QVERIFY(tags);
        QVERIFY(tags->isVisible());
        // The empty line stays as an entry of its own, and the three break tags keep the order
        // they had in the file.
        QCOMPARE(entries(tags->Combo1), (QStringList{"", "<BR>", "<br>", "<BR>",
                                                     "<HR WIDTH=\"100%\" COLOR=\"#000000\">"}));
        QVERIFY(!tags->Combo1->isEditable());
        // A QComboBox makes its first item current when it is filled, so the index has to be set
        // back to -1 for the list to open with nothing chosen.
        QCOMPARE(tags->Combo1->currentIndex(), -1);
        QVERIFY(tags->windowFlags() & Qt::FramelessWindowHint);
        // Within a pixel: twips are rounded to whole pixels.
        const double pixel = platform::twipsPerPixel();
        QVERIFY(qAbs(tags->outerLeft() - w.outerLeft()) <= pixel);
        // The strip lies 820 twips below the main window's top edge, with the same left edge and
        // width. The list inside it is 100 twips narrower than the strip.
        QVERIFY(qAbs(tags->outerTop() - (w.outerTop() + 820)) <= pixel);
        QVERIFY(qAbs(tags->outerWidth() - w.outerWidth()) <= pixel);
        QVERIFY(qAbs(platform::toTwips(tags->Combo1->width()) - (tags->outerWidth() - 100)) <=
                pixel);
        QVERIFY(qAbs(platform::toTwips(tags->Combo1->height()) - 315) <= pixel);
        // The macro lets events run until the condition holds. The test for tags comes first
        // because the strip could close, and be deleted, during the wait.
        QTRY_VERIFY(tags && tags->Combo1->view()->isVisible());
        // Opening the drop-down part moves the focus, and a strip that closes on losing focus
        // could take that for its end. The wait gives such a close time to happen before the next
        // two checks.
        QTest::qWait(50);
        QVERIFY(tags);
        QVERIFY(fx.forms().isLoaded<frmHTMLtags>());

        tags->Combo1->hidePopup();
        // Setting the index from code does not emit activated(), which QComboBox keeps for a
        // choice by the user, so the test emits it itself. Index 4 is the <HR> line in the sorted
        // list above.
        tags->Combo1->setCurrentIndex(4);
        emit tags->Combo1->activated(4);

        QCOMPARE(w.editorText(), QStringLiteral("ab<HR WIDTH=\"100%\" COLOR=\"#000000\">"));
        // The strip must count as unloaded as soon as the pick has been handled, so this is
        // checked without a wait; the focus may arrive later through the event loop.
        QVERIFY(!fx.forms().isLoaded<frmHTMLtags>());
        QTRY_VERIFY(w.txtSendMessage->hasFocus());
    }

    // The list losing the focus to the main window closes the strip; nothing is inserted.
    void tagListClosesOnFocusLoss()
    {
        // On such a platform the strip would not see the focus leave, and the waits at the end
        // would run out.
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("Qt's minimal platform (the Windows tests') moves no focus between windows");
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("htmltags.txt")), "<P>\r\n");
        MainView& w = fx.start();
        fx.showEditor();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget()));
        w.Label1_Click();
        QPointer<frmHTMLtags> tags = fx.forms().loaded<frmHTMLtags>();
        QVERIFY(tags);
        QTRY_VERIFY(tags && tags->Combo1->view()->isVisible());
        // Closing the drop-down part without a pick leaves the strip open, not dropped down.
        tags->Combo1->hidePopup();
        QTest::qWait(50);
        QVERIFY(tags);
        QVERIFY(!tags->Combo1->view()->isVisible());

        // The window is activated before the editor takes the focus, since a focus widget in an
        // inactive window does not receive the keyboard focus yet.
        w.activateWindow();
        w.txtSendMessage->setFocus();

        // The form first leaves the list of loaded forms and its object is deleted as well; the
        // two are waited for apart because the deletion may come later.
        QTRY_VERIFY(!fx.forms().isLoaded<frmHTMLtags>());
        QTRY_VERIFY(tags.isNull());
        QCOMPARE(w.editorText(), QString());
    }

    // Hidden editor: nothing opens and the file is not touched. A missing file is created
    // empty; the file is read anew at every opening.
    void tagListFile()
    {
        Fixture fx;
        const QString path = fx.programFile(QStringLiteral("htmltags.txt"));
        MainView& w = fx.start();
        w.Label1_Click();
        QVERIFY(!fx.forms().isLoaded<frmHTMLtags>());
        QVERIFY(!QFileInfo::exists(path));

        fx.showEditor();
        w.Label1_Click();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
        // An empty file gives no entries at all, unlike an empty line inside a file, which
        // tagListPick() expects as an entry.
        QCOMPARE(fx.forms().frmHTMLtags().Combo1->count(), 0);
        // The strip is unloaded so that the next click has to build it again and read the file
        // that is about to change.
        fx.forms().unload<frmHTMLtags>();

        // The file changes while the program runs. The entries <B> and <I> after the next click
        // therefore show that nothing was kept from the first opening.
        Fixture::writeFile(path, "<I>\r\n<B>\r\n");
        w.Label1_Click();
        QCOMPARE(entries(fx.forms().frmHTMLtags().Combo1), (QStringList{"<B>", "<I>"}));
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the .moc file has to be included after
// it; without that its meta-object code would be missing when linking.
ORNAQUIL_TEST(TestInserts)
#include "tst_inserts.moc"

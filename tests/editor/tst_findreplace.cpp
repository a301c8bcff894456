// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Find and replace in the message: what is found from the caret, with case and whole words,
// what Replace and Replace all do, and the commands and keys of the Edit menu.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/TextSearch.h"
#include "editor/frmFind.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// "start+length" of each match found one after another from the top, until the first comes
// round again.
QStringList matches(const QString& text, const textsearch::Search& search)
{
    // After setPlainText() the caret stands at the top, so the first search covers the text from
    // its start.
    QPlainTextEdit editor;
    editor.setPlainText(text);
    QStringList found;
    QSet<int> seen;
    // findNext() wraps at the end of the text, so with one match or more it would go on succeeding
    // for ever. The loop therefore stops at a start seen before: "Cat cat CAT" gives 0, 4, 8 and
    // then 0 again, which ends it.
    while (textsearch::findNext(&editor, search)) {
        const QTextCursor c = editor.textCursor();
        if (seen.contains(c.selectionStart()))
            break;
        seen.insert(c.selectionStart());
        found << QStringLiteral("%1+%2")
                     .arg(c.selectionStart())
                     .arg(c.selectionEnd() - c.selectionStart());
    }
    return found;
}

} // namespace

// Tests the search functions on bare editors first, then the same work through the main window,
// its keys and the find window. The slots ending in _data supply the rows for the slot of the same
// name, which Qt Test runs once for each row.
class TestFindReplace : public QObject
{
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("any case") << "Cat cat CAT"
                                  << "cat" << false << false << QStringList{"0+3", "4+3", "8+3"};
        QTest::newRow("match case") << "Cat cat CAT"
                                    << "cat" << true << false << QStringList{"4+3"};
        QTest::newRow("inside words") << "catalog cat"
                                      << "cat" << false << false << QStringList{"0+3", "8+3"};
        // The match at 0 is refused because "catalog" goes on after it, the one at 15 because
        // "concat" begins before it. The line break counts as one position.
        QTest::newRow("whole words") << "catalog cat\nconcat"
                                     << "cat" << false << true << QStringList{"8+3"};
        // The angle brackets are searched for as ordinary characters. "</B>" is no match because
        // of its slash, so the second one starts at 9, after the line break at 8.
        QTest::newRow("tags") << "<B>x</B>\n<b>y"
                              << "<b>" << false << false << QStringList{"0+3", "9+3"};
        QTest::newRow("nowhere") << "abc"
                                 << "x" << false << false << QStringList();
        // An empty search text must find nothing, rather than match at each position.
        QTest::newRow("nothing asked") << "abc"
                                       << "" << false << false << QStringList();
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(QStringList, found);
        QCOMPARE(matches(text, {find, matchCase, wholeWords}), found);
    }

    void findGoesOnFromTheCaretAndWraps()
    {
        QPlainTextEdit editor;
        editor.setPlainText(QStringLiteral("one two one two"));
        QTextCursor caret = editor.textCursor();
        // Position 5 is inside the first "two", so the search has to pass over the "one" at 0 and
        // reach the one at 8 first. Only the second call wraps to 0.
        caret.setPosition(5);
        editor.setTextCursor(caret);
        const textsearch::Search search{QStringLiteral("one")};
        QVERIFY(textsearch::findNext(&editor, search));
        QCOMPARE(editor.textCursor().selectionStart(), 8);
        QVERIFY(textsearch::findNext(&editor, search));
        QCOMPARE(editor.textCursor().selectionStart(), 0);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::newRow("every case") << "Cat cat catalog"
                                    << "cat"
                                    << "dog" << false << false << "dog dog dogalog" << 3;
        // "Cat" fails on its case and "catalog" on the word boundary, which leaves two of the
        // four.
        QTest::newRow("whole words, matched case")
            << "Cat cat catalog cat"
            << "cat"
            << "dog" << true << true << "Cat dog catalog dog" << 2;
        // Text just put in must not be searched again, or each "aa" would offer new matches
        // without end.
        QTest::newRow("the replacement holds the text") << "a b a"
                                                        << "a"
                                                        << "aa" << false << false << "aa b aa" << 2;
        // An empty replacement deletes the matches and leaves the line break between them alone.
        QTest::newRow("taken out") << "x<BR>\ny<BR>"
                                   << "<BR>"
                                   << "" << false << false << "x\ny" << 2;
        QTest::newRow("nowhere") << "abc"
                                 << "x"
                                 << "y" << false << false << "abc" << 0;
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(QString, result);
        QFETCH(int, count);
        QPlainTextEdit editor;
        editor.setPlainText(text);
        QCOMPARE(textsearch::replaceAll(&editor, {find, matchCase, wholeWords}, replacement),
                 count);
        QCOMPARE(editor.toPlainText(), result);
        // One undo takes all of it back.
        if (count > 0) {
            // A single undo restores the text only if all replacements form one edit step. Rows
            // that replace nothing are left out, as they have no step to take back.
            editor.undo();
            QCOMPARE(editor.toPlainText(), text);
        }
    }

    void replaceTakesTheMatchSelectedOnly()
    {
        QPlainTextEdit editor;
        editor.setPlainText(QStringLiteral("red green red"));
        const textsearch::Search search{QStringLiteral("red")};
        // Nothing selected yet: the first press only finds.
        QVERIFY(textsearch::replace(&editor, search, QStringLiteral("blue")));
        QCOMPARE(editor.toPlainText(), QStringLiteral("red green red"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("red"));
        // Now the match is selected, so this press replaces it and moves on. "blue" is one
        // character longer than "red", which shifts the last match from 10 to 11.
        QVERIFY(textsearch::replace(&editor, search, QStringLiteral("blue")));
        QCOMPARE(editor.toPlainText(), QStringLiteral("blue green red"));
        QCOMPARE(editor.textCursor().selectionStart(), 11);
        // The result tells whether another match was found, not whether something was replaced:
        // this press changes the last "red" and still returns false.
        QVERIFY(!textsearch::replace(&editor, search, QStringLiteral("blue")));
        QCOMPARE(editor.toPlainText(), QStringLiteral("blue green blue"));
    }

    // A body of megabytes: every match is replaced.
    void replaceAllInALongMessage()
    {
        QString text;
        const QString line = QStringLiteral("Hello <B>world</B>, a line of a long message\n");
        // Only whole lines are added, so the size is an exact multiple of the line length. With 45
        // characters a line the loop stops at 116509 lines.
        while (text.size() < 5 * 1024 * 1024)
            text += line;
        const int lines = int(text.size() / line.size());
        QPlainTextEdit editor;
        editor.setPlainText(text);
        // Each line holds one "<B>", and "</B>" does not match it, so the count must equal the
        // number of lines.
        QCOMPARE(textsearch::replaceAll(&editor, {QStringLiteral("<B>"), true, false},
                                        QStringLiteral("<I>")),
                 lines);
        // QTextDocument::find() ignores case unless told otherwise, so this would also notice a
        // "<b>" left behind.
        QVERIFY(editor.document()->find(QStringLiteral("<B>")).isNull());
    }

    // Through the Edit menu and its keys.
    void editMenuCommands()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.show();
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("one two one"));
        w.widget()->activateWindow();
        // Activation is asynchronous, and Qt delivers shortcuts only in the active window, so the
        // key presses below have to wait for it.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.widget(); }));
        w.txtSendMessage->setFocus();

        QTest::keyClick(w.txtSendMessage, Qt::Key_F, Qt::ControlModifier);
        frmFind* find = fx.forms().loaded<frmFind>();
        QVERIFY(find && find->isVisible());
        // Find and replace share one window; opened by Ctrl+F it hides the replacement field.
        QVERIFY(find->txtReplace->isHidden());
        QTest::keyClicks(find->txtFind, QStringLiteral("one"));
        QTest::keyClick(find->txtFind, Qt::Key_Return);
        QCOMPARE(w.txtSendMessage->textCursor().selectionStart(), 0);
        // Closing unloads the window, so the pointer must not be used after this until it is
        // fetched again below.
        find->cmdClose->click();
        QVERIFY(!fx.forms().isLoaded<frmFind>());

        // Find next goes on with the last search once the window is gone.
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("F3 needs the main window active again, and Qt's minimal platform (the Windows "
                  "tests') activates no window");
        w.widget()->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.widget(); }));
        QTest::keyClick(w.txtSendMessage, Qt::Key_F3);
        // The match at 0 is still selected, so the search goes on behind it to the second "one" at
        // 8.
        QCOMPARE(w.txtSendMessage->textCursor().selectionStart(), 8);

        QTest::keyClick(w.txtSendMessage, Qt::Key_R, Qt::ControlModifier);
        // This is a newly loaded window, so its search text has to come from the editor, where F3
        // left "one" selected.
        find = fx.forms().loaded<frmFind>();
        QVERIFY(find && !find->txtReplace->isHidden());
        QCOMPARE(find->txtFind->text(), QStringLiteral("one")); // the selection
        find->txtReplace->setText(QStringLiteral("1"));
        find->cmdReplaceAll->click();
        QCOMPARE(w.txtSendMessage->text(), QStringLiteral("1 two 1"));
        QCOMPARE(find->lblStatus->text(), QStringLiteral("2 replaced."));
        // Both matches are gone by now, so a second press has nothing to replace and must say so.
        find->cmdReplaceAll->click();
        QVERIFY(find->lblStatus->text().contains(QLatin1String("not in the message")));
    }

    // No two commands of the menu bar share a key.
    void keysStayTheirs()
    {
        Fixture fx;
        MainView& w = fx.start();
        // A set keeps equal keys once, so a key used by two commands makes it smaller than the
        // count.
        QSet<QKeySequence> keys;
        int count = 0;
        for (QAction* top : w.window().menuBar->actions()) {
            if (!top->menu())
                continue;
            // The search for children is recursive, so the actions belonging to submenus are
            // included.
            const QList<QAction*> items = top->menu()->findChildren<QAction*>();
            for (const QAction* item : items) {
                // Separators and commands without a key are passed over; their equal empty
                // sequences would otherwise look like a shared key.
                if (item->shortcut().isEmpty())
                    continue;
                ++count;
                keys.insert(item->shortcut());
            }
        }
        QCOMPARE(keys.size(), count);
        // These three also make sure that the comparison above did not pass merely because no keys
        // were collected.
        QVERIFY(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_F)));
        QVERIFY(keys.contains(QKeySequence(Qt::Key_F3)));
        QVERIFY(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_R)));
    }
};

ORNAQUIL_TEST(TestFindReplace)
#include "tst_findreplace.moc"

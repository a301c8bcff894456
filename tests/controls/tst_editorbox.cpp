// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "controls/EditorBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The editor widget on its own: CR LF at its boundary, insertion at the caret, the keys and
// presses it reports.

namespace {

// QPlainTextEdit::toPlainText() turns this character into a plain space, so the rows that use it
// show that EditorBox hands it out unchanged.
const QChar nbsp(0x00A0);

// Selects [from, to) in widget positions.
void select(EditorBox& box, int from, int to)
{
    // textCursor() returns a copy, so nothing changes in the box until setTextCursor() puts it
    // back. The first setPosition() drops the old selection and sets the anchor, the second moves
    // only the caret. A from greater than to therefore gives a selection made backwards, and equal
    // values give none.
    QTextCursor c = box.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}

// Moves anchor and caret together, which also clears an earlier selection.
void caretAt(EditorBox& box, int pos)
{
    QTextCursor c = box.textCursor();
    c.setPosition(pos);
    box.setTextCursor(c);
}

} // namespace

// Holds no state: each test function builds its own box, so the tests and their data rows don't
// depend on the order they run in.
class TestEditorBox : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before textRoundTrip() and then calls that once per row. The column names
    // must match the QFETCH names there.
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one line") << "Hello"
                                  << "Hello";
        QTest::newRow("two lines") << "Hello\r\nWorld"
                                   << "Hello\r\nWorld";
        // The text ends in an empty last line, which text() must still mark with its line break.
        QTest::newRow("final line break") << "Hello\r\n"
                                          << "Hello\r\n";
        QTest::newRow("blank lines") << "\r\n\r\na\r\n\r\n"
                                     << "\r\n\r\na\r\n\r\n";
        // The one row whose result differs from its input: three characters go in and four come
        // out, as text() ends lines in CR LF whatever it was given.
        QTest::newRow("bare LF becomes CR LF") << "a\nb"
                                               << "a\r\nb";
        QTest::newRow("non-breaking space kept")
            << QString(u"a" % nbsp % u"b") << QString(u"a" % nbsp % u"b");
        QTest::newRow("tags and tab") << "<B>x</B>\t<P>"
                                      << "<B>x</B>\t<P>";
    }
    void textRoundTrip()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        EditorBox box;
        box.setText(given);
        QCOMPARE(box.text(), expected);
        QCOMPARE(box.isEmpty(), expected.isEmpty());
    }

    void lineSeparatorReadsAsCrLf()
    {
        // Shift+Enter breaks a line inside a paragraph; to the program it is a line end.
        EditorBox box;
        // Shift+Return puts a line separator character between the two letters instead of starting
        // a new paragraph.
        box.setText(QStringLiteral("ab"));
        caretAt(box, 1);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(box.text(), QStringLiteral("a\r\nb"));
        // The separator counts as one widget position, so 0 to 3 covers everything, although the
        // text read back has four characters.
        select(box, 0, 3);
        QCOMPARE(box.selectedText(), QStringLiteral("a\r\nb"));
    }

    void selectedText_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // Widget positions in "one\ntwo\u00A0x\n": the break counts one position.
        QTest::newRow("nothing") << 2 << 2 << QString();
        QTest::newRow("within a line") << 0 << 3 << "one";
        // Positions here are o 0, n 1, e 2, break 3, t 4, w 5. From 2 to 6 takes four positions
        // but yields five characters, because the break is read as CR LF.
        QTest::newRow("across a break") << 2 << 6 << "e\r\ntw";
        QTest::newRow("backwards") << 6 << 2 << "e\r\ntw";
        QTest::newRow("nbsp kept") << 4 << 9 << QString(u"two" % nbsp % u"x");
        // Position 10 is the empty line after the last break; x is at 8 and the break at 9.
        QTest::newRow("final break") << 8 << 10 << "x\r\n";
    }
    void selectedText()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        EditorBox box;
        box.setText(u"one\r\ntwo" % nbsp % u"x\r\n");
        select(box, from, to);
        QCOMPARE(box.selectedText(), expected);
        QCOMPARE(box.hasSelection(), from != to);
    }

    void insertAtCaret_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        // The expected caret is a widget position, not an index into the CR LF text.
        QTest::addColumn<int>("caret");
        QTest::newRow("into empty") << QString() << 0 << 0 << "<B>"
                                    << "<B>" << 3;
        QTest::newRow("in the middle") << "abcd" << 2 << 2 << "<I>"
                                       << "ab<I>cd" << 5;
        QTest::newRow("replaces the selection") << "one two three" << 4 << 7 << "<U>"
                                                << "one <U> three" << 7;
        QTest::newRow("empty text deletes the selection")
            << "one two" << 3 << 7 << QString() << "one" << 3;
        // Inserted at 1, the text takes four positions (x, break, y, break), so the caret ends at
        // 5, while the same spot in the expected string is index 7.
        QTest::newRow("CR LF text") << "ab" << 1 << 1 << "x\r\ny\r\n"
                                    << "ax\r\ny\r\nb" << 5;
        // The first line and its break take positions 0 to 2 and c is at 3, so 4 lies before d.
        // Six inserted characters move the caret to 10.
        QTest::newRow("on the second line") << "ab\r\ncd" << 4 << 4 << "&nbsp;"
                                            << "ab\r\nc&nbsp;d" << 10;
    }
    void insertAtCaret()
    {
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        EditorBox box; // never shown: insertion works on a hidden editor
        box.setText(start);
        select(box, from, to);
        // Created after setText() and select(), so it counts only the changes the insertion makes.
        QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
        box.insertAtCaret(inserted);
        QCOMPARE(box.text(), expected);
        QCOMPARE(box.textCursor().position(), caret);
        QVERIFY(!box.hasSelection());
        // A lower bound, so an insertion may report its change in more than one signal.
        QVERIFY(changed.count() >= 1);
    }

    void insertionKeepsFocusWhereItIs()
    {
        QWidget window;
        auto* box = new EditorBox(&window);
        auto* other = new QPlainTextEdit(&window);
        other->move(0, 200);
        window.show();
        // hasFocus() is true only in the active window, so the focus checks below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        box->insertAtCaret(QStringLiteral("<B>"));
        QVERIFY(other->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("<B>"));
    }

    void keysReported_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QString>("text");
        const QList<int> none;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << QList<int>{13} << "a\r\nb";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QList<int>{13} << "a\r\nb";
        QTest::newRow("Shift+Return")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << QList<int>{13} << "a\r\nb";
        // These add no line break, so they are no carriage return either.
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << none << "ab";
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << none << "ab";
        // The reported value is the character typed, not the Qt key: 'x' is 120, Qt::Key_X is 88.
        QTest::newRow("letter") << int(Qt::Key_X) << 0 << QList<int>{'x'} << "axb";
        QTest::newRow("arrow") << int(Qt::Key_Left) << 0 << none << "ab";
    }
    void keysReported()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, reported);
        QFETCH(QString, text);
        EditorBox box;
        box.setText(QStringLiteral("ab"));
        caretAt(box, 1);
        QList<int> seen;
        QStringList textWhenSeen;
        connect(&box, &EditorBox::keyPressed, &box, [&](int k) {
            seen << k;
            // Reads the text inside the signal, which shows whether the key had already changed
            // it.
            textWhenSeen << box.text();
        });
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Also fixes how many reports there were; with none, the loop below would pass without
        // checking anything.
        QCOMPARE(seen, reported);
        // Reported before the box handles the key.
        for (const QString& before : textWhenSeen)
            QCOMPARE(before, QStringLiteral("ab"));
        QCOMPARE(box.text(), text);
    }

    void rightPressKeepsSelectionAndShowsNoOwnMenu()
    {
        QWidget window;
        window.resize(300, 200);
        auto* box = new EditorBox(&window);
        box->resize(300, 200);
        box->setText(QStringLiteral("one two three"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        select(*box, 4, 7);
        QSignalSpy presses(box, &EditorBox::mouseDown);

        // Sent to the viewport, since that is the child widget of a scroll area that receives its
        // mouse events.
        QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // One press, so the release isn't reported as another.
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(presses.at(0).at(1).toPoint(), box->viewport()->mapToGlobal(QPoint(5, 5)));
        QCOMPARE(box->selectedText(), QStringLiteral("two"));

        // The box's built-in menu would open inside the event; catch and close any popup.
        bool popupSeen = false;
        QTimer watcher;
        // A menu opened with exec() runs its own event loop, where this timer still fires. Without
        // the close() here, sendEvent() would not return while such a menu stayed open.
        connect(&watcher, &QTimer::timeout, &watcher, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popupSeen = true;
                popup->close();
            }
        });
        watcher.start(20);
        QContextMenuEvent mouseMenu(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    box->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->viewport(), &mouseMenu);
        // A menu can be asked for by mouse or by keyboard, and neither request may open one.
        QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  box->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->viewport(), &keyMenu);
        // Leaves time for about three watcher ticks, so a popup that appears after the events have
        // returned is noticed too.
        QTest::qWait(60);
        QVERIFY(!popupSeen);
        QCOMPARE(box->selectedText(), QStringLiteral("two"));
    }
};

// Registers the class during static initialisation, before main() walks the registry. Only a
// factory is stored; the test object is created when its turn comes.
ORNAQUIL_TEST(TestEditorBox)
#include "tst_editorbox.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The running byte count of the editor's text against the bytes a queued file gets for it.

#include "TestRegistry.h"

#include "controls/EditorBox.h"
#include "message/BodySize.h"
#include "platform/AnsiCodec.h"

#include <QTest>
#include <QTextCursor>

#include <functional>

using Edit = std::function<void(EditorBox&)>;
// Registers the function type with Qt's meta-type system, through which test data columns pass
// their values. It has to stand outside the unnamed namespace because it specializes a Qt
// template.
Q_DECLARE_METATYPE(Edit)

namespace {

// The reference value: it encodes the whole text anew at each call, so it can't carry over a stale
// count.
qint64 written(const EditorBox& box)
{
    return platform::ansi::encodeHtml(box.text()).size();
}

// Positions count from 0 and a line break takes one of them, not two as in the CR LF given to
// setText. Equal positions select nothing and only place the caret.
void select(EditorBox& box, int from, int to)
{
    QTextCursor c = box.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}

} // namespace

// Each row is one edit on a box that already holds the same three lines, and the running count
// must match a full encoding before and after it.
class TestBodySize : public QObject
{
    Q_OBJECT
private slots:
    void followsEveryEdit_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("typing") << Edit([](EditorBox& b) { QTest::keyClicks(&b, "Hello"); });
        QTest::newRow("enter") << Edit([](EditorBox& b) {
            QTest::keyClicks(&b, "one");
            QTest::keyClick(&b, Qt::Key_Return);
            QTest::keyClicks(&b, "two");
        });
        QTest::newRow("soft break") << Edit([](EditorBox& b) {
            QTest::keyClicks(&b, "one");
            QTest::keyClick(&b, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(&b, "two");
        });
        // The emoji is one character held as two UTF-16 units, so a count taken unit by unit would
        // meet it in halves.
        QTest::newRow("outside the code page")
            << Edit([](EditorBox& b) { b.insertAtCaret(QStringLiteral("→ ok \U0001F600 é €")); });
        QTest::newRow("non-breaking space")
            << Edit([](EditorBox& b) { b.insertAtCaret(QStringLiteral("a\u00A0b")); });
        QTest::newRow("paste of lines") << Edit(
            [](EditorBox& b) { b.insertAtCaret(QStringLiteral("first\r\nsecond\r\n\r\nfourth")); });
        QTest::newRow("delete across lines") << Edit([](EditorBox& b) {
            b.setText(QStringLiteral("aaaa\r\nbbbb\r\ncccc\r\ndddd"));
            // Positions 2 to 17 run from the middle of the first line to the middle of the last,
            // so three breaks go and "aadd" is left.
            select(b, 2, 17);
            QTest::keyClick(&b, Qt::Key_Delete);
        });
        QTest::newRow("replace selection with lines") << Edit([](EditorBox& b) {
            b.setText(QStringLiteral("aaaa\r\nbbbb\r\ncccc"));
            // Covers the last a, the break and three b. The insertion then leaves aaaX, Y, Zb and
            // cccc, so old and new text share a line at both ends.
            select(b, 3, 8);
            b.insertAtCaret(QStringLiteral("X\r\nY\r\nZ"));
        });
        QTest::newRow("undo and redo") << Edit([](EditorBox& b) {
            b.setText(QStringLiteral("aaaa\r\nbbbb"));
            b.moveCaretToEnd();
            b.insertAtCaret(QStringLiteral("\r\n→→"));
            b.undo();
            b.redo();
            b.undo();
        });
        QTest::newRow("emptied") << Edit([](EditorBox& b) {
            b.setText(QStringLiteral("aaaa\r\nbbbb"));
            b.clear();
        });
        QTest::newRow("backspace joins lines") << Edit([](EditorBox& b) {
            b.setText(QStringLiteral("ab\r\ncd\r\n"));
            // Position 3 is the start of cd, just after the break, so Backspace joins the two
            // lines into abcd.
            select(b, 3, 3);
            QTest::keyClick(&b, Qt::Key_Backspace);
        });
    }
    void followsEveryEdit()
    {
        QFETCH(Edit, edit);
        EditorBox box;
        // Declared after the box, so it is destroyed first and doesn't outlive the document it was
        // given.
        BodySize size(box.document());
        QCOMPARE(size.bytes(), written(box));
        // Counted once before the edit, so that stale line sizes would show.
        box.setText(QStringLiteral("start line\r\n→ second\r\nthird"));
        box.moveCaretToEnd();
        QCOMPARE(size.bytes(), written(box));
        edit(box);
        QCOMPARE(size.bytes(), written(box));
    }
};

ORNAQUIL_TEST(TestBodySize)
#include "tst_bodysize.moc"

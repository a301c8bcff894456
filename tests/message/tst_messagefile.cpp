// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pure parts of a queued message: its number, the placeholder replacement, and the file's
// bytes.

#include "TestRegistry.h"

#include "controls/EditorBox.h"
#include "message/MessageFile.h"
#include "platform/ChunkedBytes.h"

#include <QTest>
#include <QTextCursor>
#include <QThreadPool>

// Checks the number, the placeholder replacement and the encoded bytes of a queued message without
// opening a window or touching a disk. Qt Test calls each private slot; a slot with a partner
// ending in _data runs once for each row that partner adds, with the columns fetched by name. The
// last two slots encode a body in pieces on a thread pool and compare the joined result with the
// same text encoded from its CR LF form. The slots share no state, so they can run alone or in any
// order.
class TestMessageFile : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix both ends of the range and the text form: a number with fewer than seven digits
    // gets a 9 appended, one with seven digits stays as it is. So 123456 becomes 1234569, and no
    // text is longer than seven characters.
    void number_data()
    {
        // The type of each column must be the one that QFETCH names below, and every row streams
        // its values in this order.
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // r is the middle of the interval that gives the number.
        auto r = [](int n) { return (n - 0.5) / 9999999.0; };
        QTest::newRow("smallest") << 0.0 << 1 << "19";
        // r(42) is 41.5 / 9999999. Half an interval lies free on either side, so floating-point
        // rounding can't tip the value into 41 or 43.
        QTest::newRow("two digits") << r(42) << 42 << "429";
        QTest::newRow("five digits") << r(99999) << 99999 << "999999";
        QTest::newRow("six digits") << r(123456) << 123456 << "1234569";
        QTest::newRow("seven digits") << r(1000000) << 1000000 << "1000000";
        QTest::newRow("largest") << 0.99999999999 << 9999999 << "9999999";
        // Values outside the range are held to its nearest end: 1.0 gives the largest number and
        // -0.5 the smallest.
        QTest::newRow("out of range high") << 1.0 << 9999999 << "9999999";
        QTest::newRow("out of range low") << -0.5 << 1 << "19";
    }
    void number()
    {
        QFETCH(double, random);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(MessageFile::numberFromRandom(random), number);
        // This takes the expected number, not the result of the line before, so the text form is
        // checked on its own.
        QCOMPARE(MessageFile::numberText(number), text);
        QCOMPARE(MessageFile::queuedName(text), u'G' + text + QStringLiteral(".txt"));
    }

    // The rows pin down one pass from left to right, matching case, that never searches the text
    // it has just put in.
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("repl");
        QTest::addColumn<QString>("result");
        QTest::newRow("inside") << "a<to>b"
                                << "<to>"
                                << "X"
                                << "aXb";
        QTest::newRow("at both ends") << "<to>mid<to>"
                                      << "<to>"
                                      << "DL1ABC"
                                      << "DL1ABCmidDL1ABC";
        QTest::newRow("adjacent") << "<to><to>"
                                  << "<to>"
                                  << "X"
                                  << "XX";
        // A replacement may be empty, and then so may the whole result.
        QTest::newRow("whole text") << "<to>"
                                    << "<to>"
                                    << ""
                                    << "";
        QTest::newRow("upper case untouched") << "<TO> <To> <to>"
                                              << "<to>"
                                              << "X"
                                              << "<TO> <To> X";
        QTest::newRow("none") << "no placeholder"
                              << "<to>"
                              << "X"
                              << "no placeholder";
        QTest::newRow("empty text") << ""
                                    << "<to>"
                                    << "X"
                                    << "";
        // The inserted title holds the placeholder again and must stay so. A loop that searched
        // from the start after each replacement would never end here.
        QTest::newRow("replacement holds the placeholder") << "S: <subject>!"
                                                           << "<subject>"
                                                           << "re <subject>"
                                                           << "S: re <subject>!";
        // The first four characters become a single "<", which together with the remaining "to>"
        // spells the placeholder. It isn't replaced, because matches are sought in the original
        // text only.
        QTest::newRow("replacement ends like the start of find") << "<to>to>"
                                                                 << "<to>"
                                                                 << "<"
                                                                 << "<to>";
        // Taking out the inner placeholder joins "<t" and "o>" into a new one, and that too stays
        // in the result.
        QTest::newRow("removal joins a new occurrence") << "<t<to>o>"
                                                        << "<to>"
                                                        << ""
                                                        << "<to>";
        // Matches are taken at 0 and 2. The one at 1 overlaps the first and is passed over.
        QTest::newRow("overlapping, left first") << "aaaa"
                                                 << "aa"
                                                 << "b"
                                                 << "bb";
        // The match at 0 uses up two letters and the third is left over. Matching from the right
        // would give "ab" instead.
        QTest::newRow("odd overlap") << "aaa"
                                     << "aa"
                                     << "b"
                                     << "ba";
        // Two placeholders of four characters grow to ten each, so the text goes from 11
        // characters to 23 and the second match has to be found despite the shift.
        QTest::newRow("longer replacement") << "x<to>y<to>z"
                                            << "<to>"
                                            << "0123456789"
                                            << "x0123456789y0123456789z";
        // An empty string could be said to match at every position; here it means that nothing is
        // replaced.
        QTest::newRow("empty find") << "a<to>b"
                                    << ""
                                    << "X"
                                    << "a<to>b";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, repl);
        QFETCH(QString, result);
        QCOMPARE(MessageFile::replaceAll(text, find, repl), result);
    }

    // A run of breaks, tabs or other controls becomes one space, however long it is: the five
    // characters between a and b in the third row give a single one. Ordinary spaces are neither
    // joined nor trimmed, as the last row shows.
    void headerFieldsStayOneLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::newRow("CR LF") << QStringLiteral("Hello\r\nSP ALL @ WW\r\nX")
                               << QStringLiteral("Hello SP ALL @ WW X");
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc") << QStringLiteral("a b c");
        QTest::newRow("run of breaks and tabs")
            << QStringLiteral("a\r\n\r\n\tb") << QStringLiteral("a b");
        QTest::newRow("at both ends") << QStringLiteral("\nab\r") << QStringLiteral(" ab ");
        QTest::newRow("other controls")
            << (QStringLiteral("a") + QChar(0) + u'b' + QChar(0x7f) + u'c' + QChar(0x85) + u'd')
            << QStringLiteral("a b c d");
        // These two aren't control characters in Unicode, so a test for controls alone would let
        // them through.
        QTest::newRow("line and paragraph separators")
            << (QStringLiteral("a") + QChar(0x2028) + u'b' + QChar(0x2029) + u'c')
            << QStringLiteral("a b c");
        QTest::newRow("plain text untouched")
            << QStringLiteral(" a  b ") << QStringLiteral(" a  b ");
    }
    void headerFieldsStayOneLine()
    {
        // Whatever a field holds, the host finds its four header lines and then the number.
        QFETCH(QString, field);
        QFETCH(QString, line);
        QCOMPARE(MessageFile::oneLine(field), line);
        // The same field goes into all four places, so each header line is checked against every
        // row.
        const MessageFile::Queued file =
            MessageFile::queuedFile(MessageFile::Header{field, field, field, field},
                                    QStringLiteral("PA3XYZ"), QString(), QString());
        const QByteArray l = line.toLatin1();
        // The head stops after the G because the number is supplied separately, as parts(number)
        // does further down.
        QCOMPARE(file.head, l + "\r\n" + l + "\r\n" + l + "\r\n" + l + ":HTM\r\nG");
    }

    void fillTemplate()
    {
        // Each placeholder is filled on the result of the one before, in a fixed order: a title
        // holding "<to>" stays as typed, a call holding "<subject>" gets the title.
        const MessageFile::Header header{QStringLiteral("P"), QStringLiteral("dl1abc"),
                                         QStringLiteral("DB0XYZ"), QStringLiteral("see <to>")};
        // The title goes in after the sender's call, so it also replaces the placeholder which
        // that call brought along, giving "xsee" in the third part. The receiver was filled in
        // earlier, so the one inside the title is left.
        QCOMPARE(MessageFile::fillTemplate(QStringLiteral("<to>|<type>|<from>|<subject>|<TO>"),
                                           header, QStringLiteral("x<subject>")),
                 QStringLiteral("DL1ABC|P|xsee <to>|see <to>|<TO>"));
    }

    // The body taken straight from the editor's document gives the bytes that its CR LF text
    // gives: breaks typed with Enter and Shift+Enter, set with the text, characters with and
    // without a byte in the code page.
    void queuedFromEditorText()
    {
        EditorBox editor;
        editor.setText(QString::fromUtf8("Grüße →\r\nline two 😀\r\n\r\n") + QString(70, u'x'));
        editor.moveCaretToEnd();
        QTextCursor cursor = editor.textCursor();
        cursor.insertText(QStringLiteral("para"));
        // insertBlock starts a new paragraph, as Enter does; the line separator in the next
        // statement is a break inside a paragraph, as Shift+Enter gives.
        cursor.insertBlock();
        cursor.insertText(QString(QChar::LineSeparator) + QString::fromUtf8("\u00A0€ end"));
        editor.setTextCursor(cursor);

        const MessageFile::Header header{QStringLiteral("P"), QStringLiteral("DL1ABC"),
                                         QStringLiteral("DB0XYZ"), QString::fromUtf8("Tschüß →")};
        const QString filled = QString::fromUtf8("<B>To:</B> DL1ABC ☺\r\n");
        const QByteArray number("1234567");
        // The raw text keeps the document's own separators and the no-break space, which
        // toPlainText would turn into line feeds and ordinary spaces.
        const QString raw = editor.document()->toRawText();
        // Without both kinds of break in the input, the comparison below would prove less than it
        // seems to.
        QVERIFY(raw.contains(QChar::ParagraphSeparator));
        QVERIFY(raw.contains(QChar::LineSeparator));
        const MessageFile::Queued crlf =
            MessageFile::queuedFile(header, QStringLiteral("DL2XYZ"), filled, editor.text());
        const MessageFile::Queued frame =
            MessageFile::queuedFrame(header, QStringLiteral("DL2XYZ"), filled);
        // Locals are destroyed in reverse order, so the chunks go first, while the pool and the
        // raw text still exist.
        QThreadPool pool;
        const std::unique_ptr<platform::ChunkedBytes> chunks =
            MessageFile::encodeEditorBody(raw, pool, 2);
        QByteArray body;
        // The pieces are joined by index, so it doesn't matter which thread finished first.
        for (qsizetype i = 0; i < chunks->count(); ++i)
            body.append(chunks->chunk(i).value());
        QByteArray file;
        for (const QByteArrayView part : frame.beforeBody(number))
            file.append(part);
        file.append(body).append(MessageFile::Queued::afterBody());
        QByteArray expected;
        for (const QByteArrayView part : crlf.parts(number))
            expected.append(part);
        QCOMPARE(file, expected);
        // Characters in the code page take one byte, others a decimal reference. The emoji is a
        // surrogate pair in the string but must give one reference, 128512, not two. The literal
        // is split because the "e" would otherwise be read as a further hex digit of the escape.
        QVERIFY(body.contains("\xFC\xDF"
                              "e &#8594;\r\nline two &#128512;\r\n\r\n"));
        // The paragraph and the line separator each give a CR LF, and the no-break space and the
        // euro sign keep their single bytes.
        QVERIFY(body.endsWith("para\r\n\r\n\xA0\x80 end"));
    }

    // A long body is encoded in many pieces on several threads; pairs of surrogates fall on
    // the pieces' edges again and again, between breaks of the three kinds. Put together, the
    // pieces are the body of the CR LF text, byte for byte.
    void longBodyInPieces()
    {
        const QString grin = QString::fromUtf8("\U0001F600");
        QString raw;
        QString crlf;
        for (int i = 0; raw.size() < 300000; ++i) {
            // A unit is three code units: the x and a surrogate pair. Edges at any spacing that
            // isn't a multiple of three therefore fall now beside a pair, now inside one.
            const QString unit = u'x' + grin;
            raw += unit;
            crlf += unit;
            if (i % 50 == 49) {
                const QChar breaks[] = {u'\n', QChar::LineSeparator, QChar::ParagraphSeparator};
                // A break comes at i = 49, 99, 149 and so on, where i % 3 is 1, 0, 2, so all three
                // kinds take their turn.
                raw += breaks[i % 3];
                crlf += QStringLiteral("\r\n");
                raw += QString::fromUtf8("\u20AC\u2192");
                crlf += QString::fromUtf8("\u20AC\u2192");
            }
        }
        QThreadPool pool;
        const std::unique_ptr<platform::ChunkedBytes> chunks =
            MessageFile::encodeEditorBody(raw, pool, 3);
        // With only a few pieces the edges would hardly be tested.
        QVERIFY(chunks->count() > 10);
        QByteArray body;
        for (qsizetype i = 0; i < chunks->count(); ++i)
            body.append(chunks->chunk(i).value());
        QCOMPARE(body,
                 MessageFile::queuedFile(MessageFile::Header{}, QString(), QString(), crlf).body);
    }
};

ORNAQUIL_TEST(TestMessageFile)
#include "tst_messagefile.moc"

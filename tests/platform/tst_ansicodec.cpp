// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/AnsiCodec.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// Checks the platform::ansi codec from three sides: against fixed bytes, against Qt's own
// windows-1252 converter, and against a reference built one code point at a time. QtTest runs each
// slot on its own and calls a slot once per row of the _data slot named after it; the slots share
// no state, so their order does not matter. The fixed rows pin the exact bytes, and the random
// texts then rely on encodeHtml for single code points to show that neighbours and piece edges
// change nothing. The comparison with Qt and the random texts are skipped on Windows.
class TestAnsiCodec : public QObject
{
    Q_OBJECT
private slots:
    // Every byte decodes to one character and encodes back to itself.
    void everyByteRoundTrips()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        const QString text = platform::ansi::decode(bytes);
        // The bytes that windows-1252 leaves undefined, such as 0x81, count here too: each must
        // give a character, or the size falls short and the way back below fails.
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        QCOMPARE(text.at(0xE9), QChar(0x00E9));
        QCOMPARE(platform::ansi::encodePlain(text), bytes);
        // The 256 characters include '&' and '<', so this also holds encodeHtml to passing markup
        // through unescaped.
        QCOMPARE(platform::ansi::encodeHtml(text), bytes);
    }

    // Our tables agree with the toolkit's own Windows-1252 codec, character for character.
    void agreesWithToolkitCodec()
    {
#ifdef Q_OS_WIN
        QSKIP("the system code page is used on Windows");
#endif
        QStringDecoder decoder("windows-1252");
        QStringEncoder encoder("windows-1252");
        if (!decoder.isValid() || !encoder.isValid())
            QSKIP("no windows-1252 codec in this Qt");
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        QCOMPARE(platform::ansi::decode(bytes), QString(decoder.decode(bytes)));

        // Stops below the surrogates, since half a pair is not a character that could be compared
        // on its own.
        for (char16_t u = 1; u < 0xD800; ++u) {
            const QString one(QChar{u});
            // A new encoder for each character, because hasError() stays set after a failure and
            // would mark all later characters as unencodable.
            QStringEncoder single("windows-1252");
            // encode() converts lazily: the work happens on assignment to a QByteArray. With auto
            // here, hasError() below would be asked before anything was converted.
            const QByteArray expected = single.encode(one);
            const QByteArray ours = platform::ansi::encodePlain(one);
            // What Qt writes in place of an unencodable character is not compared; ours has to be
            // exactly one question mark.
            if (single.hasError())
                QCOMPARE(ours, QByteArray("?"));
            else
                QCOMPARE(ours, expected);
        }
    }

    // Each row gives one text and its two encodings: html writes a character without a byte as a
    // decimal reference, plain writes it as a question mark.
    void unencodable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("ascii") << QStringLiteral("<B>Hi</B>\r\n") << QByteArray("<B>Hi</B>\r\n")
                               << QByteArray("<B>Hi</B>\r\n");
        QTest::newRow("euro and accents are in the code page")
            << QString::fromUtf8("€ é ß ™") << QByteArray("\x80 \xE9 \xDF \x99")
            << QByteArray("\x80 \xE9 \xDF \x99");
        QTest::newRow("smiley") << QString::fromUtf8("a\u263Ab") << QByteArray("a&#9786;b")
                                << QByteArray("a?b");
        // Two UTF-16 units give one reference and one question mark: U+1F600 is 128512. Handling
        // the halves separately would give two of each.
        QTest::newRow("surrogate pair is one code point")
            << QString::fromUtf8("x\U0001F600y") << QByteArray("x&#128512;y") << QByteArray("x?y");
        QTest::newRow("several in a row")
            << QString::fromUtf8("\u0416\u0416€") << QByteArray("&#1046;&#1046;\x80")
            << QByteArray("??\x80");
        // The reference names U+FFFD, the replacement character (65533), not the surrogate's own
        // value 55357.
        QTest::newRow("lone surrogate")
            << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"))
            << QByteArray("a&#65533;b") << QByteArray("a?b");
        // Byte 0x80 belongs to the euro sign, so U+0080 has none left, although it lies below 256.
        // Passing it through as 0x80 would turn it into a euro sign on decoding.
        QTest::newRow("C1 control without a byte")
            << QString(QChar(0x0080)) << QByteArray("&#128;") << QByteArray("?");
        QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
        // Long plain runs are narrowed block by block; what follows them must not be lost.
        const QString run = QString(600, u'a');
        // The html form is 600 + 1 + 7 + 300 = 908 bytes long and the plain form 902, so a run cut
        // short on either side shows up.
        QTest::newRow("long ASCII run, then characters with and without a byte")
            << (run + QString::fromUtf8("é☺") + QString(300, u'b'))
            << (run.toLatin1() + "\xE9&#9786;" + QByteArray(300, 'b'))
            << (run.toLatin1() + "\xE9?" + QByteArray(300, 'b'));
    }

    void unencodable()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, plain);
        QCOMPARE(platform::ansi::encodeHtml(text), html);
        QCOMPARE(platform::ansi::encodePlain(text), plain);
    }

    // The editor's raw text: each of its three kinds of line break becomes CR LF, whatever
    // stands around it, in and across the blocks the encoder works in.
    void crlfInOnePass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const QChar para(QChar::ParagraphSeparator);
        const QChar line(QChar::LineSeparator);
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("three kinds of break")
            << (QStringLiteral("a\nb") + para + u'c' + line + u'd')
            << QByteArray("a\r\nb\r\nc\r\nd");
        // Adjacent breaks are not merged: three characters give six bytes.
        QTest::newRow("breaks only")
            << (QString(para) + para + u'\n') << QByteArray("\r\n\r\n\r\n");
        // Only the LF is replaced, so a CR LF already in the text comes out as CR CR LF. Callers
        // pass text whose breaks are single characters.
        QTest::newRow("a CR of its own stays")
            << QStringLiteral("a\rb\r\n") << QByteArray("a\rb\r\r\n");
        QTest::newRow("code page, references and breaks")
            << (QString::fromUtf8("é\u2192") + para + QString::fromUtf8("\U0001F600\n€"))
            << QByteArray("\xE9&#8594;\r\n&#128512;\r\n\x80");
        // The separator keeps the halves apart, so they must not be joined into one code point
        // across it.
        QTest::newRow("lone surrogate before a break")
            << (QString(QChar(0xD83D)) + para + QChar(0xDE00))
            << QByteArray("&#65533;\r\n&#65533;");
        // The 31 letters take indices 0 to 30, which puts the two breaks at 31 and 32, on either
        // side of an edge after 32 units.
        QTest::newRow("break on a block's last and next block's first place")
            << (QString(31, u'a') + u'\n' + para + QString(40, u'b'))
            << (QByteArray(31, 'a') + "\r\n\r\n" + QByteArray(40, 'b'));
        // The high half is at index 31 and the low half at 32, yet one reference must come out.
        QTest::newRow("pair across two blocks")
            << (QString(31, u'a') + QString::fromUtf8("\U0001F600") + QString(3, u'b'))
            << (QByteArray(31, 'a') + "&#128512;" + QByteArray(3, 'b'));
        // U+10FFFF has the longest decimal number, so each pair becomes ten bytes: 1000 units grow
        // to 5000 bytes, which tests the room kept for output.
        QString refs;
        QByteArray refBytes;
        for (int i = 0; i < 500; ++i) {
            refs += QString::fromUtf8("\U0010FFFF");
            refBytes += "&#1114111;";
        }
        QTest::newRow("nothing but the longest references") << refs << refBytes;
    }

    void crlfInOnePass()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::ansi::encodeHtmlCrLf(text), bytes);
    }

    // Random texts from characters of every kind: encoding is character by character, and the
    // one-pass form is the CR LF text encoded.
    void randomTexts()
    {
#ifdef Q_OS_WIN
        QSKIP("the system code page is used on Windows");
#endif
        // The two lone halves can be drawn one after the other and then form a real pair. The
        // reference below therefore scans the finished text instead of encoding each drawn piece.
        // The run of 40 shifts what follows it to other block positions.
        const QList<QString> pieces = {QStringLiteral("a"),
                                       QStringLiteral("<B>"),
                                       QStringLiteral("\n"),
                                       QStringLiteral("\r"),
                                       QString(QChar(0x2028)),
                                       QString(QChar(0x2029)),
                                       QString::fromUtf8("é"),
                                       QString::fromUtf8("€"),
                                       QString::fromUtf8("☺"),
                                       QString(QChar(0x0080)),
                                       QString(QChar(0xD83D)),
                                       QString(QChar(0xDE00)),
                                       QString::fromUtf8("\U0001F600"),
                                       QString(QChar(0x00A0)),
                                       QString(40, u'x')};
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(16);
        for (int round = 0; round < 2000; ++round) {
            QString text;
            QString crlfText;
            QByteArray expected;
            const int count = int(random.bounded(60));
            for (int i = 0; i < count; ++i) {
                const QString& piece = pieces.at(int(random.bounded(int(pieces.size()))));
                text += piece;
            }
            // The reference: each code point on its own, lone surrogates as they stand.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                qsizetype n = 1;
                if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                    n = 2;
                const QString one = text.mid(i, n);
                const bool isBreak = c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
                crlfText += isBreak ? QStringLiteral("\r\n") : one;
                expected += isBreak ? QByteArray("\r\n") : platform::ansi::encodeHtml(one);
                // Steps over the low half of a pair; the loop's own increment does the rest.
                i += n - 1;
            }
            QCOMPARE(platform::ansi::encodeHtml(crlfText), expected);
            QCOMPARE(platform::ansi::encodeHtmlCrLf(text), expected);

            // Encoded in pieces of any size, with edges wherever they fall, the bytes are the
            // same: nothing carries over from one piece to the next but a pair, never cut.
            const qsizetype units = 2 + random.bounded(40);
            // From here on this name hides the list of samples above. The views do not own their
            // characters, so text must stay unchanged while they are in use.
            const QList<QStringView> pieces = platform::ansi::pieces(text, units);
            QString joined;
            QByteArray inPieces;
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                const QStringView piece = pieces.at(i);
                // A piece is one unit short where a full one would have cut a pair; only the last
                // may be shorter still.
                QVERIFY(piece.size() == units || piece.size() == units - 1 ||
                        (i + 1 == pieces.size() && piece.size() <= units));
                QVERIFY(!piece.isEmpty());
                if (i + 1 < pieces.size())
                    QVERIFY(!(piece.back().isHighSurrogate() &&
                              pieces.at(i + 1).front().isLowSurrogate()));
                joined += piece;
                inPieces += platform::ansi::encodeHtmlCrLf(piece);
            }
            QCOMPARE(joined, text);
            QCOMPARE(inPieces, expected);
        }
    }

    void piecesKeepPairsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("pieces");
        const QString grin = QString::fromUtf8("\U0001F600");
        const QString high(QChar(0xD83D));
        // Three units would end between the halves, so the first piece stops at two and the pair
        // opens the next.
        QTest::newRow("pair at the edge goes to the next piece")
            << (QStringLiteral("ab") + grin + QStringLiteral("cd")) << 3
            << QStringList{QStringLiteral("ab"), grin + u'c', QStringLiteral("d")};
        QTest::newRow("pair just inside") << (u'a' + grin + QStringLiteral("bc")) << 3
                                          << QStringList{u'a' + grin, QStringLiteral("bc")};
        QTest::newRow("pairs only") << (grin + grin + grin) << 3 << QStringList{grin, grin, grin};
        // The next unit is no low half, so there is no pair to protect and the piece keeps its
        // full three units.
        QTest::newRow("a lone high half may end a piece")
            << (QStringLiteral("ab") + high + QStringLiteral("cd")) << 3
            << QStringList{QStringLiteral("ab") + high, QStringLiteral("cd")};
        // No text gives no pieces, not one empty piece.
        QTest::newRow("empty") << QString() << 4 << QStringList();
    }
    void piecesKeepPairsWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, units);
        QFETCH(QStringList, pieces);
        QStringList got;
        for (const QStringView piece : platform::ansi::pieces(text, units))
            got << piece.toString();
        QCOMPARE(got, pieces);
    }

    // A character without a byte in a long text changes only its own bytes, before or after.
    void largeText()
    {
        const QString chunk = QString::fromUtf8("Grüße, <B>€</B>\r\n");
        QString text;
        text.reserve(10 * 1024 * 1024);
        // The chunk has 17 units, so the loop ends after 616810 of them, at 10485770 units,
        // slightly past the reserved size.
        while (text.size() < 10 * 1024 * 1024)
            text += chunk;
        const QByteArray bytes = platform::ansi::encodeHtml(text);
        // Every character in the chunk has a byte, so the sizes must match exactly.
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(platform::ansi::decode(bytes), text);

        text += QChar(0x263A);
        text += chunk;
        const QByteArray tail = platform::ansi::encodeHtml(text);
        QCOMPARE(tail.left(bytes.size()), bytes);
        // The literal is split because 'e' is a hex digit and would otherwise be read as part of
        // the \xDF escape.
        QCOMPARE(tail.mid(bytes.size()), QByteArray("&#9786;Gr\xFC\xDF"
                                                    "e, <B>\x80</B>\r\n"));
    }
};

ORNAQUIL_TEST(TestAnsiCodec)
#include "tst_ansicodec.moc"

#include "TestRegistry.h"
#include "platform/AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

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
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        QCOMPARE(text.at(0xE9), QChar(0x00E9));
        QCOMPARE(platform::ansi::encodePlain(text), bytes);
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

        for (char16_t u = 1; u < 0xD800; ++u) {
            const QString one(QChar{u});
            QStringEncoder single("windows-1252");
            const QByteArray expected = single.encode(one);
            const QByteArray ours = platform::ansi::encodePlain(one);
            if (single.hasError())
                QCOMPARE(ours, QByteArray("?"));
            else
                QCOMPARE(ours, expected);
        }
    }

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
        QTest::newRow("surrogate pair is one code point")
            << QString::fromUtf8("x\U0001F600y") << QByteArray("x&#128512;y") << QByteArray("x?y");
        QTest::newRow("several in a row")
            << QString::fromUtf8("\u0416\u0416€") << QByteArray("&#1046;&#1046;\x80")
            << QByteArray("??\x80");
        QTest::newRow("lone surrogate")
            << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"))
            << QByteArray("a&#65533;b") << QByteArray("a?b");
        QTest::newRow("C1 control without a byte")
            << QString(QChar(0x0080)) << QByteArray("&#128;") << QByteArray("?");
        QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
        // Long plain runs are narrowed block by block; what follows them must not be lost.
        const QString run = QString(600, u'a');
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

    // The fast path hands over to the careful one at the first character without a byte.
    void largeText()
    {
        const QString chunk = QString::fromUtf8("Grüße, <B>€</B>\r\n");
        QString text;
        text.reserve(10 * 1024 * 1024);
        while (text.size() < 10 * 1024 * 1024)
            text += chunk;
        const QByteArray bytes = platform::ansi::encodeHtml(text);
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(platform::ansi::decode(bytes), text);

        text += QChar(0x263A);
        text += chunk;
        const QByteArray tail = platform::ansi::encodeHtml(text);
        QCOMPARE(tail.left(bytes.size()), bytes);
        QCOMPARE(tail.mid(bytes.size()), QByteArray("&#9786;Gr\xFC\xDF"
                                                    "e, <B>\x80</B>\r\n"));
    }
};

ORNAQUIL_TEST(TestAnsiCodec)
#include "tst_ansicodec.moc"

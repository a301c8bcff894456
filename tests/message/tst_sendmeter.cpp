// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The send frame's meter: the size it shows against the file the send icon then queues, byte
// for byte, as the message is written; the [AIRTIME] settings; the over-limit warning.

#include "TestRegistry.h"

#include "Fixture.h"

#include "HeaderSteps.h"
#include "MainView.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "message/AirtimeSettings.h"
#include "message/SendFrame.h"
#include "message/SendMeter.h"
#include "message/frmWritemessage.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A seven-digit number, as almost every send draws.
constexpr int kNumber = 1234567;

// Gives the random value that makes the send draw n. For 1234567 it is 1234566.5 / 9999999:
// multiplied back it lies halfway between two whole numbers, so rounding can't tip it to a
// neighbour.
double randomFor(int n)
{
    return (n - 0.5) / 9999999.0;
}

using headersteps::writeHeader;

// Typed into the editor key by key; '\r' is Enter.
void type(EditorBox* box, const QString& keys)
{
    // Enter goes as a real key. The other characters go as text with no key code, so characters
    // such as an arrow or an accented letter can be typed on any layout.
    for (const QChar c : keys) {
        if (c == u'\r')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Counts at once instead of waiting for the meter's own update, so the figures belong to the text
// as it is now. With no figures it returns -1, which no real size can equal.
qint64 meterBytes(Fixture& fx)
{
    SendFrame* frame = fx.window().Frame6;
    frame->recountNow();
    const auto figures = frame->meterFigures();
    return figures ? figures->bytes : -1;
}

// Five fields in the order writeHeader() takes them. A personal message leaves the second empty, a
// bulletin the third.
const QStringList personal{"p", "", "dl1abc", "db0xyz.#bay.deu.eu", "Hello"};

} // namespace

class TestSendMeter : public QObject
{
    Q_OBJECT
private slots:
    // The rows vary what makes a size hard to predict: placeholders, line ends, characters that
    // don't fit one byte, and empty or very long parts.
    void sizeIsTheQueuedFile_data()
    {
        QTest::addColumn<QByteArray>("headerTxt");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("body");  // set at once, then counted
        QTest::addColumn<QString>("typed"); // typed afterwards, then counted again

        // All four placeholders are used, so the header's values count in the filled template as
        // well as in the header lines.
        const QByteArray filled("<P>To <to>, type <type>, from <from>: <subject></P>\r\n");
        QTest::newRow("personal") << filled << personal << QStringLiteral("Hi Hans<BR>\r\n73")
                                  << QStringLiteral("\rok");
        QTest::newRow("bulletin") << QByteArray("<to>/<type>\r\n")
                                  << QStringList{"b", "Sale", "", "ww", "Rig for sale"}
                                  << QStringLiteral("<B>FT-817</B>\r\n") << QStringLiteral("x");
        QTest::newRow("empty body") << filled << personal << QString() << QString();
        QTest::newRow("empty template and body")
            << QByteArray() << personal << QString() << QString();
        // All three kinds of line end are in one body, and two Enter keys follow. The meter has to
        // count each as the queued file stores it.
        QTest::newRow("CR LF and lone line ends")
            << QByteArray("Header") << personal << QStringLiteral("a\r\nb\nc\rd\r\n\r\n")
            << QStringLiteral("\r\r");
        // The body holds characters the code page has and some it lacks, one that takes two UTF-16
        // units (U+1F600), a no-break space and a line separator. The template has raw high bytes.
        // Counting characters instead of stored bytes would go wrong here.
        QTest::newRow("characters beyond the code page")
            << QByteArray("<subject>\r\n\xe9t\xe9\r\n")
            << QStringList{"p", "", "dl1abc", "", QString::fromUtf8("Gr\u00fc\u00dfe \u263a")}
            << QString::fromUtf8("5 \u20ac \u263a \U0001F600\u00a0\u2028x")
            << QString::fromUtf8("\u2192\u00e9");
        // The template far outweighs the body, and its placeholders come after 200,000 other
        // bytes.
        QTest::newRow("long template") << QByteArray(200000, 'T') + "<subject><to>\r\n"
                                       << personal << QStringLiteral("body") << QStringLiteral("!");
    }
    void sizeIsTheQueuedFile()
    {
        QFETCH(QByteArray, headerTxt);
        QFETCH(QStringList, fields);
        QFETCH(QString, body);
        QFETCH(QString, typed);

        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), headerTxt);
        writeHeader(fx, fields);
        MainView& main = fx.main();
        main.txtSendMessage->setText(body);
        // The typed text must land behind the body, as setting the text doesn't promise where the
        // caret is.
        main.txtSendMessage->moveCaretToEnd();
        // A first count before the typing makes the second one follow an edit, so a meter that
        // kept old figures would show up.
        const qint64 before = meterBytes(fx);
        QVERIFY(before > 0);
        type(main.txtSendMessage, typed);
        const qint64 counted = meterBytes(fx);
        QVERIFY(!fx.window().Frame6->lblMeter->isHidden());
        // Taken before the send, because afterwards there is no message left to preview.
        const std::optional<QByteArray> preview = fx.window().Frame6->fileNow();
        QVERIFY(preview);

        // Fixes the number to be drawn, and with it the name of the file read below.
        fx.fake().randoms = {randomFor(kNumber)};
        main.Image1_Click();
        const QByteArray file =
            Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/G1234567.txt")));
        QVERIFY(!file.isEmpty());
        // The count was made before a number was drawn. It can still match, because the preview's
        // number and the drawn one both have seven digits.
        QCOMPARE(counted, qint64(file.size()));
        // The same bytes, but for the number drawn at the send.
        QCOMPARE(QByteArray(*preview).replace("\r\nG9999999\r\n", "\r\nG1234567\r\n"), file);
        // Once queued, no message is being written: the meter goes.
        fx.window().Frame6->recountNow();
        QVERIFY(fx.window().Frame6->lblMeter->isHidden());
        QVERIFY(!fx.window().Frame6->meterFigures());
    }

    // No recountNow() here: the QTRY macros run the event loop until the meter has updated itself
    // or the wait times out.
    void followsTypingByItself()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
        writeHeader(fx, personal);
        SendFrame* frame = fx.window().Frame6;
        QTRY_VERIFY(frame->meterFigures().has_value());
        const qint64 empty = frame->meterFigures()->bytes;
        QTest::keyClicks(fx.main().txtSendMessage, QStringLiteral("abc"));
        // Each of the three letters adds one byte to the file.
        QTRY_COMPARE(frame->meterFigures()->bytes, empty + 3);
        // The header counts too: a longer title is seen without a key in the editor.
        fx.forms().frmWritemessage().txtTitle->setText(QStringLiteral("Hello again"));
        // "Hello again" is six characters longer than "Hello". The template has no <subject>, so
        // the title counts once, in the header lines.
        QTRY_COMPARE(frame->meterFigures()->bytes, empty + 3 + 6);
        // The label shows the number in the locale's format, so the expected text is built the
        // same way: empty + 3 + 6.
        QVERIFY(frame->lblMeter->text().contains(QLocale().toString(empty + 9)));
    }

    void overTheLimit()
    {
        Fixture fx;
        // The section is added to the settings already there, and before start(), so that the
        // program starts with the limit in place.
        fx.writeIni(Fixture::readFile(fx.iniFile()) + "[AIRTIME]\r\nMAXSIZE=300\r\n");
        fx.start();
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "H\r\n");
        writeHeader(fx, personal);
        SendFrame* frame = fx.window().Frame6;
        frame->recountNow();
        QVERIFY(!frame->meterFigures()->overLimit());
        QVERIFY(!frame->lblMeter->text().contains(QStringLiteral("OVER")));
        // The body alone reaches the limit of 300; the header lines and the template put the file
        // over it.
        fx.main().txtSendMessage->setText(QString(300, u'x'));
        frame->recountNow();
        QVERIFY(frame->meterFigures()->overLimit());
        QVERIFY(frame->lblMeter->text().contains(QStringLiteral("OVER LIMIT")));
        QVERIFY(frame->lblMeter->toolTip().contains(QStringLiteral("OVER THE LIMIT of 300")));
        // Readable on the frame's background, and not by colour alone: the words say it.
        const QColor fg = frame->lblMeter->palette().color(QPalette::WindowText);
        const QColor bg = frame->palette().color(QPalette::Window);
        // Lightness runs from 0 to 255, so a difference above 100 keeps the words legible with
        // light and dark palettes alike.
        QVERIFY(qAbs(fg.lightness() - bg.lightness()) > 100);

        // The details name frames, parameters and the compressed estimate.
        frame->lblMeter_Click();
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        const QString details = fx.fake().messageBoxes.first();
        QVERIFY(details.contains(QStringLiteral("frames")));
        // The settings file gives only MAXSIZE, so these are the defaults.
        QVERIFY(details.contains(QStringLiteral("PACLEN 128, MAXFRAME 2")));
        QVERIFY(details.contains(QStringLiteral("Forwarded compressed")));
    }

    void settings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // baud1, baud2, paclen, maxframe, txdelay, digipeaters, maxsize, txtail, slottime, persist
        QTest::addColumn<QList<qint64>>("expected");
        // What a missing or unusable entry falls back to, in the order of the column above.
        const QList<qint64> defaults{1200, 9600, 128, 2, 300, 0, 99999, 100, 100, 63};
        QTest::newRow("none") << QByteArray() << defaults;
        // Blanks around the equals sign and quotes around the value are accepted. So are the 0 for
        // MAXSIZE and 255 for PERSIST, one below the 256 refused in the next row.
        QTest::newRow("all set")
            << QByteArray("[AIRTIME]\r\nBAUD1=300\r\nBAUD2 = 19200\r\nPACLEN=\"256\"\r\n"
                          "MAXFRAME=7\r\nTXDELAY=150\r\nDIGIPEATERS=2\r\nMAXSIZE=0\r\n"
                          "TXTAIL=30\r\nSLOTTIME=10\r\nPERSIST=255\r\n")
            << QList<qint64>{300, 19200, 256, 7, 150, 2, 0, 30, 10, 255};
        // Each entry fails in its own way, as a word, a negative number, a zero, a fraction, an
        // exponent or a value out of range, and each falls back by itself to its default.
        QTest::newRow("nonsense keeps the default")
            << QByteArray("[AIRTIME]\r\nBAUD1=fast\r\nBAUD2=-9600\r\nPACLEN=0\r\nMAXFRAME=2.5\r\n"
                          "TXDELAY=1e9\r\nDIGIPEATERS=9\r\nMAXSIZE=-1\r\n"
                          "TXTAIL=-1\r\nSLOTTIME=x\r\nPERSIST=256\r\n")
            << defaults;
        QTest::newRow("another section") << QByteArray("[PATH]\r\nPACLEN=64\r\n") << defaults;
        // Section and key names are matched without regard to case. 2400.0 passes because its
        // value is whole, where the 2.5 above doesn't.
        QTest::newRow("whole number with a point")
            << QByteArray("[airtime]\r\nbaud1=2400.0\r\n")
            << QList<qint64>{2400, 9600, 128, 2, 300, 0, 99999, 100, 100, 63};
    }
    void settings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QList<qint64>, expected);
        Fixture fx;
        fx.writeIni(Fixture::readFile(fx.iniFile()) + ini);
        fx.start();
        const AirtimeSettings s = fx.window().Frame6->airtimeSettings();
        // Only the baud rate is compared for both speeds. The other values are taken from the slow
        // one, and the checks below compare three of them with the fast one.
        const QList<qint64> got{s.slow.baud,     s.fast.baud,        s.slow.paclen, s.slow.maxframe,
                                s.slow.txdelay,  s.slow.digipeaters, s.maxSize,     s.slow.txtail,
                                s.slow.slottime, s.slow.persist};
        QCOMPARE(got, expected);
        QCOMPARE(s.fast.persist, s.slow.persist);
        // The details name exactly what was read.
        const QString details = SendMeter::details(SendMeter::figures(1000, s), std::nullopt);
        QVERIFY2(details.contains(QStringLiteral("TXTAIL %1 ms, SLOTTIME %2 ms, PERSIST %3")
                                      .arg(s.slow.txtail)
                                      .arg(s.slow.slottime)
                                      .arg(s.slow.persist)),
                 qPrintable(details));
        QCOMPARE(s.fast.paclen, s.slow.paclen);
        QCOMPARE(s.fast.digipeaters, s.slow.digipeaters);
    }
};

ORNAQUIL_TEST(TestSendMeter)
#include "tst_sendmeter.moc"

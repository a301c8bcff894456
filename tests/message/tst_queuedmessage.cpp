// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Queued files read back: their header lines, and header and body of our own layout.

#include "TestRegistry.h"

#include "message/MessageFile.h"
#include "message/QueuedMessage.h"

#include <QTest>

namespace {

// Builds the bytes of a queued file in memory, with no fixture or disk. The template is filled
// with the same header and sender that go into the file, so a test that hands read() the same
// template and sender can get the bare body back.
QByteArray queued(const MessageFile::Header& h, const QString& tmpl, const QString& body)
{
    const QString from = QStringLiteral("DL9XYZ@DB0ABC");
    const auto q = MessageFile::queuedFile(h, from, MessageFile::fillTemplate(tmpl, h, from), body);
    // Digits only: the number line in the file puts a G in front, and readHead() gives the digits
    // back without it.
    const QByteArray number("1234569");
    QByteArray file;
    // The file exists as a list of parts until they are joined; their order is the order of the
    // bytes.
    for (const auto part : q.parts(number))
        file += part;
    return file;
}

// Fills the header by position, so the arguments must stay in the member order type, to, at,
// title. The C strings are taken as UTF-8.
MessageFile::Header header(const char* type, const char* to, const char* at, const char* title)
{
    return {QString::fromUtf8(type), QString::fromUtf8(to), QString::fromUtf8(at),
            QString::fromUtf8(title)};
}

} // namespace

class TestQueuedMessage : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a header, a template and a body that must come back unchanged. The later rows
    // vary what stands at the seam between the filled template and the body, and at the body's
    // end.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("body");
        const QString tmpl = QStringLiteral("<H3>To <to> from <from>: <subject></H3>\r\n");
        QTest::newRow("personal") << "P"
                                  << "DL1ABC"
                                  << "DB0XYZ.#BAY.DEU.EU"
                                  << "Hello" << tmpl << "Line one<BR>\r\nLine two";
        // The euro sign lies outside Latin-1, so this row fails if the body is stored or read back
        // as plain Latin-1.
        QTest::newRow("bulletin") << "B"
                                  << "ALL"
                                  << "WW"
                                  << "Sale" << tmpl << "For sale: é € ü";
        // At, title and body are all empty. Empty header lines still count as lines, so the header
        // must be recognized and give empty strings back.
        QTest::newRow("empty body") << "P"
                                    << "G4XYZ"
                                    << ""
                                    << "" << tmpl << "";
        // The body's own closing line breaks must not be trimmed or taken for part of the page
        // around it.
        QTest::newRow("body ends with a break") << "P"
                                                << "G4XYZ"
                                                << "GB7ABC"
                                                << "x" << tmpl << "a\r\n\r\n";
        // No line break parts the template from the body here: the filled template ends in </B>
        // and "body" follows directly.
        QTest::newRow("template without a final break") << "P"
                                                        << "G4XYZ"
                                                        << "GB7ABC"
                                                        << "x"
                                                        << "<B><subject></B>"
                                                        << "body";
        QTest::newRow("empty template") << "P"
                                        << "G4XYZ"
                                        << "GB7ABC"
                                        << "x"
                                        << ""
                                        << "body\r\nmore";
    }
    // The header is checked twice, once through readHead() alone and once as part of the whole
    // file from read().
    void roundTrip()
    {
        QFETCH(QString, type);
        QFETCH(QString, to);
        QFETCH(QString, at);
        QFETCH(QString, title);
        QFETCH(QString, tmpl);
        QFETCH(QString, body);
        const MessageFile::Header h{type, to, at, title};
        const QByteArray file = queued(h, tmpl, body);

        const auto head = QueuedMessage::readHead(file);
        QVERIFY(head);
        QCOMPARE(head->header.type, type);
        QCOMPARE(head->header.to, to);
        QCOMPARE(head->header.at, at);
        QCOMPARE(head->header.title, title);
        QCOMPARE(head->number, QStringLiteral("1234569"));

        // Template and sender must be those queued() used; otherwise the filled template would
        // stay in front of the body, as templateChangedSince() shows.
        const auto m = QueuedMessage::read(file, tmpl, QStringLiteral("DL9XYZ@DB0ABC"));
        QVERIFY(m);
        QCOMPARE(m->header.title, title);
        QCOMPARE(m->body, body);
    }

    // With the template edited since, the page comes back whole: nothing is lost.
    void templateChangedSince()
    {
        const auto h = header("P", "DL1ABC", "DB0XYZ", "Hi");
        const QByteArray file = queued(h, QStringLiteral("OLD <subject>\r\n"), QStringLiteral("b"));
        // Neither template nor sender matches the file. The old template, filled as "OLD Hi" and a
        // line break, therefore stays in front of the body "b".
        const auto m = QueuedMessage::read(file, QStringLiteral("NEW\r\n"), QStringLiteral("x"));
        QVERIFY(m);
        QCOMPARE(m->body, QStringLiteral("OLD Hi\r\nb"));
    }

    // hasHead says whether the header lines alone are acceptable; read() must refuse the bytes in
    // either case.
    void foreignFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasHead");
        // A whole file with an empty template. The rows cut from it keep its header, so what makes
        // read() refuse them lies behind the header.
        const QByteArray ours = queued(header("P", "A", "B", "T"), QString(), QStringLiteral("b"));
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("plain text") << QByteArray("Hello there\r\nhow are you\r\n") << false;
        // The lines have the shape of a header, but end in LF alone; the header needs CR LF.
        QTest::newRow("lone line ends") << QByteArray("P\nA\nB\nT:HTM\nG1\n\n") << false;
        // The length of 22 takes in the literal's closing zero byte after its 21 written ones, so
        // the row holds a zero as well as the two control bytes in the To line.
        QTest::newRow("binary") << QByteArray("P\r\n\x01\x02\r\nB\r\nT:HTM\r\nG1\r\n", 22) << false;
        QTest::newRow("head only") << QByteArray("P\r\nA\r\nB\r\nT:HTM\r\nG1\r\n") << true;
        // Five bytes off the end leave the header whole and the page incomplete.
        QTest::newRow("cut short") << ours.left(ours.size() - 5) << true;
        // The 4 added to the index keeps both line breaks of the first blank line, so the foreign
        // page starts exactly where our own would.
        QTest::newRow("other page") << ours.left(ours.indexOf("\r\n\r\n") + 4) + "<HTML>\r\nno\r\n"
                                    << true;
    }
    void foreignFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasHead);
        QCOMPARE(bool(QueuedMessage::readHead(bytes)), hasHead);
        // The empty template is the one "ours" was built with, so a template that doesn't match
        // can't be the reason for the refusal.
        QVERIFY(!QueuedMessage::read(bytes, QString(), QString()));
    }

    // A file far longer than its header is judged by its start alone.
    void longFileReadByItsStart()
    {
        QByteArray file("P\r\nA\r\nB\r\nT:HTM\r\nG1\r\n\r\n");
        // 1 << 20 is 1,048,576 bytes, far more than the 22 bytes of header before them.
        file += QByteArray(1 << 20, 'x');
        // first() needs a view at least kHeadBytes long, which the filler provides.
        QVERIFY(QueuedMessage::readHead(QByteArrayView(file).first(QueuedMessage::kHeadBytes)));
        QVERIFY(!QueuedMessage::readHead(QByteArray(1 << 20, 'x')));
    }
};

ORNAQUIL_TEST(TestQueuedMessage)
#include "tst_queuedmessage.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The draft file: whatever the fields and body hold comes back exactly; a cut file never does.

#include "TestRegistry.h"

#include "message/Draft.h"

#include <QTest>

Q_DECLARE_METATYPE(Draft::Content)

namespace {

// The = and % in the name and the 120 ms in the time would show a loss in the file. The call is a
// null string, which compares equal to an empty one read back.
Draft::Content content(const QString& title, const QString& body)
{
    Draft::Content d;
    d.type = QStringLiteral("B");
    d.topic = QStringLiteral("ALL");
    d.call = QString();
    d.name = QStringLiteral("Jo=%");
    d.at = QStringLiteral("WW");
    d.title = title;
    d.body = body;
    d.written = QDateTime(QDate(2026, 12, 22), QTime(10, 34, 5, 120), Qt::UTC);
    return d;
}

} // namespace

// The tests pair up: a whole file must come back field by field, and one shorter or longer than
// written must be refused, not read in part.
class TestDraft : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<Draft::Content>("draft");
        QTest::newRow("plain") << content("Hello", "Line one<BR>\r\nLine two");
        QTest::newRow("empty") << content("", "");
        // Title and body hold line breaks and lines reading BODY 3 and BODY 99, so a parser that
        // took such text for its own markers would return other fields.
        QTest::newRow("any character")
            << content("a=b%c\r\nBODY 3", "→ \U0001F600 é\u00A0€\r\n\r\nBODY 99\n=");
        QTest::newRow("long") << content("t", QString(300000, u'x') + QStringLiteral("\r\nend"));
    }
    void roundTrip()
    {
        QFETCH(Draft::Content, draft);
        const auto back = Draft::parse(Draft::serialize(draft));
        // QVERIFY leaves the function when it fails, so an empty result is never dereferenced
        // below.
        QVERIFY(back);
        QCOMPARE(back->type, draft.type);
        QCOMPARE(back->topic, draft.topic);
        QCOMPARE(back->call, draft.call);
        QCOMPARE(back->name, draft.name);
        QCOMPARE(back->at, draft.at);
        QCOMPARE(back->title, draft.title);
        QCOMPARE(back->body, draft.body);
        QCOMPARE(back->written, draft.written);
    }

    void notADraft()
    {
        const QByteArray whole = Draft::serialize(content("Hi", "some body text"));
        QVERIFY(!Draft::parse(QByteArray()));
        QVERIFY(!Draft::parse("Hello\r\n"));
        // Tries each length from 0 to one byte short of the whole, so a cut inside the body counts
        // as much as one in the fields.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QVERIFY2(!Draft::parse(whole.left(cut)), qPrintable(QString::number(cut)));
        QVERIFY(!Draft::parse(whole + 'x'));
    }

    void namesTheDraft()
    {
        // Blank lines and leading spaces are passed over, while the tag in the line stays.
        QCOMPARE(Draft::firstLine(content("T", "\r\n  \r\n  Dear Hans,<BR>\r\nmore")),
                 QStringLiteral("Dear Hans,<BR>"));
        QCOMPARE(Draft::firstLine(content("Title only", "")), QStringLiteral("Title only"));
        // Ten characters are kept and the ellipsis comes on top, so the result is 11 long.
        QCOMPARE(Draft::firstLine(content("T", QString(100, u'y')), 10),
                 QString(10, u'y') + QStringLiteral("…"));
        QVERIFY(Draft::keptName(QDateTime::currentDateTime()).startsWith(QStringLiteral("Draft ")));
        QVERIFY(Draft::keptText(content("Hi", "body")).endsWith(QStringLiteral("\r\n\r\nbody")));
    }
};

ORNAQUIL_TEST(TestDraft)
#include "tst_draft.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A helper program talked to over its standard input and output: the exchange, its end, and a
// helper that hangs or fails, which is stopped instead of holding up the caller.

#include "TestRegistry.h"
#include "platform/HelperProcess.h"

#include <QFileInfo>
#include <QTest>

class TestHelperProcess : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (!QFileInfo(QStringLiteral("/bin/cat")).isExecutable())
            QSKIP("needs /bin/cat, /bin/sleep and /bin/false");
    }

    void exchange()
    {
        platform::HelperProcess cat(QStringLiteral("/bin/cat"), {}, 10000);
        QVERIFY(cat.started());
        const QByteArray sent(300000, 'x'); // more than a pipe holds at once
        QByteArray back(sent.size(), Qt::Uninitialized);
        // cat answers as it reads: writing it all first would fill both pipes.
        for (qsizetype at = 0; at < sent.size(); at += 50000) {
            QVERIFY(cat.write(sent.constData() + at, 50000));
            QVERIFY(cat.read(back.data() + at, 50000));
        }
        QCOMPARE(back, sent);
        QVERIFY(cat.finish());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("hangs") << "/bin/sleep" << QStringList{"30"};
        QTest::newRow("fails") << "/bin/false" << QStringList{};
        QTest::newRow("missing") << "/nonexistent/helper" << QStringList{};
    }
    void failures()
    {
        // Each is over within the wall time given (the test would hang otherwise).
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        platform::HelperProcess helper(program, arguments, 300);
        char byte = 0;
        QVERIFY(!helper.read(&byte, 1));
        QVERIFY(!helper.finish());
    }

    void nothingBesideUs()
    {
        QVERIFY(platform::helperProgram(QStringLiteral("no-such-helper")).isEmpty());
    }
};

ORNAQUIL_TEST(TestHelperProcess)
#include "tst_helperprocess.moc"

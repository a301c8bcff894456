// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Makes a small folder tree with mixed-case names in a temporary directory and checks that
// joinPath and localPath turn paths in another case, or with backslashes, into the spelling found
// on disk. initTestCase builds the tree once, and the tests that resolve against it compare with
// strings that start with m_root. Outside Windows, driveLetter works in a home folder of its own,
// which it puts in place through HOME.
class TestPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Canonical path of m_dir, empty until initTestCase sets it. Expected results are built from
    // it by plain concatenation.
    QString m_root;

    // Creates an empty file. QVERIFY returns from this helper alone, so after a failed open the
    // caller carries on with the failure already recorded.
    static void touch(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("Temp")));
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("Mail/SEND")));
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("HTMLib")));
        // Two names that differ in case only. Where the file system ignores case, the second
        // mkpath finds the first folder and still succeeds.
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("Both/Data")));
        QVERIFY(QDir(m_root).mkpath(QStringLiteral("Both/data")));
        touch(m_root + QStringLiteral("/Temp/preview.htm"));
        touch(m_root + QStringLiteral("/Address.txt"));
    }

    // Expected paths are relative to m_root; an empty one stands for the base itself.
    void join_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("case of every part") << "temp/PREVIEW.HTM"
                                            << "Temp/preview.htm";
        QTest::newRow("backslashes, leading and trailing") << "\\Mail\\send\\"
                                                           << "Mail/SEND";
        QTest::newRow("mixed separators, empty parts") << "//mail\\\\SEND/"
                                                       << "Mail/SEND";
        QTest::newRow("missing file keeps its spelling") << "\\Mail\\SEND\\G123.txt"
                                                         << "Mail/SEND/G123.txt";
        // Without a folder Bulls there is nothing to match Topics.TXT against, so both parts stay
        // as given.
        QTest::newRow("missing folder keeps the rest as given") << "Bulls/Topics.TXT"
                                                                << "Bulls/Topics.TXT";
        QTest::newRow("exact spelling wins over another case") << "Both/data"
                                                               << "Both/data";
        // DATA matches neither Data nor data exactly. Data comes first by name because D (0x44)
        // sorts before d (0x64).
        QTest::newRow("of several in other cases, the first by name") << "BOTH/DATA"
                                                                      << "Both/Data";
        QTest::newRow("dot dot goes up") << "Temp/../htmlib"
                                         << "HTMLib";
        QTest::newRow("file in the base") << "\\address.TXT"
                                          << "Address.txt";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void join()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
#ifdef Q_OS_WIN
        if (relative == QLatin1String("Both/data"))
            QSKIP("two folders whose names differ in case only need a POSIX file system");
#endif
        const QString want = expected.isEmpty() ? m_root : m_root + u'/' + expected;
        QCOMPARE(platform::joinPath(m_root, relative), want);
        // A base with a trailing separator gives the same.
        QCOMPARE(platform::joinPath(m_root + u'/', relative), want);
    }

    void joinComponents()
    {
        // The empty component adds no separator of its own, and the backslash ending the third one
        // is dropped. G1.txt is not on disk and keeps its spelling.
        QCOMPARE(platform::joinPath(m_root, QStringList{QStringLiteral("MAIL"), QString(),
                                                        QStringLiteral("send\\"),
                                                        QStringLiteral("G1.txt")}),
                 m_root + QStringLiteral("/Mail/SEND/G1.txt"));
#ifndef Q_OS_WIN // a drive letter is no folder of "/"
        // mid(1) takes off the leading slash, so the result is right only if the base "/" gets no
        // second one.
        QCOMPARE(platform::joinPath(QStringLiteral("/"), QStringList{m_root.mid(1)}), m_root);
#endif
    }

    void localPathAbsolute()
    {
        QCOMPARE(platform::localPath(m_root + QStringLiteral("/mail/send")),
                 m_root + QStringLiteral("/Mail/SEND"));
#ifndef Q_OS_WIN
        QCOMPARE(platform::localPath(m_root + QStringLiteral("\\MAIL\\Send\\")),
                 m_root + QStringLiteral("/Mail/SEND"));
#endif
        // Empty stays empty here, while joinPath with an empty relative path gives the base.
        QCOMPARE(platform::localPath(QString()), QString());
    }

    // A drive letter names the Wine drive of that letter below the home folder.
    void driveLetter()
    {
#ifdef Q_OS_WIN
        QCOMPARE(platform::localPath(QStringLiteral("C:\\Zendrel")), QStringLiteral("C:/Zendrel"));
        QCOMPARE(platform::localPath(QStringLiteral("D:")), QStringLiteral("D:/"));
#else
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString homePath = QDir(home.path()).canonicalPath();
        const QString drive = homePath + QStringLiteral("/.wine/dosdevices/c:");
        QVERIFY(QDir().mkpath(drive + QStringLiteral("/ZENDREL/HTMLib")));

        // All four paths are resolved before HOME is put back, and compared after that: a failing
        // QCOMPARE leaves the function and would leave the changed HOME to later tests.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(homePath));
        const QString zendrel = platform::localPath(QStringLiteral("C:\\Zendrel"));
        const QString htmlib = platform::localPath(QStringLiteral("c:\\Zendrel\\htmlib"));
        const QString other = platform::localPath(QStringLiteral("D:"));
        const QString missing = platform::localPath(QStringLiteral("c:\\Programs\\Zendrel\\"));
        qputenv("HOME", oldHome);

        QCOMPARE(zendrel, drive + QStringLiteral("/ZENDREL"));
        QCOMPARE(htmlib, drive + QStringLiteral("/ZENDREL/HTMLib"));
        // No d: exists below dosdevices, yet the path is still formed, with the letter in lower
        // case.
        QCOMPARE(other, homePath + QStringLiteral("/.wine/dosdevices/d:"));
        QCOMPARE(missing, drive + QStringLiteral("/Programs/Zendrel"));
#endif
    }
};

ORNAQUIL_TEST(TestPaths)
#include "tst_paths.moc"

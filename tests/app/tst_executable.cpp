// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "TestRegistry.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The real program, started offscreen from a program folder of its own.
class TestExecutable : public QObject
{
    Q_OBJECT

    static QProcessEnvironment offscreen()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The platform the test itself runs on (offscreen unless told otherwise).
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
#ifdef Q_OS_WIN
        // A copy of the program elsewhere finds Qt's libraries and plugins beside the original.
        const QString bin =
            QDir::toNativeSeparators(QFileInfo(QStringLiteral(ORNAQUIL_EXE)).absolutePath());
        env.insert(QStringLiteral("PATH"), bin + u';' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), bin);
#endif
        return env;
    }

    // Whether an instance of the program in that folder answers.
    static bool answers(const QString& programFolder)
    {
        // The SingleInstance object serves only to work out the server name for the folder. The
        // try lasts at most 100 ms, so callers poll it in a loop. abort() drops the connection at
        // once, without sending anything.
        QLocalSocket socket;
        socket.connectToServer(platform::SingleInstance(programFolder).serverName());
        const bool connected = socket.waitForConnected(100);
        socket.abort();
        return connected;
    }

    // No display at all: a window system needed by mistake makes the program abort.
    static QProcessEnvironment noDisplay()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = "Usage: ";
        const QByteArray version = "Ornaquil " ORNAQUIL_VERSION "\nCopyright 2026 The Ornaquil "
                                   "developers\nLicense GPL-3.0-or-later: GNU GPL version 3";
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << version << QByteArray();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage
                                << QByteArray();
        QTest::newRow("with a toolkit option")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-v")}
            << 0 << version << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--frequency=144.8")} << 2 << QByteArray() << usage;
        QTest::newRow("a file name")
            << QStringList{QStringLiteral("message.txt")} << 2 << QByteArray() << usage;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess p;
        p.setProcessEnvironment(noDisplay());
        p.start(QStringLiteral(ORNAQUIL_EXE), arguments);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        QByteArray stdOut = p.readAllStandardOutput();
#ifdef Q_OS_WIN
        stdOut.replace("\r\n", "\n"); // a console's text mode
#endif
        const QByteArray stdErr = p.readAllStandardError();
        // The full text where it ends a line; the start of the usage or licence otherwise.
        if (out.endsWith('\n'))
            QCOMPARE(stdOut, out);
        else
            QVERIFY2(stdOut.contains(out), stdOut.constData());
        QVERIFY2(stdErr.contains(err), stdErr.constData());
        if (exitCode == 2)
            QVERIFY(stdOut.isEmpty());
    }

    // An installed copy keeps its files in the user's data folder, seeded from the installed
    // data folder, and leaves its bin folder alone even where it could write there.
    void installedCopyUsesTheUserDataFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("the user's data folder is a known folder of the system there, not to be moved for "
              "one start (the choice itself is tested in platform_programfolder)");
#endif
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString root = QDir(temp.path()).canonicalPath();
        const QString bin = root + QStringLiteral("/prefix/bin");
        const QString data = platform::installedDataFolder(bin);
        const QString user = root + QStringLiteral("/data/Ornaquil");
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(data));
        const QString exe = bin + u'/' + QFileInfo(QStringLiteral(ORNAQUIL_EXE)).fileName();
        QVERIFY(QFile::copy(QStringLiteral(ORNAQUIL_EXE), exe));
        for (const QString& name : platform::seededFiles())
            QVERIFY(QFile::copy(QStringLiteral(ORNAQUIL_RESOURCES "/") + name,
                                data + QLatin1Char('/') + name));

        QProcessEnvironment env = offscreen();
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(exe, QStringList());
        QVERIFY(program.waitForStarted(5000));
        auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(5000);
        });
        const QDeadlineTimer deadline(10000);
        while (!answers(user) && !deadline.hasExpired() && program.state() == QProcess::Running)
            QTest::qWait(50);
        QVERIFY2(answers(user), "the program does not run from the user's data folder");
        for (const QString& name : platform::seededFiles())
            QVERIFY2(QFileInfo::exists(user + QLatin1Char('/') + name), qPrintable(name));
        QCOMPARE(QDir(bin).entryList(QDir::Files), QStringList{QFileInfo(exe).fileName()});
    }

    void secondStartEndsAtOnce()
    {
        Fixture fx;
        // The program folder is the executable's own folder, so the program is copied there
        // (a link would resolve to the build folder).
        const QString exe = fx.programFile(QFileInfo(QStringLiteral(ORNAQUIL_EXE)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(ORNAQUIL_EXE), exe));
        const QByteArray settings =
            Fixture::readFile(fx.iniFile()) + "[PROGRAM_DONT_CHANGE]\r\nWIDTH=8400\r\n";
        fx.writeIni(settings);

        QProcess first;
        first.setProcessEnvironment(offscreen());
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(exe, QStringList());
        QVERIFY(first.waitForStarted(5000));
        auto stop = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished(5000);
        });
        const QDeadlineTimer deadline(10000);
        while (!answers(fx.programFolder()) && !deadline.hasExpired() &&
               first.state() == QProcess::Running)
            QTest::qWait(50);
        QVERIFY2(first.state() == QProcess::Running, "the program ended on its own");
        QVERIFY2(answers(fx.programFolder()), "the program never became the running instance");

        QProcess second;
        second.setProcessEnvironment(offscreen());
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(exe, QStringList());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(Fixture::readFile(fx.iniFile()), settings);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Two starts at the same moment: one runs, the other finds it and ends. Tried a few times,
    // since an unguarded check and listen lose this race only now and then.
    void simultaneousStartsLeaveOne()
    {
        Fixture fx;
        const QString exe = fx.programFile(QFileInfo(QStringLiteral(ORNAQUIL_EXE)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(ORNAQUIL_EXE), exe));
        for (int attempt = 0; attempt < 20; ++attempt) {
            QProcess starts[2];
            for (QProcess& start : starts) {
                start.setProcessEnvironment(offscreen());
                start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            }
            auto stop = qScopeGuard([&starts] {
                for (QProcess& start : starts) {
                    start.kill();
                    start.waitForFinished(5000);
                }
            });
            starts[0].start(exe, QStringList());
            starts[1].start(exe, QStringList());
            QVERIFY(starts[0].waitForStarted(5000) && starts[1].waitForStarted(5000));
            // The one that finds the other ends of its own, without an error.
            const QDeadlineTimer deadline(10000);
            while (starts[0].state() == QProcess::Running &&
                   starts[1].state() == QProcess::Running && !deadline.hasExpired())
                QTest::qWait(20);
            const int ended = starts[0].state() == QProcess::Running ? 1 : 0;
            QVERIFY2(starts[ended].state() != QProcess::Running,
                     qPrintable(QStringLiteral("attempt %1: both copies run").arg(attempt + 1)));
            QCOMPARE(starts[ended].exitStatus(), QProcess::NormalExit);
            QCOMPARE(starts[ended].exitCode(), 0);
            QCOMPARE(starts[1 - ended].state(), QProcess::Running);
            QVERIFY(answers(fx.programFolder()));
        }
    }
};

ORNAQUIL_TEST(TestExecutable)
#include "tst_executable.moc"

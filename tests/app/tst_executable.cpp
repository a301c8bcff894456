#include "Fixture.h"
#include "TestRegistry.h"
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

// The real program, started offscreen from a program folder of its own.
class TestExecutable : public QObject
{
    Q_OBJECT

    static QProcessEnvironment offscreen()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Whether an instance of the program in that folder answers.
    static bool answers(const QString& programFolder)
    {
        QLocalSocket socket;
        socket.connectToServer(platform::SingleInstance(programFolder).serverName());
        const bool connected = socket.waitForConnected(100);
        socket.abort();
        return connected;
    }

private slots:
    void secondStartEndsAtOnce()
    {
        Fixture fx;
        // The program folder is the executable's own folder, so the program is copied there
        // (a link would resolve to the build folder).
        const QString exe = fx.programFile(QStringLiteral("ornaquil"));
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
        const QString exe = fx.programFile(QStringLiteral("ornaquil"));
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

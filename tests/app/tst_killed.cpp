// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, killed with SIGKILL a few seconds after the typing stopped, and started
// again: the message is offered back and restored. Driven from outside, offscreen, through the
// scripted input plugin.

#include "Fixture.h"
#include "TestRegistry.h"
#include "message/Draft.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

namespace {

// Runs the program as a child process and talks to it in lines: each command goes to its standard
// input and the answer is read from its standard output. The object owns the process, so a failed
// check that leaves the test early still ends the program.
class Driven
{
public:
    explicit Driven(const QString& exe)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The platform the test itself runs on (offscreen unless told otherwise).
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
#ifdef Q_OS_WIN
        // A copy of the program elsewhere finds Qt's libraries and plugins beside the original.
        const QString bin =
            QDir::toNativeSeparators(QFileInfo(QStringLiteral(ORNAQUIL_EXE)).absolutePath());
        // Put in front of the inherited PATH, so the libraries in this folder are found before
        // others of the same name.
        env.insert(QStringLiteral("PATH"), bin + u';' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"),
                   QStringLiteral(ORNAQUIL_TEST_PLUGINS) + u';' + bin);
#else
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORNAQUIL_TEST_PLUGINS));
#endif
        // Qt loads the generic plugins named here when the application starts, and looks for them
        // in the plugin path set above.
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("ornaquilscript"));
        process.setProcessEnvironment(env);
        // Error output goes straight to the test's own, so a warning from the program can't be
        // read as an answer.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(exe, QStringList());
    }
    ~Driven()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    // One command, one answer line; empty when the program gives none.
    QByteArray ask(const QByteArray& command)
    {
        // The write only fills a buffer; waitForReadyRead below also sends it, so no event loop
        // has to run. Its short waits let the loop notice a program that has ended.
        process.write(command + '\n');
        const QDeadlineTimer deadline(30000);
        while (!process.canReadLine() && process.state() == QProcess::Running &&
               !deadline.hasExpired())
            process.waitForReadyRead(100);
        return process.readLine().trimmed();
    }
    // Repeats the command until it is answered so (the window may not be there yet).
    bool until(const QByteArray& command, const QByteArray& answer)
    {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            // A command that does something, such as trigger, is sent again only while its answer
            // differs from the wanted one.
            if (ask(command) == answer)
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    QString text(const char* widget)
    {
        // The reply is percent-encoded to stay on one line: "text Field%20day" loses its first
        // five characters and gives "Field day". Any other reply gives a null string.
        const QByteArray reply = ask(QByteArray("text ") + widget);
        return reply.startsWith("text ") ? QUrl::fromPercentEncoding(reply.mid(5)) : QString();
    }

    QProcess process;
};

QByteArray encoded(const QString& text)
{
    // A space becomes %20 and a line break %0A, so a text of many lines still travels as one
    // command line.
    return QUrl::toPercentEncoding(text);
}

} // namespace

class TestKilled : public QObject
{
    Q_OBJECT
private slots:
    void draftSurvivesSigkill()
    {
#ifdef Q_OS_WIN
        QSKIP("its scripted input finds no message window under Wine yet");
#endif
        Fixture fx;
        // Both runs use this one copy, and the draft is looked for in the same folder.
        const QString exe = fx.programFile(QFileInfo(QStringLiteral(ORNAQUIL_EXE)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(ORNAQUIL_EXE), exe));
        QString body;
        for (int i = 1; i <= 40; ++i)
            body +=
                QStringLiteral("Line %1 of the bulletin about the <B>field day</B> — 73\n").arg(i);
        QString typed;
        {
            Driven first(exe);
            QVERIFY(first.process.waitForStarted(5000));
            QVERIFY2(first.until("trigger mnuSendMessage", "ok"), "no Edit a Message");
            QCOMPARE(first.ask("keys txtTitle " + encoded(QStringLiteral("Field day"))),
                     QByteArray("ok"));
            QCOMPARE(first.ask("click cmdOK"), QByteArray("ok"));
            QCOMPARE(first.ask("keys txtSendMessage " + encoded(body)), QByteArray("ok"));
            // Later comparisons use what the editor reports, not the body that was sent.
            typed = first.text("txtSendMessage");
            QVERIFY(typed.contains(QStringLiteral("Line 40 of the bulletin")));
            // Three seconds after the typing stopped, the hard way.
            QTest::qWait(3000);
            first.process.kill();
            QVERIFY(first.process.waitForFinished(5000));
            // A normal exit would mean that the program's closing steps could have run; only a
            // killed one shows that the draft was already on disk.
            QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
        }
        const auto draft = Draft::parse(Fixture::readFile(fx.programFile(Draft::fileName())));
        QVERIFY2(draft, "no whole draft on disk");
        // The draft may hold CRLF where the editor's text has plain line feeds, so the line ends
        // are made alike in a copy.
        QCOMPARE(QString(draft->body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), typed);

        Driven second(exe);
        QVERIFY(second.process.waitForStarted(5000));
        QByteArray modal;
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && second.process.state() == QProcess::Running) {
            // "modal -" means that no question is up yet. If none comes, the text left after the
            // six characters of "modal " fails the check below.
            modal = second.ask("modal");
            if (modal.startsWith("modal ") && modal != "modal -")
                break;
            QTest::qWait(100);
        }
        const QString question = QUrl::fromPercentEncoding(modal.mid(6));
        QVERIFY2(question.contains(QStringLiteral("Line 1 of the bulletin")), qPrintable(question));
        QCOMPARE(second.ask("answer Yes"), QByteArray("ok"));
        QVERIFY(second.until("visible txtSendMessage", "visible 1"));
        QCOMPARE(second.text("txtSendMessage"), typed);
        QCOMPARE(second.text("txtTitle"), QStringLiteral("Field day"));
        QCOMPARE(second.ask("enabled Image1"), QByteArray("enabled 1"));
    }
};

ORNAQUIL_TEST(TestKilled)
#include "tst_killed.moc"

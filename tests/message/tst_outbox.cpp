// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The outgoing folder listed, and messages taken back out of it.

#include "TestRegistry.h"

#include "message/Outbox.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The function must return nothing, because the check macros leave it with a plain return. A
// failed check is recorded but ends only this helper, not the test that called it. The file is
// closed on return, so the bytes are in place for the next step.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, the same as an empty one, so tests that care about
// the difference ask QFile::exists as well.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// A second file system for the program folder, or nothing when the machine has none.
QString otherFileSystem(const QString& than)
{
    const QString shm = QStringLiteral("/dev/shm");
    // A path that doesn't exist isn't writable either, so the first condition covers both. Within
    // one device a file can simply be renamed, and the copying that these tests are after would
    // not take place.
    if (!QFileInfo(shm).isWritable() || QStorageInfo(shm).device() == QStorageInfo(than).device())
        return QString();
    return shm;
}
#endif

// Four header lines, the line with the number, an empty line and the beginning of the page: enough
// for the listing to recognise a head and read the title Hello from it.
const QByteArray kOurs("P\r\nDL1ABC\r\nDB0XYZ.#BAY\r\nHello:HTM\r\nG1234569\r\n\r\n<HTML>\r\n");

} // namespace

// Runs Outbox on real files in temporary folders, which are removed when each test ends. Listing
// has to describe whatever lies in the folder without changing it; withdrawing has to move a
// message without replacing another or losing it on the way. The tests that need pipes, links, odd
// names or a killed process are built on Unix only, and those that copy between file systems need
// a second one to be present.
class TestOutbox : public QObject
{
    Q_OBJECT
private slots:
    void listing()
    {
        QTemporaryDir dir;
        const QString send = dir.filePath(QStringLiteral("SEND"));
        QVERIFY(QDir().mkpath(send));
        write(send + QStringLiteral("/G1234569.txt"), kOurs);
        // The length is given because the first byte is a zero, where a plain C string would end.
        write(send + QStringLiteral("/notes.bin"), QByteArray("\x00\x01garbage", 9));
        const auto l = Outbox::list(send);
        QVERIFY(l.error.isEmpty());
        QCOMPARE(l.entries.size(), 2);
        // Entries are told apart by name, so the test doesn't rely on the order of the listing.
        for (const auto& e : l.entries) {
            if (e.fileName == QStringLiteral("G1234569.txt")) {
                QVERIFY(e.head);
                QCOMPARE(e.head->header.title, QStringLiteral("Hello"));
                QCOMPARE(e.size, kOurs.size());
            } else {
                QCOMPARE(e.fileName, QStringLiteral("notes.bin"));
                // A file without the header lines is still listed with its name and size, but with
                // no head, so callers must check head before using it.
                QVERIFY(!e.head);
                QCOMPARE(e.size, 9);
            }
        }
        QCOMPARE(read(send + QStringLiteral("/notes.bin")).size(), 9);

        // A missing folder is reported in the error text. An empty list alone would look like an
        // outbox with nothing in it.
        const auto missing = Outbox::list(dir.filePath(QStringLiteral("nowhere")));
        QVERIFY(missing.entries.isEmpty());
        QVERIFY(missing.error.contains(QStringLiteral("does not exist")));
    }

    void withdrawNeverReplaces()
    {
        QTemporaryDir dir;
        const QString send = dir.filePath(QStringLiteral("Mail/SEND"));
        const QString withdrawn = dir.filePath(QStringLiteral("prog/Withdrawn"));
        QVERIFY(QDir().mkpath(send));
        QVERIFY(QDir().mkpath(withdrawn));
        // The plain name and the one numbered 2 are both taken, so the withdrawn message has to
        // become number 3.
        write(withdrawn + QStringLiteral("/G1234569.txt"), "older");
        write(withdrawn + QStringLiteral("/G1234569 (2).txt"), "older too");
        const QString queued = send + QStringLiteral("/G1234569.txt");
        write(queued, kOurs);

        const auto w = Outbox::withdraw(queued, withdrawn);
        // The enum values are compared as numbers so that a failed check can print them.
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(w.movedTo, withdrawn + QStringLiteral("/G1234569 (3).txt"));
        QVERIFY(!QFile::exists(queued));
        QCOMPARE(read(w.movedTo), kOurs);
        QCOMPARE(read(withdrawn + QStringLiteral("/G1234569.txt")), QByteArray("older"));
    }

    void withdrawMakesItsFolder()
    {
        QTemporaryDir dir;
        const QString queued = dir.filePath(QStringLiteral("G1.txt"));
        write(queued, kOurs);
        // Neither level of the target folder exists yet; the withdrawal has to make both.
        const auto w = Outbox::withdraw(queued, dir.filePath(QStringLiteral("a/Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(read(w.movedTo), kOurs);
    }

    void takenByTheHostFirst()
    {
        QTemporaryDir dir;
        // Not even the folder of the queued file exists. The result is Gone rather than Failed,
        // which lets a caller tell a message already picked up from a real error, and the text
        // names the file.
        const auto w = Outbox::withdraw(dir.filePath(QStringLiteral("SEND/G1.txt")),
                                        dir.filePath(QStringLiteral("Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Gone));
        QVERIFY(w.error.contains(QStringLiteral("G1.txt")));
    }

    // The program folder on another file system than the host's: copied over, the outgoing
    // folder never holding part of it.
    void acrossFileSystems()
    {
        QTemporaryDir host;
        const QString shm = QStringLiteral("/dev/shm");
        if (!QFileInfo(shm).isWritable() ||
            QStorageInfo(shm).device() == QStorageInfo(host.path()).device())
            QSKIP("needs a second, writable file system at /dev/shm");
        // Qt replaces the six X with random letters and removes the folder when the object goes
        // out of scope.
        QTemporaryDir program(shm + QStringLiteral("/ornaquil-test-XXXXXX"));
        const QString send = host.filePath(QStringLiteral("Mail/SEND"));
        QVERIFY(QDir().mkpath(send));
        const QString queued = send + QStringLiteral("/G77.txt");
        write(queued, kOurs);
        const auto w = Outbox::withdraw(queued, program.filePath(QStringLiteral("Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(read(w.movedTo), kOurs);
        QVERIFY(!QFile::exists(queued));
        // Mail should hold nothing but the SEND folder, so a file here would be something the
        // withdrawal had left beside it.
        QCOMPARE(QDir(host.filePath(QStringLiteral("Mail"))).entryList(QDir::Files).size(), 0);
    }

#ifdef Q_OS_UNIX
    // What another program may leave in the outgoing folder is listed for what it is, never
    // opened (a pipe would stop the program for good, /dev/zero would fill its memory), and
    // never withdrawn; a name that isn't text is shown with its odd bytes escaped.
    void foreignGround()
    {
        QTemporaryDir dir;
        const QString send = dir.filePath(QStringLiteral("Mail/SEND"));
        QVERIFY(QDir().mkpath(send));
        // The system calls below take bytes, not QString, so the path is converted to the file
        // system's encoding first.
        const QByteArray s = QFile::encodeName(send);
        // Each call returns a new array that lives until the end of the full statement, so
        // constData() may be used only within the call it is passed to.
        const auto at = [&s](const char* name) { return QByteArray(s + name); };
        QVERIFY(::mkfifo(at("/pipe.txt").constData(), 0600) == 0);
        QVERIFY(::symlink(at("/pipe.txt").constData(), at("/to-pipe.txt").constData()) == 0);
        QVERIFY(::symlink("/dev/zero", at("/to-zero.txt").constData()) == 0);
        // A gigabyte that takes no room: listed by its size, read no further than its head.
        for (const QString& huge : QStringList{dir.filePath(QStringLiteral("huge.txt")),
                                               send + QStringLiteral("/G1.txt")}) {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(kOurs) == kOurs.size());
            // Growing the file keeps the header at its beginning, so it still has a readable head.
            QVERIFY(f.resize(qint64(1) << 30));
        }
        // This link leads to an ordinary file with a valid head. It is nevertheless expected as a
        // link below: what counts is the entry itself, not where it leads.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("huge.txt")),
                            send + QStringLiteral("/to-huge.txt")));
        // Qt can't remove a name that isn't text; the test does it.
        auto removeOddName = qScopeGuard([&] { ::unlink(at("/G\xff\xfe.txt").constData()); });
        {
            // The guard above is set before the file exists, so the name is removed even when a
            // later check fails, and before the temporary folder is cleared, as locals are
            // destroyed in reverse order.
            const int fd = ::open(at("/G\xff\xfe.txt").constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, kOurs.constData(), size_t(kOurs.size())), ssize_t(kOurs.size()));
            ::close(fd);
        }

        const auto l = Outbox::list(send);
        QVERIFY(l.error.isEmpty());
        QMap<QString, Outbox::Entry> byName;
        for (const auto& e : l.entries)
            byName.insert(e.fileName, e);
        using platform::ForeignKind;
        const QList<std::pair<QString, ForeignKind>> expected = {
            {"pipe.txt", ForeignKind::Pipe},       {"to-pipe.txt", ForeignKind::SymLink},
            {"to-zero.txt", ForeignKind::SymLink}, {"to-huge.txt", ForeignKind::SymLink},
            {"G1.txt", ForeignKind::File},         {"G\\xFF\\xFE.txt", ForeignKind::File},
        };
        // The same count together with every expected name found means that there is nothing else
        // in the list.
        QCOMPARE(byName.size(), expected.size());
        for (const auto& [name, kind] : expected) {
            QVERIFY2(byName.contains(name), qPrintable(name));
            const Outbox::Entry& e = byName[name];
            QCOMPARE(int(e.kind), int(kind));
            // The file with the odd name holds the same header bytes as G1.txt, but it gets no
            // head.
            QCOMPARE(bool(e.head), name == QLatin1String("G1.txt"));
        }
        QCOMPARE(byName["G1.txt"].size, qint64(1) << 30);
        // Its kind is File, yet isFile() is false, so the kind alone doesn't tell whether an entry
        // can be treated as a message.
        QVERIFY(!byName["G\\xFF\\xFE.txt"].isFile());

        const QString withdrawn = dir.filePath(QStringLiteral("Withdrawn"));
        for (const char* name : {"pipe.txt", "to-pipe.txt", "to-zero.txt", "to-huge.txt"}) {
            const QString path = send + u'/' + QLatin1String(name);
            const auto w = Outbox::withdraw(path, withdrawn);
            QCOMPARE(int(w.result), int(Outbox::Result::Failed));
            // exists() follows a link and isSymLink() looks at the link itself; together they show
            // that the entry is still there, whatever it is.
            QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).exists());
        }
        QVERIFY(QDir(withdrawn).isEmpty());

        // Across file systems a file far over any message's size is not copied.
        const QString other = otherFileSystem(dir.path());
        // A plain return, not QSKIP: everything above has already been checked, and the test
        // should count as passed.
        if (other.isEmpty())
            return;
        QTemporaryDir program(other + QStringLiteral("/ornaquil-test-XXXXXX"));
        const auto w = Outbox::withdraw(send + QStringLiteral("/G1.txt"),
                                        program.filePath(QStringLiteral("Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Failed));
        QVERIFY(QFile::exists(send + QStringLiteral("/G1.txt")));
        // Hidden files are included because a copy in progress has a name starting with a dot.
        QVERIFY(QDir(program.filePath(QStringLiteral("Withdrawn")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    }

    // A withdrawal across file systems killed at any step leaves the message whole in the
    // outgoing folder or among the withdrawn ones, where the next withdrawal finds it.
    void killedWithdrawalLosesNothing_data()
    {
        QTest::addColumn<QString>("killAt");
        // These are the names that withdraw passes to its step hook. A name it never reports would
        // leave the child alive to the end, and the "not killed" check would fail.
        for (const char* step : {"copying", "copied", "renamed", "removed"})
            QTest::newRow(step) << step;
    }
    void killedWithdrawalLosesNothing()
    {
        QFETCH(QString, killAt);
        QTemporaryDir host;
        const QString other = otherFileSystem(host.path());
        if (other.isEmpty())
            QSKIP("needs a second, writable file system at /dev/shm");
        QTemporaryDir program(other + QStringLiteral("/ornaquil-test-XXXXXX"));
        const QString send = host.filePath(QStringLiteral("Mail/SEND"));
        const QString withdrawn = program.filePath(QStringLiteral("Withdrawn"));
        QVERIFY(QDir().mkpath(send));
        const QString queued = send + QStringLiteral("/G42.txt");
        // Several pieces long, so that the kill can fall in the middle of the copy.
        const QByteArray message = kOurs + QByteArray(3 << 20, 'm');
        write(queued, message);

        // Only a separate process can be killed without taking the test run with it. The child
        // inherits the paths and works on the same folders on disk.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const QByteArray at = killAt.toLatin1();
            Outbox::setWithdrawStepHook([at](const char* step) {
                // SIGKILL can't be caught, so no destructor or handler gets to tidy up, just as in
                // a real kill.
                if (at == step)
                    std::raise(SIGKILL);
            });
            Outbox::withdraw(queued, withdrawn);
            // Returning instead would run the child's copies of the temporary folders' destructors
            // and delete what the parent is about to examine.
            _exit(0);
        }
        int status = 0;
        // The parent waits for the child's end, so nothing is still being written when it looks at
        // the folders.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "not killed");

        // This comes before the search, since a copy that was cut off still has its hidden name
        // until it is recovered.
        Outbox::recoverLeftovers(withdrawn);
        QStringList whole;
        // Contents are compared, not just names: a copy cut off halfway is also kept and given a
        // name, but it isn't the message. Two whole copies are fine, none is not.
        if (read(queued) == message)
            whole << queued;
        for (const QString& name : QDir(withdrawn).entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(!name.startsWith(u'.'), qPrintable(name)); // none left unnamed
            if (read(withdrawn + u'/' + name) == message)
                whole << name;
        }
        QVERIFY2(!whole.isEmpty(), "the message is nowhere whole");
        // And the next withdrawal finishes the job.
        if (QFile::exists(queued)) {
            // If the queued file is gone, the check above has already found the message whole
            // among the withdrawn ones, and there is nothing left to finish.
            const auto w = Outbox::withdraw(queued, withdrawn);
            QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
            QCOMPARE(read(w.movedTo), message);
        }
        QVERIFY(!QFile::exists(queued));
    }
#endif

    // Number 1 is the name itself; from 2 on the number goes before the extension, which is how
    // G1234569 (3).txt came about above. A dot at the very start doesn't begin an extension, so .x
    // becomes .x (2).
    void numberedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        QTest::newRow("first") << "G1.txt" << 1 << "G1.txt";
        QTest::newRow("second") << "G1.txt" << 2 << "G1 (2).txt";
        QTest::newRow("no extension") << "README" << 3 << "README (3)";
        QTest::newRow("hidden") << ".x" << 2 << ".x (2)";
    }
    void numberedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, n);
        QFETCH(QString, result);
        QCOMPARE(Outbox::numberedName(name, n), result);
    }
};

ORNAQUIL_TEST(TestOutbox)
#include "tst_outbox.moc"

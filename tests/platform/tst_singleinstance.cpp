// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#endif

// Under Wine a client's wait for its write on a named pipe does not end while the server, in
// the same thread, can't read: there the exchanges are left to the tests that start the
// program twice (app_executable).
#ifdef Q_OS_WIN
#define SKIP_ONE_THREAD_EXCHANGE()                                                                 \
    QSKIP("client and server in one thread; two processes are tested in app_executable")
#else
#define SKIP_ONE_THREAD_EXCHANGE()
#endif

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Makes the folder if needed and may be called again with the same name, which is how several
    // guards come to share one folder.
    QString folder(const char* name) const
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }

    // Sends raw bytes as a client would, then lets the server run for a while.
    static void sendRaw(const QString& serverName, const QByteArray& bytes)
    {
        // The socket is closed once the bytes are written. The caller has to run the event loop
        // afterwards before it looks at the count.
        QLocalSocket socket;
        socket.connectToServer(serverName);
        QVERIFY(socket.waitForConnected(1000));
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(1000));
        socket.disconnectFromServer();
    }

private slots:
    // When this check fails, Qt Test skips the other test functions, so they can rely on the
    // folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void secondStartRaisesFirst()
    {
        SKIP_ONE_THREAD_EXCHANGE();
        platform::SingleInstance first(folder("prog"));
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &platform::SingleInstance::activateRequested);

        // The same folder spelled differently is the same program.
        platform::SingleInstance second(folder("prog") + QStringLiteral("/../prog/"));
        QCOMPARE(second.serverName(), first.serverName());
        QVERIFY(second.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);

        platform::SingleInstance third(folder("prog"));
        QVERIFY(third.activatePrevious());
        QTRY_COMPARE(raised.count(), 2);

        // The name stays with the running instance.
        QVERIFY(!third.listen());
        platform::SingleInstance fourth(folder("prog"));
        QVERIFY(fourth.activatePrevious());
        QTRY_COMPARE(raised.count(), 3);
    }

    void nothingRunning()
    {
        platform::SingleInstance alone(folder("alone"));
        QVERIFY(!alone.activatePrevious(200));
    }

    void otherFolderIsAnotherProgram()
    {
        platform::SingleInstance first(folder("one"));
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &platform::SingleInstance::activateRequested);
        platform::SingleInstance other(folder("two"));
        QVERIFY(other.serverName() != first.serverName());
        // The first instance is listening at this moment, so false shows that the folder decides
        // who is found, not merely that some instance runs.
        QVERIFY(!other.activatePrevious(200));
        QVERIFY(other.listen());
        // A signal that must not come can't be waited for, so the event loop gets 100 ms to
        // deliver a wrong one.
        QTest::qWait(100);
        QCOMPARE(raised.count(), 0);
    }

    void onlyTheOneRequest_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("other word") << QByteArray("hello");
        QTest::newRow("prefix only") << QByteArray("rai");
        // Begins with the accepted word, so a server that compared only the start of what it
        // received would fail here.
        QTest::newRow("longer") << QByteArray("raise raise");
        QTest::newRow("other case") << QByteArray("RAISE");
        QTest::newRow("nothing") << QByteArray();
    }

    void onlyTheOneRequest()
    {
        SKIP_ONE_THREAD_EXCHANGE();
        QFETCH(QByteArray, request);
        platform::SingleInstance first(folder("strict"));
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &platform::SingleInstance::activateRequested);
        if (request.isEmpty()) {
            QLocalSocket idle;
            idle.connectToServer(first.serverName());
            QVERIFY(idle.waitForConnected(1000));
            QTest::qWait(100);
        } else {
            sendRaw(first.serverName(), request);
        }
        QTest::qWait(200);
        QCOMPARE(raised.count(), 0);

        // Still serving.
        platform::SingleInstance second(folder("strict"));
        QVERIFY(second.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);
    }

    // A request may come in pieces.
    void requestInPieces()
    {
        SKIP_ONE_THREAD_EXCHANGE();
        platform::SingleInstance first(folder("pieces"));
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &platform::SingleInstance::activateRequested);
        QLocalSocket socket;
        socket.connectToServer(first.serverName());
        QVERIFY(socket.waitForConnected(1000));
        for (const char* piece : {"ra", "is", "e"}) {
            socket.write(piece);
            QVERIFY(socket.waitForBytesWritten(1000));
            QTest::qWait(50);
        }
        QTRY_COMPARE(raised.count(), 1);
    }

    // A client that connects and then sends nothing, or not all of the request, holds up no
    // later start, and the server hangs up on it once its time is up.
    void slowClientIsDropped_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("half a request") << QByteArray("rai");
    }

    void slowClientIsDropped()
    {
        SKIP_ONE_THREAD_EXCHANGE();
        QFETCH(QByteArray, sent);
        platform::SingleInstance first(folder("slow"));
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &platform::SingleInstance::activateRequested);
        QLocalSocket slow;
        slow.connectToServer(first.serverName());
        QVERIFY(slow.waitForConnected(1000));
        if (!sent.isEmpty()) {
            slow.write(sent);
            QVERIFY(slow.waitForBytesWritten(1000));
        }

        platform::SingleInstance second(folder("slow"));
        QVERIFY(second.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(slow.state(), QLocalSocket::UnconnectedState, 20000);
        QCOMPARE(raised.count(), 1);
    }

#ifdef Q_OS_UNIX
    // A crashed instance leaves its socket file behind; nobody answers there.
    void staleSocketFile()
    {
        platform::SingleInstance crashed(folder("crashed"));
        const QString path = crashed.serverName();
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFile::exists(path));

        platform::SingleInstance next(folder("crashed"));
        QVERIFY(!next.activatePrevious(300));
        QVERIFY(next.listen());
        QSignalSpy raised(&next, &platform::SingleInstance::activateRequested);
        platform::SingleInstance later(folder("crashed"));
        QVERIFY(later.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);
    }

    // The socket lies where only this user can go, and an answer from another user's process
    // is ignored: this start runs and becomes the instance later starts find.
    void guardBelongsToItsUser()
    {
        platform::SingleInstance guard(folder("own"));
        const QString socketPath = guard.serverName();
        QVERIFY(!socketPath.isEmpty());
        struct stat info
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(QFileInfo(socketPath).path()).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::getuid());
        QCOMPARE(info.st_mode & 077, 0u);

        if (::getuid() != 0)
            QSKIP("a listener of another user needs root to be made");
        // A process of user "nobody" listening at that very path.
        const QByteArray native = QFile::encodeName(socketPath);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        ::unlink(native.constData());
        const pid_t stranger = ::fork();
        QVERIFY(stranger >= 0);
        if (stranger == 0) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(fd, 8) != 0)
                ::_exit(1);
            for (;;) {
                const int peer = ::accept(fd, nullptr, nullptr);
                if (peer >= 0)
                    ::close(peer);
            }
        }
        auto stop = qScopeGuard([stranger] {
            ::kill(stranger, SIGKILL);
            ::waitpid(stranger, nullptr, 0);
        });
        QTRY_VERIFY([&] {
            QLocalSocket probe;
            probe.connectToServer(socketPath);
            return probe.waitForConnected(100);
        }());

        QVERIFY(!guard.activatePrevious(500));
        QVERIFY(!guard.activatePreviousOrListen(500));
        QSignalSpy raised(&guard, &platform::SingleInstance::activateRequested);
        platform::SingleInstance later(folder("own"));
        QVERIFY(later.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);
    }
#ifdef Q_OS_UNIX
    // Without a runtime folder the socket's folder in the temporary folder may have been taken
    // first by someone else: as a file, as a folder open to all, as a link, or (seen only by a
    // user other than root, so the check runs as "nobody" where the test may) as another
    // user's folder. The guard then still works, from a private folder of the user's own; and
    // where no such folder can be had, it says so instead of running unguarded.
    void hostileSocketFolder_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("dataFolder");
        for (const char* taken :
             {"file", "open folder", "link to a private folder", "other's private folder"})
            QTest::newRow(taken) << taken << true;
        QTest::newRow("and no data folder") << "open folder" << false;
    }
    void hostileSocketFolder()
    {
        QFETCH(QString, taken);
        QFETCH(bool, dataFolder);
        const bool asNobody = ::getuid() == 0;
        if (taken == QLatin1String("other's private folder") && !asNobody)
            QSKIP("another user's folder can be made only by root");
        const uid_t uid = asNobody ? 65534 : ::getuid();
        const gid_t gid = asNobody ? 65534 : ::getgid();
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QByteArray tmp = QFile::encodeName(base.filePath(QStringLiteral("tmp")));
        const QByteArray data = QFile::encodeName(base.filePath(QStringLiteral("data")));
        QVERIFY(::mkdir(tmp.constData(), 0777) == 0 && ::chmod(tmp.constData(), 01777) == 0);
        const QByteArray usual = tmp + "/ornaquil-" + QByteArray::number(qulonglong(uid));
        if (taken == QLatin1String("file")) {
            QVERIFY(QFile(QFile::decodeName(usual)).open(QIODevice::WriteOnly));
        } else if (taken == QLatin1String("open folder")) {
            QVERIFY(::mkdir(usual.constData(), 0777) == 0 && ::chmod(usual.constData(), 0777) == 0);
        } else if (taken == QLatin1String("link to a private folder")) {
            const QByteArray target = tmp + "/elsewhere";
            QVERIFY(::mkdir(target.constData(), 0700) == 0);
            QVERIFY(::chown(target.constData(), uid, gid) == 0);
            QVERIFY(::symlink(target.constData(), usual.constData()) == 0);
        } else {
            QVERIFY(::mkdir(usual.constData(), 0700) == 0); // root's, as the stranger
        }
        if (dataFolder) {
            QVERIFY(::mkdir(data.constData(), 0700) == 0 &&
                    ::chown(data.constData(), uid, gid) == 0);
        } else {
            // A folder of someone else's where the data folder should be, that can't be made.
            QVERIFY(::mkdir(data.constData(), 0555) == 0);
            if (!asNobody)
                QSKIP("a data folder that can't be made needs another user");
        }
        const QString program = base.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));

        // The checks run in a child, as that user; its exit code names the one that failed.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (asNobody && (::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(10);
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", tmp);
            qputenv("XDG_DATA_HOME", data + (dataFolder ? "" : "/sub"));
            qputenv("HOME", data + "/sub");
            platform::SingleInstance first(program);
            const QString socket = first.serverName();
            if (!dataFolder)
                ::_exit(socket.isEmpty() && !first.unguarded().isEmpty() ? 0 : 11);
            if (socket.isEmpty() || !first.unguarded().isEmpty())
                ::_exit(12);
            if (socket.startsWith(QFile::decodeName(usual) + u'/'))
                ::_exit(13);
            struct stat info
            {
            };
            if (::lstat(QFile::encodeName(QFileInfo(socket).path()).constData(), &info) != 0 ||
                !S_ISDIR(info.st_mode) || info.st_uid != uid || (info.st_mode & 077) != 0)
                ::_exit(14);
            if (first.activatePreviousOrListen(500))
                ::_exit(15);
            // A second start finds the first.
            platform::SingleInstance second(program);
            if (second.serverName() != socket || !second.activatePrevious(1000))
                ::_exit(16);
            ::_exit(0);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
#endif

    // A server that ends takes its socket file along, but not one another instance has put
    // there since.
    void socketFileGoesWithItsServer()
    {
        QString path;
        {
            platform::SingleInstance first(folder("tidy"));
            QVERIFY(first.listen());
            path = first.serverName();
            QVERIFY(QFile::exists(path));
        }
        QVERIFY(!QFile::exists(path));

        auto first = std::make_unique<platform::SingleInstance>(folder("tidy"));
        QVERIFY(first->listen());
        QVERIFY(QFile::remove(path));
        platform::SingleInstance second(folder("tidy"));
        QVERIFY(second.listen());
        QSignalSpy raised(&second, &platform::SingleInstance::activateRequested);
        first.reset();
        QVERIFY(QFile::exists(path));
        platform::SingleInstance later(folder("tidy"));
        QVERIFY(later.activatePrevious());
        QTRY_COMPARE(raised.count(), 1);
    }
#endif

#ifdef Q_OS_LINUX
    // Programs started from this one (the picture helper) must not inherit the guard's
    // sockets: one that outlived a crash would answer for an instance that is gone.
    void socketsAreNotInherited()
    {
        const auto sockets = [] {
            QSet<int> found;
            const QDir fds(QStringLiteral("/proc/self/fd"));
            for (const QString& entry : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
                if (QFile::symLinkTarget(fds.filePath(entry)).contains(QLatin1String("socket:")))
                    found.insert(entry.toInt());
            }
            return found;
        };
        const QSet<int> before = sockets();
        const auto added = [&] { return QSet<int>(sockets()).subtract(before); };
        platform::SingleInstance first(folder("inherit"));
        QVERIFY(first.listen());
        const int clientFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(clientFd >= 0);
        auto closeClient = qScopeGuard([clientFd] { ::close(clientFd); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(first.serverName());
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QCOMPARE(::connect(clientFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The client, the listener and the connection it accepted.
        QTRY_COMPARE(added().size(), 3);
        const QSet<int> made = added();
        for (const int fd : made)
            QVERIFY2(::fcntl(fd, F_GETFD) & FD_CLOEXEC, qPrintable(QString::number(fd)));
    }
#endif
};

ORNAQUIL_TEST(TestSingleInstance)
#include "tst_singleinstance.moc"

#include "TestRegistry.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder(const char* name) const
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }

    // Sends raw bytes as a client would, then lets the server run for a while.
    static void sendRaw(const QString& serverName, const QByteArray& bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        QVERIFY(socket.waitForConnected(1000));
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(1000));
        socket.disconnectFromServer();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void secondStartRaisesFirst()
    {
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
        QVERIFY(!other.activatePrevious(200));
        QVERIFY(other.listen());
        QTest::qWait(100);
        QCOMPARE(raised.count(), 0);
    }

    void onlyTheOneRequest_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("other word") << QByteArray("hello");
        QTest::newRow("prefix only") << QByteArray("rai");
        QTest::newRow("longer") << QByteArray("raise raise");
        QTest::newRow("other case") << QByteArray("RAISE");
        QTest::newRow("nothing") << QByteArray();
    }

    void onlyTheOneRequest()
    {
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

#ifdef Q_OS_UNIX
    // A crashed instance leaves its socket file behind; nobody answers there.
    void staleSocketFile()
    {
        platform::SingleInstance crashed(folder("crashed"));
        const QString path = QDir::tempPath() + u'/' + crashed.serverName();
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
#endif
};

ORNAQUIL_TEST(TestSingleInstance)
#include "tst_singleinstance.moc"

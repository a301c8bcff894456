// A write that fails part way reports the system's reason, not an unknown error.

#include "TestRegistry.h"
#include "platform/DurableFile.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#endif

class TestDurableFile : public QObject
{
    Q_OBJECT
private slots:
#ifdef Q_OS_UNIX
    void failedWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("code");
        // A device that is always full refuses the first byte.
        QTest::newRow("full device") << "/dev/full" << ENOSPC;
        // A size limit takes what fits, then refuses the rest, as a disk that fills up does.
        QTest::newRow("taken in part") << "limited" << EFBIG;
    }
    void failedWriteSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(int, code);
        QTemporaryDir dir;
        QString path = where;
        rlimit saved{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previousHandler);
        });
        if (where == QLatin1String("limited")) {
            path = dir.filePath(QStringLiteral("Message.txt"));
            const rlimit small{4096, saved.rlim_max};
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        QString error;
        QVERIFY(!platform::writeDurably(path, QByteArray(10000, 'x'), &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(code)));
    }
#endif
};

ORNAQUIL_TEST(TestDurableFile)
#include "tst_durablefile.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Chunks made on several threads are read in order, as often as needed; a stop leaves what was
// not begun unmade; a file written from them as they come fails part way with the system's
// reason.

#include "TestRegistry.h"
#include "platform/ChunkedBytes.h"
#include "platform/DurableFile.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#endif

namespace {

QByteArray chunkBytes(qsizetype index)
{
    return QByteArray::number(index).repeated(int(index % 5 + 1)) + '|';
}

QByteArray expectedBytes(qsizetype count)
{
    QByteArray all;
    for (qsizetype i = 0; i < count; ++i)
        all += chunkBytes(i);
    return all;
}

QByteArray readAll(const platform::ChunkedBytes& bytes)
{
    QByteArray all;
    for (qsizetype i = 0; i < bytes.count(); ++i)
        all += bytes.chunk(i).value();
    return all;
}

} // namespace

class TestChunkedBytes : public QObject
{
    Q_OBJECT
private slots:
    void readInOrderAndAgain_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threads");
        QTest::newRow("none") << 0 << 3;
        QTest::newRow("one thread") << 9 << 1;
        QTest::newRow("more threads than chunks") << 2 << 4;
        QTest::newRow("several threads") << 40 << 3;
    }
    void readInOrderAndAgain()
    {
        // The first chunk is made last: it waits until the last one is made. Its reader waits
        // for it, and gets every chunk in order all the same, twice.
        QFETCH(int, count);
        QFETCH(int, threads);
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        QSemaphore lastMade;
        const bool firstWaits = threads > 1 && count > 1;
        platform::ChunkedBytes bytes(
            count,
            [&](qsizetype index) {
                if (index == 0 && firstWaits)
                    lastMade.acquire();
                if (index == count - 1 && firstWaits)
                    lastMade.release();
                return chunkBytes(index);
            },
            pool, threads);
        QCOMPARE(bytes.count(), qsizetype(count));
        QCOMPARE(readAll(bytes), expectedBytes(count));
        QCOMPARE(readAll(bytes), expectedBytes(count));
        for (qsizetype i = 0; i < count; ++i)
            QCOMPARE(bytes.chunkIfMade(i).value(), QByteArrayView(chunkBytes(i)));
    }

    void makerLetGoOnceAllAreMade()
    {
        // What the maker holds (the text it encodes) is given back by the threads as soon as
        // the last chunk is made, while the chunks stay.
        QThreadPool pool;
        auto held = std::make_shared<int>(7);
        const std::weak_ptr<int> watch = held;
        auto bytes = std::make_unique<platform::ChunkedBytes>(
            12, [held = std::move(held)](qsizetype index) { return chunkBytes(index); }, pool, 3);
        QCOMPARE(readAll(*bytes), expectedBytes(12));
        pool.waitForDone();
        QVERIFY(watch.expired());
        QCOMPARE(readAll(*bytes), expectedBytes(12));
    }

    void stopLeavesTheRestUnmade()
    {
        // Stopped while the first chunk is being made: that one is finished and can be read,
        // the others are never begun, and a reader of them is not kept waiting.
        QThreadPool pool;
        QSemaphore entered;
        QSemaphore release;
        int made = 0;
        {
            platform::ChunkedBytes bytes(
                5,
                [&](qsizetype index) {
                    ++made;
                    entered.release();
                    release.acquire();
                    return chunkBytes(index);
                },
                pool, 1);
            entered.acquire();
            QVERIFY(!bytes.chunkIfMade(0));
            bytes.stop();
            release.release();
            QCOMPARE(bytes.chunk(0).value(), QByteArrayView(chunkBytes(0)));
            QVERIFY(!bytes.chunk(1));
            QVERIFY(!bytes.chunk(4));
        }
        pool.waitForDone();
        QCOMPARE(made, 1);

        // Dropped while a chunk is being made: nothing waits for it, and its thread ends.
        {
            platform::ChunkedBytes bytes(
                3,
                [&](qsizetype index) {
                    entered.release();
                    release.acquire();
                    return chunkBytes(index);
                },
                pool, 1);
            entered.acquire();
        }
        release.release();
        pool.waitForDone();
    }

#ifdef Q_OS_UNIX
    void writerFailsPartWay()
    {
        // The file may grow to 4 KB only, as on a disk that fills up: the write that crosses
        // the limit fails with the system's reason, while the rest of the chunks are still
        // being made; stopping them then ends their threads.
        QTemporaryDir dir;
        rlimit saved{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previousHandler);
        });
        QThreadPool pool;
        platform::ChunkedBytes bytes(
            200, [](qsizetype index) { return QByteArray(1000, char('a' + index % 26)); }, pool, 2);
        const rlimit small{4096, saved.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        platform::DurableWriter file;
        QVERIFY(file.open(dir.filePath(QStringLiteral("Message.txt"))));
        qsizetype written = 0;
        while (written < bytes.count() && file.write(bytes.chunk(written).value()))
            ++written;
        QCOMPARE(written, qsizetype(4));
        QCOMPARE(file.error(), QString::fromLocal8Bit(std::strerror(EFBIG)));
        bytes.stop();
    }
#endif
};

ORNAQUIL_TEST(TestChunkedBytes)
#include "tst_chunkedbytes.moc"

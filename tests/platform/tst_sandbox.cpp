// Work run in an isolated copy of the process is held to a memory and a processor-time limit,
// not only to the wall clock.

#include "TestRegistry.h"
#include "platform/Sandbox.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Takes `megabytes` of memory and touches every page; one byte for success.
qsizetype allocate(char* out, qsizetype megabytes)
{
    const size_t bytes = size_t(megabytes) * 1024 * 1024;
    void* block = std::malloc(bytes);
    if (!block)
        return -1;
    std::memset(block, 1, bytes);
    out[0] = static_cast<char*>(block)[bytes - 1];
    std::free(block);
    return 1;
}

// Keeps the processor busy for `seconds` of its own time.
qsizetype spin(char* out, double seconds)
{
    volatile unsigned counter = 0;
    const std::clock_t end = std::clock() + std::clock_t(seconds * CLOCKS_PER_SEC);
    while (std::clock() < end)
        counter = counter + 1;
    out[0] = char(counter & 1);
    return 1;
}

} // namespace

class TestSandbox : public QObject
{
    Q_OBJECT
private slots:
    void workHeldToItsLimits_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("finished");
        QTest::newRow("small work") << "allocate 16 MB" << true;
        QTest::newRow("1 GB of memory") << "allocate 1024 MB" << false;
        QTest::newRow("2.5 s of processor time") << "spin" << false;
    }
    void workHeldToItsLimits()
    {
        QFETCH(QString, work);
        QFETCH(bool, finished);
#ifndef Q_OS_UNIX
        if (!finished)
            QSKIP("without fork the work runs in place, unbounded; POSIX only");
#endif
        const auto result = platform::runIsolated(1, [&work](char* out, qsizetype) {
            if (work == QLatin1String("spin"))
                return spin(out, 2.5);
            return allocate(out, work == QLatin1String("allocate 16 MB") ? 16 : 1024);
        });
        QCOMPARE(result.has_value(), finished);
    }
};

ORNAQUIL_TEST(TestSandbox)
#include "tst_sandbox.moc"

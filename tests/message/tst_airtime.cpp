// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The airtime model against figures measured on real clear channels.

#include "TestRegistry.h"

#include "message/Airtime.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Sets only the four values the tests vary; the rest of the link, such as persist, keeps the
// defaults of Airtime::Link.
Airtime::Link link(int baud, int paclen, int maxframe, int digipeaters = 0)
{
    Airtime::Link l;
    l.baud = baud;
    l.paclen = paclen;
    l.maxframe = maxframe;
    l.digipeaters = digipeaters;
    return l;
}

} // namespace

// Frame and burst counts are compared exactly, times only within a tolerance: an absolute one for
// the short transfers in seconds(), a relative one for the long ones in throughput(). The later
// tests compare estimates with each other or call the compression and latency functions on their
// own.
class TestAirtime : public QObject
{
    Q_OBJECT
private slots:
    void seconds_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("paclen");
        QTest::addColumn<int>("maxframe");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("bursts");
        QTest::addColumn<double>("seconds");
        // 5000 bytes in frames of 128 make 39 full frames and one of 8 bytes, so 40, and two
        // frames to a burst make 20 bursts.
        QTest::newRow("5000 at 1200, 128/2")
            << qint64(5000) << 1200 << 128 << 2 << qint64(40) << qint64(20) << 88.48;
        // Both divisions round up: 5000 / 256 = 19.5 gives 20 frames, and 20 / 7 = 2.9 gives 3
        // bursts, the last one holding 6 frames.
        QTest::newRow("5000 at 9600, 256/7")
            << qint64(5000) << 9600 << 256 << 7 << qint64(20) << qint64(3) << 9.66;
        QTest::newRow("one byte") << qint64(1) << 1200 << 128 << 2 << qint64(1) << qint64(1)
                                  << 2.63;
        QTest::newRow("exactly one burst")
            << qint64(256) << 1200 << 128 << 2 << qint64(2) << qint64(1) << 4.46;
        // The extra byte costs a third frame and with it a second burst, so the time is that of
        // the two rows above added up: 4.46 + 2.63 = 7.09.
        QTest::newRow("one byte more")
            << qint64(257) << 1200 << 128 << 2 << qint64(3) << qint64(2) << 7.09;
        // Without data there is no burst, so not even the fixed cost that makes a single byte take
        // 2.63 s is counted.
        QTest::newRow("nothing") << qint64(0) << 1200 << 128 << 2 << qint64(0) << qint64(0) << 0.0;
    }
    void seconds()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, baud);
        QFETCH(int, paclen);
        QFETCH(int, maxframe);
        QFETCH(qint64, frames);
        QFETCH(qint64, bursts);
        QFETCH(double, seconds);
        const auto e = Airtime::estimate(bytes, link(baud, paclen, maxframe));
        QCOMPARE(e.bytes, bytes);
        QCOMPARE(e.frames, frames);
        QCOMPARE(e.bursts, bursts);
        QVERIFY2(qAbs(e.seconds - seconds) < 0.02, qPrintable(QString::number(e.seconds)));
    }

    // Long transfers settle at the throughput measured on clear channels, within a few per cent.
    void throughput_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("paclen");
        QTest::addColumn<int>("maxframe");
        QTest::addColumn<double>("bytesPerSecond");
        // A full burst here carries 256 bytes in the 4.46 s of the table above, about 57.4 bytes a
        // second, which agrees with this figure.
        QTest::newRow("1200, 128/2") << 1200 << 128 << 2 << 57.0;
        QTest::newRow("9600, 128/2") << 9600 << 128 << 2 << 128.0;
        QTest::newRow("1200, 256/4") << 1200 << 256 << 4 << 104.0;
        QTest::newRow("9600, 256/4") << 9600 << 256 << 4 << 392.0;
    }
    void throughput()
    {
        QFETCH(int, baud);
        QFETCH(int, paclen);
        QFETCH(int, maxframe);
        QFETCH(double, bytesPerSecond);
        // Large enough that a part-filled last burst hardly matters: at 128/2 a million bytes make
        // 7813 frames in 3907 bursts.
        const qint64 bytes = 1000000;
        const double rate = bytes / Airtime::estimate(bytes, link(baud, paclen, maxframe)).seconds;
        // For an expected 57 bytes a second this accepts rates between about 54.7 and 59.3.
        QVERIFY2(qAbs(rate / bytesPerSecond - 1) < 0.04, qPrintable(QString::number(rate)));
    }

    void digipeaterRepeatsEverything()
    {
        const double direct = Airtime::estimate(5000, link(1200, 128, 2)).seconds;
        const double viaOne = Airtime::estimate(5000, link(1200, 128, 2, 1)).seconds;
        // Twice the transmissions, and every frame carries one more address.
        QVERIFY(viaOne > 2 * direct);
        // With the 88.48 s of the first table row as the direct time, the two bounds are about 177
        // and 195 s.
        QVERIFY(viaOne < 2.2 * direct);
    }

    // Spoils five fields at once, too low or too high, and the estimate must still equal that of
    // an untouched link.
    void senselessParametersKeepTheDefaults()
    {
        Airtime::Link bad;
        bad.baud = 0;
        bad.paclen = -5;
        bad.maxframe = 0;
        bad.persist = 999;
        bad.digipeaters = -1;
        QCOMPARE(Airtime::estimate(5000, bad).seconds, Airtime::estimate(5000, {}).seconds);
    }

    void compressedForwarding()
    {
        QByteArray text;
        for (int i = 0; i < 200; ++i)
            text += "The quick brown fox jumps over the lazy dog.<BR>\r\n";
        const qint64 small = Airtime::compressedSize(text);
        QVERIFY(small > 0);
        // The 200 lines are 50 bytes each, 10000 in all, so the repeated text must come out below
        // 2500.
        QVERIFY(small < text.size() / 4);

        // Random bytes don't shrink: the estimate is their size plus the 7 % margin.
        QByteArray noise(20000, Qt::Uninitialized);
        // The fixed seed gives the same bytes on every run, so the narrow bounds below can't fail
        // by chance: for 20000 bytes they are 21400 and 21800.
        QRandomGenerator gen(7);
        for (auto& c : noise)
            c = char(gen.bounded(256));
        const qint64 big = Airtime::compressedSize(noise);
        QVERIFY(big >= noise.size() * 1.07);
        QVERIFY(big < noise.size() * 1.09);
        QCOMPARE(Airtime::compressedSize({}), qint64(0));

        // Compressed data needs more bit stuffing than text of the same size.
        QVERIFY(Airtime::estimate(5000, {}, Airtime::Payload::Compressed).seconds >
                Airtime::estimate(5000, {}, Airtime::Payload::Text).seconds);
    }

    // The latency is flat outside the two known rates: 300 gets the value of 1200, and 38400 that
    // of 9600. In between it must lie strictly inside the two values; the shape of the curve is
    // left open.
    void latencyBetweenTheKnownRates()
    {
        QCOMPARE(Airtime::turnaroundLatency(300), 0.38);
        QCOMPARE(Airtime::turnaroundLatency(1200), 0.38);
        QCOMPARE(Airtime::turnaroundLatency(9600), 0.05);
        QCOMPARE(Airtime::turnaroundLatency(38400), 0.05);
        const double mid = Airtime::turnaroundLatency(4800);
        QVERIFY(mid < 0.38 && mid > 0.05);
    }
};

ORNAQUIL_TEST(TestAirtime)
#include "tst_airtime.moc"

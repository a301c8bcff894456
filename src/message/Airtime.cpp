// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/Airtime.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Airtime {

namespace {

// Each field is judged by itself, so one bad value doesn't discard the others. estimate() divides
// by baud, paclen, maxframe and persist + 1, and this is what keeps those above zero. Delays and
// digipeaters may be 0.
Link sane(const Link& l)
{
    const Link d;
    Link s = l;
    if (s.baud <= 0)
        s.baud = d.baud;
    if (s.paclen <= 0)
        s.paclen = d.paclen;
    if (s.maxframe <= 0)
        s.maxframe = d.maxframe;
    if (s.txdelay < 0)
        s.txdelay = d.txdelay;
    if (s.txtail < 0)
        s.txtail = d.txtail;
    if (s.slottime < 0)
        s.slottime = d.slottime;
    if (s.persist < 0 || s.persist > 255)
        s.persist = d.persist;
    if (s.digipeaters < 0)
        s.digipeaters = d.digipeaters;
    return s;
}

// Rounds up, for a >= 0 and b > 0 only: 129 bytes in frames of 128 give 256 / 128 = 2.
qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

} // namespace

double turnaroundLatency(int baud)
{
    constexpr double slow = 0.38, fast = 0.05;
    if (baud <= 1200)
        return slow;
    if (baud >= 9600)
        return fast;
    // 9600 is 8 times 1200, so t runs from 0 to 1 between the two rates. At 2400 baud t is 1/3,
    // which gives 0.38 - 0.33 / 3 = 0.27 s.
    const double t = std::log(double(baud) / 1200.0) / std::log(8.0);
    return slow + (fast - slow) * t;
}

Estimate estimate(qint64 bytes, const Link& link, Payload payload)
{
    const Link l = sane(link);
    Estimate e;
    e.bytes = std::max<qint64>(bytes, 0);
    if (e.bytes == 0)
        return e;
    // With the default link, 1000 bytes of text make 8 frames in 4 bursts. One transmission costs
    // 0.4 + 0.4 + 0.38 = 1.18 s, counted twice per burst for the acknowledgement, so 9.44 s; about
    // 9907 bits at 1200 baud add 8.26 s, in all some 17.7 s.
    e.frames = ceilDiv(e.bytes, l.paclen);
    e.bursts = ceilDiv(e.frames, l.maxframe);

    const double h = l.digipeaters;
    // Each transmission: key up, wait for a free slot on average, key down, radio turn-around.
    const double perTransmission = (l.txdelay + l.txtail) / 1000.0 +
                                   l.slottime / 1000.0 * 256.0 / (l.persist + 1) +
                                   turnaroundLatency(l.baud);
    const double stuffing = payload == Payload::Text ? 0.002 : 0.016;
    // Every frame carries 20 bytes of address, control and checks (7 more per digipeater);
    // every burst is answered by an acknowledgement frame of 19 (+7 per digipeater).
    const double bits = (double(e.bytes) + double(e.frames) * (20 + 7 * h)) * 8 * (1 + stuffing) +
                        double(e.bursts) * (19 + 7 * h) * 8;
    // Each digipeater on the same channel repeats everything once more.
    e.seconds = (h + 1) * (2 * double(e.bursts) * perTransmission + bits / l.baud);
    return e;
}

qint64 compressedSize(QByteArrayView data)
{
    // Deflate writes a few bytes even for no input, so an empty message is answered before it.
    if (data.isEmpty())
        return 0;
    z_stream z{};
    // If zlib can't be set up, the uncompressed size is the answer, without the 7 %.
    if (deflateInit2(&z, 9, Z_DEFLATED, 11, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return data.size();
    std::vector<unsigned char> out(64 * 1024);
    qint64 total = 0;
    auto* next = reinterpret_cast<const Bytef*>(data.data());
    qint64 left = data.size();
    int flush = Z_NO_FLUSH;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // New input is handed over only once the last piece is used up. Pieces of 1 MiB keep the
        // count within zlib's uInt however long the data is.
        if (z.avail_in == 0 && left > 0) {
            const auto chunk = uInt(std::min<qint64>(left, 1 << 20));
            z.next_in = const_cast<Bytef*>(next);
            z.avail_in = chunk;
            next += chunk;
            left -= chunk;
        }
        // Z_FINISH goes with the last piece and is repeated until zlib reports the end of the
        // stream. The output buffer is overwritten on each round, because only the number of bytes
        // matters.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        rc = deflate(&z, flush);
        if (rc == Z_STREAM_ERROR)
            break;
        total += qint64(out.size() - z.avail_out);
    }
    deflateEnd(&z);
    return qint64(std::ceil(double(total) * 1.07));
}

} // namespace Airtime

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How long a message keeps an AX.25 channel busy, from its size and the link's parameters.
// A plain model, no widgets: bytes on the air in, seconds out.

#include <QByteArrayView>
#include <QtGlobal>

namespace Airtime {

// The link as the host's TNC is set up. Times in milliseconds.
struct Link
{
    int baud = 1200;
    int paclen = 128;   // bytes of payload per frame
    int maxframe = 2;   // frames sent before waiting for an acknowledgement
    int txdelay = 300;  // key-up delay before each transmission
    int txtail = 100;   // kept keyed after each transmission
    int slottime = 100; // one slot of the p-persistence channel access
    int persist = 63;   // p = (persist + 1) / 256
    int digipeaters = 0;
};

enum class Payload {
    Text,      // sent as it stands: few bit-stuffing bits
    Compressed // BBS forwarding with compression: bytes look random, more stuffing
};

struct Estimate
{
    qint64 bytes = 0;  // bytes on the air (payload)
    qint64 frames = 0; // N
    qint64 bursts = 0; // C: transmissions, each answered by an acknowledgement
    double seconds = 0;
};

// The radio's own turn-around latency at a baud rate: 0.38 s for the usual 1200 baud AFSK,
// 0.05 s for 9600 baud FSK and faster; rates between are taken on a log scale.
double turnaroundLatency(int baud);

// Seconds the channel is busy for `bytes` of payload. Parameters that make no sense (zero or
// negative sizes, rates) fall back to the defaults of Link.
Estimate estimate(qint64 bytes, const Link& link, Payload payload = Payload::Text);

// Bytes on the air when the host forwards compressed (LZHUF in the B1/B2 protocols), estimated
// with deflate at level 9 over a 2 KB window and 7 % added.
qint64 compressedSize(QByteArrayView data);

} // namespace Airtime

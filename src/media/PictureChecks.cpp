// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/PictureChecks.h"

#include <QtNumeric>

#include <algorithm>
#include <cstring>
#include <vector>

namespace media::checks {

namespace {

using Bytes = const unsigned char*;

quint16 le16(Bytes p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 le32(Bytes p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

Bytes data(const QByteArray& bytes)
{
    return reinterpret_cast<Bytes>(bytes.constData());
}

constexpr quint32 placeableKey = 0x9AC6CDD7u;

// A header's fields are the file's to choose, so sums and products over them are checked: one
// that overflows describes data no file can hold.

// Moves the position `by` bytes on; false when that overflows or passes the end `n`.
bool advance(qint64& i, qint64 by, qint64 n)
{
    qint64 moved = 0;
    if (by < 0 || qAddOverflow(i, by, &moved) || moved > n)
        return false;
    i = moved;
    return true;
}

} // namespace

namespace {

struct JpegComponent
{
    int id = 0;
    int h = 1; // sampling factors
    int v = 1;
    qint64 blocks = 0;
    qint64 bufferedBlocks = 0; // rounded up to whole sampling units, as the decoder keeps them
};

bool isFrameMarker(unsigned char marker)
{
    // SOF0 to SOF15, without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

} // namespace

std::optional<JpegLayout> jpegLayout(const QByteArray& bytes)
{
    const Bytes p = data(bytes);
    const qint64 n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    JpegLayout layout;
    std::vector<JpegComponent> components;
    qint64 scanVisits = 0;
    bool partialFirstScan = false;
    qint64 i = 2;
    while (i < n) {
        // Garbage before a marker is tolerated by decoders; skip to the next 0xFF.
        if (p[i] != 0xFF) {
            const void* next = std::memchr(p + i, 0xFF, size_t(n - i));
            if (!next)
                return std::nullopt;
            i = static_cast<Bytes>(next) - p;
        }
        while (i < n && p[i] == 0xFF)
            ++i; // fill bytes
        if (i >= n)
            return std::nullopt;
        const unsigned char marker = p[i++];
        if (marker == 0xD9) { // end of image
            if (components.empty() || layout.scans == 0)
                return std::nullopt;
            // At most 255 components of 8192 x 8192 blocks each: these sums can't overflow.
            qint64 blocks = 0;
            qint64 bufferedBlocks = 0;
            for (const JpegComponent& c : components) {
                blocks += c.blocks;
                bufferedBlocks += c.bufferedBlocks;
            }
            // The decoder keeps the whole picture's coefficients, 64 two-byte values a block,
            // whenever it can't make the picture from one scan alone.
            if (layout.progressive || layout.scans > 1 || partialFirstScan)
                layout.coefficientBytes = bufferedBlocks * 128;
            if (qAddOverflow(scanVisits, blocks, &layout.blockVisits))
                return std::nullopt;
            return layout;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        if (i + 2 > n)
            return std::nullopt;
        const qint64 length = (qint64(p[i]) << 8) | p[i + 1];
        if (length < 2 || length > n - i)
            return std::nullopt;
        const Bytes segment = p + i + 2;
        const qint64 segmentLength = length - 2;
        i += length;

        if (isFrameMarker(marker)) {
            // One frame, before any scan.
            if (!components.empty() || segmentLength < 6)
                return std::nullopt;
            layout.height = (segment[1] << 8) | segment[2];
            layout.width = (segment[3] << 8) | segment[4];
            layout.components = segment[5];
            if (layout.width == 0 || layout.height == 0 || layout.components == 0 ||
                segmentLength < 6 + 3 * qint64(layout.components))
                return std::nullopt;
            layout.progressive =
                marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            int hMax = 1;
            int vMax = 1;
            for (int c = 0; c < layout.components; ++c) {
                const Bytes field = segment + 6 + 3 * c;
                JpegComponent component;
                component.id = field[0];
                component.h = field[1] >> 4;
                component.v = field[1] & 0x0F;
                if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4)
                    return std::nullopt;
                hMax = std::max(hMax, component.h);
                vMax = std::max(vMax, component.v);
                components.push_back(component);
            }
            // Sizes are below 2^16 and factors below 5: every product here fits in 64 bits.
            for (JpegComponent& c : components) {
                const qint64 wide = ceilDiv(ceilDiv(qint64(layout.width) * c.h, hMax), 8);
                const qint64 high = ceilDiv(ceilDiv(qint64(layout.height) * c.v, vMax), 8);
                c.blocks = wide * high;
                c.bufferedBlocks = ceilDiv(wide, c.h) * c.h * (ceilDiv(high, c.v) * c.v);
            }
            continue;
        }
        if (marker != 0xDA)
            continue;

        // A start of scan: the frame's components it names, then its entropy-coded data.
        if (components.empty() || segmentLength < 1)
            return std::nullopt;
        const int inScan = segment[0];
        if (inScan == 0 || segmentLength < 1 + 2 * qint64(inScan))
            return std::nullopt;
        qint64 visits = 0;
        for (int s = 0; s < inScan; ++s) {
            const auto found = std::find_if(
                components.begin(), components.end(),
                [id = segment[1 + 2 * s]](const JpegComponent& c) { return c.id == id; });
            if (found == components.end())
                return std::nullopt;
            visits += found->blocks;
        }
        if (layout.scans++ == 0)
            partialFirstScan = inScan < layout.components;
        if (qAddOverflow(scanVisits, visits, &scanVisits))
            return std::nullopt;
        // Entropy-coded data: it ends at the first 0xFF that is neither a stuffed zero nor a
        // restart marker.
        for (;;) {
            const void* next = std::memchr(p + i, 0xFF, size_t(n - i));
            if (!next)
                return std::nullopt;
            const qint64 j = static_cast<Bytes>(next) - p;
            if (j + 1 >= n)
                return std::nullopt;
            const unsigned char b = p[j + 1];
            if (b == 0x00 || (b >= 0xD0 && b <= 0xD7)) {
                i = j + 2;
                continue;
            }
            i = j;
            break;
        }
    }
    return std::nullopt;
}

bool jpegAffordable(const JpegLayout& layout)
{
    return layout.scans <= maxJpegScans && layout.coefficientBytes <= maxJpegCoefficientBytes &&
           layout.blockVisits <= maxJpegBlockVisits;
}

bool bmpComplete(const QByteArray& bytes)
{
    const Bytes p = data(bytes);
    const qint64 n = bytes.size();
    if (n < 26 || p[0] != 'B' || p[1] != 'M')
        return false;
    const qint64 offBits = le32(p + 10);
    const quint32 headerSize = le32(p + 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitCount = 0;
    quint32 compression = 0;
    qint64 sizeImage = 0;
    if (headerSize == 12) {
        width = le16(p + 18);
        height = le16(p + 20);
        bitCount = le16(p + 24);
    } else if (headerSize >= 40 && n >= 54) {
        width = qint32(le32(p + 18));
        height = qint32(le32(p + 22));
        bitCount = le16(p + 28);
        compression = le32(p + 30);
        sizeImage = le32(p + 34);
    } else {
        return false;
    }
    if (width <= 0 || height == 0 || bitCount <= 0 || offBits < 14 + qint64(headerSize))
        return false;
    if (height < 0)
        height = -height; // top-down; from 32 bits, so no overflow in 64
    qint64 dataSize = 0;
    switch (compression) {
    case 0: // uncompressed
    case 3: // bit fields
    case 6: // bit fields with alpha
    {
        // Rows padded to whole 32-bit words.
        qint64 rowBits = 0;
        qint64 rowBytes = 0;
        if (qMulOverflow(width, bitCount, &rowBits) || qAddOverflow(rowBits, qint64(31), &rowBits))
            return false;
        if (qMulOverflow(rowBits / 32, qint64(4), &rowBytes) ||
            qMulOverflow(rowBytes, height, &dataSize))
            return false;
        break;
    }
    default: // run-length and embedded formats: the header gives the size
        dataSize = sizeImage > 0 ? sizeImage : 1;
        break;
    }
    qint64 end = offBits;
    return advance(end, dataSize, n);
}

bool gifComplete(const QByteArray& bytes)
{
    const Bytes p = data(bytes);
    const qint64 n = bytes.size();
    if (n < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0))
        return false;
    qint64 i = 13;
    if ((p[10] & 0x80) && !advance(i, 3 * (qint64(1) << ((p[10] & 7) + 1)), n))
        return false; // the global colour table
    auto skipSubBlocks = [&]() {
        for (;;) {
            if (i >= n)
                return false;
            const int length = p[i++];
            if (length == 0)
                return true;
            if (!advance(i, length, n))
                return false;
        }
    };
    while (i < n) {
        const unsigned char block = p[i++];
        if (block == 0x21) { // extension: label, then data blocks
            if (!advance(i, 1, n) || !skipSubBlocks())
                return false;
        } else if (block == 0x2C) { // the first image: descriptor, colours, LZW data
            if (n - i < 9)
                return false;
            const unsigned char flags = p[i + 8];
            i += 9;
            if ((flags & 0x80) && !advance(i, 3 * (qint64(1) << ((flags & 7) + 1)), n))
                return false;      // the local colour table
            if (!advance(i, 1, n)) // minimum code size
                return false;
            return skipSubBlocks();
        } else {
            return false; // the trailer before any image, or no block at all
        }
    }
    return false;
}

bool looksLikeWmf(const QByteArray& bytes)
{
    const Bytes p = data(bytes);
    const qint64 n = bytes.size();
    if (n >= 4 && le32(p) == placeableKey)
        return true;
    // A metafile without a placeable header: type 1 (memory) or 2 (disk), header of 9 words.
    return n >= 18 && (le16(p) == 1 || le16(p) == 2) && le16(p + 2) == 9 &&
           (le16(p + 4) == 0x0100 || le16(p + 4) == 0x0300);
}

bool wmfComplete(const QByteArray& bytes)
{
    const Bytes p = data(bytes);
    const qint64 n = bytes.size();
    qint64 i = 0;
    if (n >= 22 && le32(p) == placeableKey) {
        // Left, top, right, bottom and units per inch must make a picture.
        const qint16 left = qint16(le16(p + 6));
        const qint16 top = qint16(le16(p + 8));
        const qint16 right = qint16(le16(p + 10));
        const qint16 bottom = qint16(le16(p + 12));
        if (right == left || bottom == top || le16(p + 14) == 0)
            return false;
        i = 22;
    }
    if (n - i < 18)
        return false;
    if ((le16(p + i) != 1 && le16(p + i) != 2) || le16(p + i + 2) != 9)
        return false;
    i += 18;
    for (;;) {
        if (n - i < 6)
            return false;
        const qint64 words = le32(p + i);
        const quint16 function = le16(p + i + 4);
        qint64 next = i;
        if (words < 3 || !advance(next, 2 * words, n)) // 2 x 32 bits fits in 64
            return false;
        if (function == 0)
            return true; // the end record
        i = next;
    }
}

} // namespace media::checks

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFiles.h"

#include <QBuffer>
#include <QImage>

namespace picturefiles {

namespace {

// Low byte first, as WMF and GIF need it: 0x0300 becomes 00 03. Bits above the lower sixteen are
// dropped.
void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, int(value & 0xFFFF));
    put16(out, int(value >> 16));
}

// One metafile record: size in 16-bit words, function, parameters.
void record(QByteArray& out, int function, std::initializer_list<int> params)
{
    // The size counts the whole record: two words for itself, one for the function and one per
    // parameter. A rectangle with four parameters has size 7, the empty end record 3.
    put32(out, quint32(3 + params.size()));
    put16(out, function);
    for (int p : params)
        put16(out, p);
}

// The objects argument is the number of object slots that the records occupy at the same time.
QByteArray placeableMetafile(int w, int h, const QByteArray& records, int objects)
{
    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7u);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, w);
    put16(placeable, h);
    put16(placeable, 96); // units per inch
    put32(placeable, 0);
    // The checksum is the XOR of the ten 16-bit words before it. The uchar casts keep a byte of
    // 0x80 or more from being sign-extended into the upper half.
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(uchar(placeable[i]) | (uchar(placeable[i + 1]) << 8));
    put16(placeable, checksum);

    QByteArray header;
    put16(header, 1);      // in a file
    put16(header, 9);      // header words
    put16(header, 0x0300); // version
    // The file size is in words and covers this 18-byte header and the records, but not the
    // placeable header in front.
    put32(header, quint32((18 + records.size()) / 2));
    put16(header, objects);
    put32(header, 64); // largest record
    put16(header, 0);
    return placeable + header + records;
}

} // namespace

QByteArray wmf(QSize size, QColor fill)
{
    const int w = size.width();
    const int h = size.height();
    QByteArray records;
    record(records, 0x020B, {0, 0}); // SetWindowOrg(y, x)
    record(records, 0x020C, {h, w}); // SetWindowExt(y, x)
    // Red is in the lowest byte. The value is passed as two words, low one first, so pure red
    // becomes 0x00FF and 0.
    const quint32 colorRef =
        quint32(fill.red()) | (quint32(fill.green()) << 8) | (quint32(fill.blue()) << 16);
    record(records, 0x02FC, {0, int(colorRef & 0xFFFF), int(colorRef >> 16), 0}); // brush
    record(records, 0x012D, {0});                                                 // SelectObject(0)
    record(records, 0x041B, {h, w, 0, 0}); // Rectangle(bottom, right, top, left)
    record(records, 0x0000, {});           // end
    return placeableMetafile(w, h, records, 1);
}

QByteArray wmfRepainted(QSize size, int times)
{
    const int w = size.width();
    const int h = size.height();
    QByteArray records;
    record(records, 0x020B, {0, 0});
    record(records, 0x020C, {h, w});
    record(records, 0x02FC, {0, 0x00FF, 0x0000, 0});
    record(records, 0x012D, {0});
    for (int i = 0; i < times; ++i)
        record(records, 0x041B, {h, w, 0, 0});
    record(records, 0x0000, {});
    return placeableMetafile(w, h, records, 1);
}

QByteArray wmfEllipse(QSize size, QColor fill)
{
    const int w = size.width();
    const int h = size.height();
    const quint32 colorRef =
        quint32(fill.red()) | (quint32(fill.green()) << 8) | (quint32(fill.blue()) << 16);
    QByteArray records;
    record(records, 0x020B, {0, 0});
    record(records, 0x020C, {h, w});
    record(records, 0x02FC, {0, 0xFFFF, 0x00FF, 0}); // white brush
    record(records, 0x012D, {0});
    record(records, 0x041B, {h, w, 0, 0});                                        // Rectangle
    record(records, 0x02FC, {0, int(colorRef & 0xFFFF), int(colorRef >> 16), 0}); // fill brush
    // The white brush still occupies slot 0, so the second brush lands in slot 1. That is why this
    // picture declares two objects.
    record(records, 0x012D, {1});
    record(records, 0x0418, {h, w, 0, 0}); // Ellipse
    record(records, 0x0000, {});
    return placeableMetafile(w, h, records, 2);
}

QByteArray wmfUsingDeletedBrush()
{
    QByteArray records;
    record(records, 0x02FC, {0, 0x00FF, 0, 0});    // CreateBrushIndirect
    record(records, 0x01F0, {0});                  // DeleteObject(0)
    record(records, 0x02FA, {0, 1, 0, 0x00FF, 0}); // CreatePenIndirect, in the freed slot
    record(records, 0x0538, {2, 3, 3, 1, 1, 5, 1, 5, 5, 20, 20, 30, 20, 30, 30, 25}); // PolyPolygon
    record(records, 0x0000, {});
    // One slot is enough, because the brush is deleted before the pen is created.
    return placeableMetafile(200, 100, records, 1);
}

QByteArray gif(QSize size, QColor fill)
{
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0x80)); // a global table of two colours
    out.append(char(0));
    out.append(char(0));
    // Entry 0 is the fill colour and entry 1 is black. All pixels use index 0.
    out.append(char(fill.red())).append(char(fill.green())).append(char(fill.blue()));
    out.append(char(0)).append(char(0)).append(char(0));
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0));
    // LZW with a minimum code size of 2: every pixel is the literal code 0, a clear code
    // before each two, so the code width stays at 3 bits.
    const int minCode = 2;
    out.append(char(minCode));
    const int clear = 1 << minCode;
    const int end = clear + 1;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed from the lowest bit up, and fewer than eight bits stay pending between
    // calls. A single pixel gives the codes 4, 0, 5, which come out as the bytes 44 01, the last
    // one from the flush after the loop.
    auto emitCode = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            emitCode(clear);
        emitCode(0);
    }
    emitCode(end);
    if (count > 0)
        packed.append(char(bits & 0xFF));
    // Image data is split into blocks of at most 255 bytes, as the length in front is a single
    // byte. A zero length ends the list.
    for (qsizetype i = 0; i < packed.size(); i += 255) {
        const QByteArray block = packed.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// The declared size does not affect the amount of data written, so a huge picture can be announced
// in a few hundred bytes. Each side must fit 16 bits.
QByteArray jpegDeclaring(QSize size, int components, int scans, bool progressive)
{
    auto segment = [](QByteArray& out, int marker, const QByteArray& body) {
        // The segment length includes its own two bytes but not the marker.
        const int length = int(body.size()) + 2;
        out.append(char(0xFF)).append(char(marker));
        out.append(char(length >> 8)).append(char(length & 0xFF));
        out.append(body);
    };
    QByteArray out("\xFF\xD8", 2);
    QByteArray table(1, char(0)); // 8-bit table 0, all ones
    table.append(QByteArray(64, char(1)));
    segment(out, 0xDB, table);
    // Huffman tables 0 for DC and AC, each one code of one bit: category 0, end of block.
    for (const char tableClass : {char(0x00), char(0x10)}) {
        QByteArray huffman(1, tableClass);
        huffman.append(char(1)).append(QByteArray(15, char(0))).append(char(0));
        segment(out, 0xC4, huffman);
    }
    QByteArray frame;
    frame.append(char(8));
    frame.append(char(size.height() >> 8)).append(char(size.height() & 0xFF));
    frame.append(char(size.width() >> 8)).append(char(size.width() & 0xFF));
    frame.append(char(components));
    for (int c = 0; c < components; ++c)
        frame.append(char(c + 1)).append(char(0x11)).append(char(0));
    segment(out, progressive ? 0xC2 : 0xC0, frame);
    for (int s = 0; s < scans; ++s) {
        QByteArray scan;
        scan.append(char(components));
        for (int c = 0; c < components; ++c)
            scan.append(char(c + 1)).append(char(0));
        // Baseline scans cover every coefficient; progressive ones the DC coefficient only.
        scan.append(char(0)).append(char(progressive ? 0 : 63)).append(char(0));
        segment(out, 0xDA, scan);
        // Zero bits are valid codes in the tables above. A baseline block takes two of them, so 64
        // bytes hold 256 blocks.
        out.append(QByteArray(s == 0 ? 64 : 4, char(0)));
    }
    out.append("\xFF\xD9", 2);
    return out;
}

QByteArray make(const QString& extension, QSize size, QColor fill)
{
    if (extension == QLatin1String("wmf"))
        return wmf(size, fill);
    if (extension == QLatin1String("gif"))
        return gif(size, fill);
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    // Some detail, so that a JPEG has real scan data to cut into.
    for (int y = 0; y < size.height(); y += 7)
        for (int x = 0; x < size.width(); x += 5)
            image.setPixelColor(x, y, QColor((x * 13) % 256, (y * 7) % 256, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format =
        extension == QLatin1String("jpg") ? QByteArray("jpeg") : extension.toLatin1();
    if (!image.save(&buffer, format.constData(), 95))
        qFatal("cannot write a %s picture", format.constData());
    return bytes;
}

QByteArray truncated(const QByteArray& whole)
{
    return whole.left(whole.size() / 2);
}

QByteArray corrupt(const QByteArray& whole)
{
    QByteArray bytes = whole;
    // Overwrites the signature with 5A 5B 58 59 and so on. The length and the remaining bytes
    // stay, and shorter input is changed as far as it goes.
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        bytes[i] = char(0x5A ^ i);
    return bytes;
}

// The seed depends only on round, so a failing round can be repeated exactly. The first 40 bytes
// are spared, and the input must be longer than that because the remainder is the modulus. One to
// four bytes are replaced.
QByteArray garbled(const QByteArray& whole, int round)
{
    quint32 seed = 12345u + quint32(round) * 7919u;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    QByteArray bytes = whole;
    const int flips = 1 + int(next() % 4);
    for (int i = 0; i < flips; ++i)
        bytes[qsizetype(40 + next() % quint32(bytes.size() - 40))] = char(next() & 0xFF);
    return bytes;
}

} // namespace picturefiles

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Structural checks run before a picture is decoded. Qt's readers (and libwmf) turn a file that
// was cut short into a picture with a grey or empty remainder; these walk the file's own
// structure far enough to tell a complete file from a truncated or garbled one.

#include <QByteArray>

#include <optional>

namespace media::checks {

// What a JPEG file declares about the work of decoding it, read from its markers alone.
struct JpegLayout
{
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    int scans = 0;
    // The decoder keeps every coefficient of the picture while it reads a progressive file, or
    // one whose components come in separate scans: this many bytes. Zero otherwise.
    qint64 coefficientBytes = 0;
    // 8 x 8 blocks the decoder handles: those of every scan, then each block once more when
    // the picture is made from them.
    qint64 blockVisits = 0;
};

// Markers from the start to the end-of-image marker, entropy-coded data included, with a frame
// before the first scan and scans only of the frame's components; nothing when the file
// breaks off or its markers don't fit together.
std::optional<JpegLayout> jpegLayout(const QByteArray& bytes);

// Whether decoding a JPEG of this layout stays within the time and memory a thumbnail may
// cost. Real photographs have fewer than 20 scans, and a 24-megapixel one needs at most
// 144 MB of coefficients; files beyond these bounds are made to exhaust the decoder.
constexpr int maxJpegScans = 100;
constexpr qint64 maxJpegCoefficientBytes = 256LL * 1024 * 1024;
constexpr qint64 maxJpegBlockVisits = 64LL * 1000 * 1000;
bool jpegAffordable(const JpegLayout& layout);
// The pixel data the header announces lies within the file.
bool bmpComplete(const QByteArray& bytes);
// The first image's data blocks end within the file.
bool gifComplete(const QByteArray& bytes);

// A metafile: an optional placeable header, the standard header, then records up to the end
// record, each within the file.
bool looksLikeWmf(const QByteArray& bytes);
bool wmfComplete(const QByteArray& bytes);

} // namespace media::checks

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture files for the media tests, made in memory: every format the browser shows, whole,
// cut short or with a garbled header.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace picturefiles {

// A picture of the given size, filled with `fill`, in the format of the extension
// ("bmp", "ico", "gif", "jpg", "wmf").
QByteArray make(const QString& extension, QSize size, QColor fill = QColor(200, 30, 30));

// The same bytes cut to half their length.
QByteArray truncated(const QByteArray& whole);
// The same bytes with the format's signature destroyed.
QByteArray corrupt(const QByteArray& whole);
// The same bytes with a few bytes past the first 40 overwritten, the same for the same round:
// a file that still looks whole, damaged inside.
QByteArray garbled(const QByteArray& whole, int round);

// A metafile of the given size in pixels at 96 per inch: a rectangle over the whole picture,
// filled with `fill`.
QByteArray wmf(QSize size, QColor fill);
// A metafile of the given size that paints the whole picture red `times` times over: costly
// to draw when large.
QByteArray wmfRepainted(QSize size, int times);
// A metafile of a white picture with an ellipse filled with `fill` touching its four sides.
QByteArray wmfEllipse(QSize size, QColor fill);
// A metafile that deletes a brush, makes a pen in its slot and draws: libwmf goes on using the
// freed brush and dies of it.
QByteArray wmfUsingDeletedBrush();
// A GIF with one image of a single colour.
QByteArray gif(QSize size, QColor fill);

// A JPEG that declares a picture of `size` with `components` colour components (sampled
// alike) and carries almost no data: a quantisation and a Huffman table, then `scans` scans of
// DC coefficients, each with a few zero bytes. Tiny on disk, costly to decode when large.
QByteArray jpegDeclaring(QSize size, int components, int scans, bool progressive);

} // namespace picturefiles

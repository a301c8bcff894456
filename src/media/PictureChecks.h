#pragma once
// Structural checks run before a picture is decoded. Qt's readers (and libwmf) turn a file that
// was cut short into a picture with a grey or empty remainder; these walk the file's own
// structure far enough to tell a complete file from a truncated or garbled one.

#include <QByteArray>

namespace media::checks {

// Markers from the start to the end-of-image marker, entropy-coded data included.
bool jpegComplete(const QByteArray& bytes);
// The pixel data the header announces lies within the file.
bool bmpComplete(const QByteArray& bytes);
// The first image's data blocks end within the file.
bool gifComplete(const QByteArray& bytes);

// A metafile: an optional placeable header, the standard header, then records up to the end
// record, each within the file.
bool looksLikeWmf(const QByteArray& bytes);
bool wmfComplete(const QByteArray& bytes);

} // namespace media::checks

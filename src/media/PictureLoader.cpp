// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/PictureLoader.h"

#include "media/PictureChecks.h"
#include "media/WmfPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace media {

namespace {

// The kinds of picture the browser shows, as Qt's readers name them.
bool shownFormat(const QByteArray& format)
{
    return format == "bmp" || format == "ico" || format == "cur" || format == "gif" ||
           format == "jpeg" || format == "jpg";
}

// Whole, and (for JPEG, whose decoder can't be bounded from outside) within what a thumbnail
// may cost to decode.
bool acceptable(const QByteArray& format, const QByteArray& bytes)
{
    if (format == "jpeg" || format == "jpg") {
        const std::optional<checks::JpegLayout> layout = checks::jpegLayout(bytes);
        return layout && checks::jpegAffordable(*layout);
    }
    if (format == "bmp")
        return checks::bmpComplete(bytes);
    if (format == "gif")
        return checks::gifComplete(bytes);
    return true; // the icon reader refuses a short file by itself
}

} // namespace

bool wmfSupported()
{
    return wmf::available();
}

std::optional<Picture> loadPicture(const QString& path, const FitFunction& fit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxPictureFileSize)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    file.close();
    return decodePicture(bytes, fit);
}

std::optional<Picture> decodePicture(const QByteArray& bytes, const FitFunction& fit)
{
    if (bytes.isEmpty())
        return std::nullopt;
    if (checks::looksLikeWmf(bytes)) {
        if (!checks::wmfComplete(bytes))
            return std::nullopt;
        return wmf::render(bytes, fit);
    }

    QByteArray copy = bytes; // shares the data; QBuffer wants a non-const array
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (!shownFormat(format) || !acceptable(format, bytes))
        return std::nullopt;
    const QSize size = reader.size();
    if (size.isEmpty())
        return std::nullopt;
    if (fit) {
        const QSize target = fit(size);
        if (!target.isEmpty() && target.width() < size.width() && target.height() < size.height())
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return Picture{std::move(image), size};
}

} // namespace media

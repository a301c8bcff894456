// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loads the pictures the media browser shows: BMP, ICO, GIF, JPEG and WMF, recognised by their
// content. A picture is decoded at the size it is needed at, so a large photograph costs little
// more than a small one. A missing, unreadable, foreign, corrupt or cut-short file is no picture.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace media {

struct Picture
{
    QImage image; // as decoded: at most the size `fit` asked for
    QSize size;   // the picture's own size in pixels
};

// Asked once the picture's own size is known; answers the size to decode at. An empty answer,
// or a size not smaller than the picture, decodes at full size.
using FitFunction = std::function<QSize(const QSize& pictureSize)>;

std::optional<Picture> loadPicture(const QString& path, const FitFunction& fit = {});

// The same from bytes already read.
std::optional<Picture> decodePicture(const QByteArray& bytes, const FitFunction& fit = {});

// Whether WMF pictures can be shown in this build.
bool wmfSupported();

// Files larger than this are not read at all.
constexpr qint64 maxPictureFileSize = 256LL * 1024 * 1024;

} // namespace media

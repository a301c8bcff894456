// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/Thumbnail.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace media {

QSize thumbnailSize(const QSize& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize();
    // Both sides are positive here, so r is above zero and the later division by it is sound.
    const double r = double(picture.height()) / double(picture.width());
    double width = thumbnailWidth;
    double height = thumbnailWidth * r;
    // A picture of 1000 x 2000 has r = 2: the height would be 4500, so it becomes 2800 and the
    // width 2800 / 2 = 1400.
    if (height > thumbnailMaxHeight) {
        height = thumbnailMaxHeight;
        width = thumbnailMaxHeight / r;
    }
    // A very flat picture, say 10000 x 1, comes to a height of 0.225, which rounds to 0; the floor
    // of 1 keeps the result from being empty.
    return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

QSize decodeSize(const QSize& picture, const QSize& thumbnailTwips, double devicePixelRatio)
{
    if (picture.isEmpty() || thumbnailTwips.isEmpty())
        return QSize();
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int width =
        std::max(1, int(std::ceil(platform::pixelsFromTwips(thumbnailTwips.width()) * ratio)));
    const int height =
        std::max(1, int(std::ceil(platform::pixelsFromTwips(thumbnailTwips.height()) * ratio)));
    // One side reaching the picture's own is enough to decode at full size, so neither side is
    // ever scaled up.
    if (width >= picture.width() || height >= picture.height())
        return picture;
    return QSize(width, height);
}

} // namespace media

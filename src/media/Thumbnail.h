// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The thumbnail's size: 2250 twips wide and as high as the picture's proportions make it;
// a picture so tall that this passes 2800 twips is fitted to 2800 high instead.

#include <QSize>

namespace media {

constexpr int thumbnailWidth = 2250;     // twips
constexpr int thumbnailMaxHeight = 2800; // twips

// Width and height in twips for a picture of the given size (any unit, only the proportions
// count). An empty picture size gives an invalid QSize.
QSize thumbnailSize(const QSize& picture);

// The pixel size a picture needs to be decoded at to fill a thumbnail of the given twips size
// at the given device pixel ratio; never larger than the picture itself.
QSize decodeSize(const QSize& picture, const QSize& thumbnailTwips, double devicePixelRatio);

} // namespace media

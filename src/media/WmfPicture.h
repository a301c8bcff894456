// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows metafiles, drawn by libwmf into a bitmap. The file must have passed the structural
// check first; libwmf is handed complete files only.

#include "media/PictureLoader.h"

namespace media::wmf {

// Whether this build can draw metafiles at all.
bool available();
// Draws the metafile at the size `fit` asks for its size at 96 pixels per inch.
std::optional<Picture> render(const QByteArray& bytes, const FitFunction& fit);

} // namespace media::wmf

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The opening font tags of the size and face commands. No command closes them: the user
// types "</FONT>" where the text should end, or leaves the tag open.

#include <QString>

namespace fonttags {

// "<FONT SIZE=n>", the digit without quotes.
QString sizeTag(int n);
// "<FONT FACE=\"name\">", the name exactly as given (spaces, '&', even empty).
QString faceTag(const QString& name);

} // namespace fonttags

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/FontTags.h"

namespace fonttags {

QString sizeTag(int n)
{
    return QStringLiteral("<FONT SIZE=") + QString::number(n) + u'>';
}

QString faceTag(const QString& name)
{
    return QStringLiteral("<FONT FACE=\"") + name + QStringLiteral("\">");
}

} // namespace fonttags

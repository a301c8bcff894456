// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop is asked to open for a text that names a file or an address. Only web, ftp
// and mail addresses and existing local files (other than programs and desktop entries, which
// the desktop would run) are handed on; anything else is said instead.

#include <QString>
#include <QUrl>

namespace platform {

struct OpenTarget
{
    enum class Kind {
        Nothing, // blank: nothing to open, nothing to say
        Open,    // hand `url` to the desktop
        Refused, // say `message` instead
    };
    Kind kind = Kind::Nothing;
    QUrl url;
    QString message;
};

OpenTarget openTarget(const QString& fileOrAddress);

} // namespace platform

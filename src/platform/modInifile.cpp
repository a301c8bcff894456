// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/modInifile.h"

#include "platform/AnsiCodec.h"
#include "platform/ProfileFile.h"

#include <limits>

namespace modInifile {

QString ReadIni(const QString& section, const QString& key, const QString& file,
                const QString& defaultValue)
{
    const QByteArray sectionBytes = platform::ansi::encodePlain(section);
    const QByteArray keyBytes = platform::ansi::encodePlain(key);
    const QByteArray defaultBytes = platform::ansi::encodePlain(defaultValue);
    int size = 256;
    QByteArray buffer;
    for (;;) {
        const int n = platform::getPrivateProfileString(sectionBytes, keyBytes, defaultBytes,
                                                        buffer, size, file);
        // A count of size - 1 (or - 2) means the value may have been cut: read again with
        // twice the room.
        const bool mayBeCut = n == size - 1 || n == size - 2;
        // With 256 bytes of room a count of 255 or 254 leads to a second read with 512; a value of
        // exactly 255 bytes then gives 255 again and ends the loop. The second test stops the
        // doubling before size could overflow an int.
        if (!mayBeCut || size > std::numeric_limits<int>::max() / 2)
            return platform::ansi::decode(buffer.left(n));
        size *= 2;
    }
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file,
              QString* error)
{
    return platform::writePrivateProfileString(platform::ansi::encodePlain(section),
                                               platform::ansi::encodePlain(key),
                                               platform::ansi::encodePlain(value), file, error);
}

} // namespace modInifile

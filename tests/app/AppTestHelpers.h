// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers shared by the start-up, settings and dialog tests.

#include "platform/Twips.h"
#include "platform/modInifile.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTest>

#include <cmath>

namespace apptest {

// What ReadIni gives for a key the file doesn't hold.
inline QString absent()
{
    return QStringLiteral("<absent>");
}

inline QString ini(const QString& file, const char* section, const char* key)
{
    return modInifile::ReadIni(QString::fromLatin1(section), QString::fromLatin1(key), file,
                               absent());
}

// Window places and sizes come back through whole pixels.
inline int pixelTolerance()
{
    return int(std::ceil(platform::twipsPerPixel()));
}

inline bool nearTwips(int actual, int expected)
{
    return std::abs(actual - expected) <= pixelTolerance();
}

// The text between "[section]\r\n" and the next section (or the end of the file).
inline QByteArray sectionBytes(const QByteArray& file, const QByteArray& section)
{
    const QByteArray header = "[" + section + "]\r\n";
    const qsizetype start = file.indexOf(header);
    if (start < 0)
        return QByteArray();
    const qsizetype body = start + header.size();
    qsizetype end = file.indexOf("\r\n[", body);
    end = end < 0 ? file.size() : end + 2;
    return file.mid(body, end - body);
}

inline QByteArray native(const QString& path)
{
    return QDir::toNativeSeparators(path).toUtf8();
}

} // namespace apptest

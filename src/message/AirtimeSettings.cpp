// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/AirtimeSettings.h"

#include "platform/modInifile.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace airtimesettings {

namespace {

const QString kSection = QStringLiteral("AIRTIME");

// A whole number in [low, high], written with '.' as decimal separator like every number of
// the settings file ("1200" and "1200.0" both read as 1200).
std::optional<qint64> wholeNumber(const QString& iniFile, const char* key, qint64 low, qint64 high)
{
    const QString text = modInifile::ReadIni(kSection, QString::fromLatin1(key), iniFile);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value != std::floor(value) || value < double(low) ||
        value > double(high))
        return std::nullopt;
    return qint64(value);
}

} // namespace

AirtimeSettings read(const QString& iniFile)
{
    AirtimeSettings s;
    Airtime::Link link;
    // AX.25 frames carry at most 256 bytes; a window of 127 frames is the extended protocol's.
    if (const auto v = wholeNumber(iniFile, "PACLEN", 1, 256))
        link.paclen = int(*v);
    if (const auto v = wholeNumber(iniFile, "MAXFRAME", 1, 127))
        link.maxframe = int(*v);
    if (const auto v = wholeNumber(iniFile, "TXDELAY", 0, 60000))
        link.txdelay = int(*v);
    if (const auto v = wholeNumber(iniFile, "TXTAIL", 0, 60000))
        link.txtail = int(*v);
    if (const auto v = wholeNumber(iniFile, "SLOTTIME", 0, 60000))
        link.slottime = int(*v);
    // p-persistence: p = (PERSIST + 1) / 256.
    if (const auto v = wholeNumber(iniFile, "PERSIST", 0, 255))
        link.persist = int(*v);
    // An AX.25 address field names at most eight digipeaters.
    if (const auto v = wholeNumber(iniFile, "DIGIPEATERS", 0, 8))
        link.digipeaters = int(*v);
    s.slow = AirtimeSettings::withBaud(link, s.slow.baud);
    s.fast = AirtimeSettings::withBaud(link, s.fast.baud);
    if (const auto v = wholeNumber(iniFile, "BAUD1", 1, 10000000))
        s.slow.baud = int(*v);
    if (const auto v = wholeNumber(iniFile, "BAUD2", 1, 10000000))
        s.fast.baud = int(*v);
    if (const auto v = wholeNumber(iniFile, "MAXSIZE", 0, qint64(1) << 40))
        s.maxSize = *v;
    return s;
}

} // namespace airtimesettings

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the send frame's meter says: the size of the file the send icon would queue now and how
// long it keeps the channel busy. Plain values in, text out; no widgets.

#include "message/AirtimeSettings.h"
#include "message/MessageFile.h"

#include <QString>

#include <optional>

namespace SendMeter {

// The message number is drawn at the moment of sending. All but about one number in a hundred
// have seven digits (a six-digit one gets a "9" appended), so the meter counts seven; a
// shorter number makes the file up to five bytes smaller.
constexpr int kNumberDigits = 7;

// Every byte of the queued file but the body's, counted with a seven-digit number.
qint64 bytesAroundBody(const MessageFile::Queued& queued);

struct Figures
{
    qint64 bytes = 0;
    AirtimeSettings settings;
    Airtime::Estimate slow; // at BAUD1
    Airtime::Estimate fast; // at BAUD2
    bool overLimit() const { return settings.overLimit(bytes); }
};

Figures figures(qint64 bytes, const AirtimeSettings& settings);

// "0:42", "3:41", "1:02:03": a duration at a glance.
QString clock(double seconds);
// "42 s", "3 min 41 s", "1 h 2 min".
QString spoken(double seconds);

// The meter's few short lines under the send icon.
QString meterText(const Figures& f);
// The full account: frames, bursts, the link's parameters and, when known, the estimate for a
// host that forwards compressed. Plain text, one fact a line.
QString details(const Figures& f, std::optional<qint64> compressedBytes);

} // namespace SendMeter

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The [AIRTIME] section of the settings file: the link the host's TNC sends on, at the two
// rates the meter shows, and the largest message the operator's BBS takes.

#include "message/Airtime.h"

#include <QString>

struct AirtimeSettings
{
    Airtime::Link slow{};                                 // BAUD1
    Airtime::Link fast = withBaud(Airtime::Link{}, 9600); // BAUD2
    qint64 maxSize = 99999; // MAXSIZE: the common BBS limit; 0 for none

    bool overLimit(qint64 bytes) const { return maxSize > 0 && bytes > maxSize; }

    static Airtime::Link withBaud(Airtime::Link link, int baud)
    {
        link.baud = baud;
        return link;
    }
};

namespace airtimesettings {

// Reads BAUD1, BAUD2, PACLEN, MAXFRAME, TXDELAY, TXTAIL, SLOTTIME, PERSIST, DIGIPEATERS and
// MAXSIZE from [AIRTIME] of the settings file: every figure the meter's details name. A key that is
// missing, or holds no whole number in its range, keeps its default, as every other setting does.
AirtimeSettings read(const QString& iniFile);

} // namespace airtimesettings

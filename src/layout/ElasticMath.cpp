// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/ElasticMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace elastic {

static double roundHalfEvenExact(double v)
{
    const double lower = std::floor(v);
    const double diff = v - lower;
    // On a tie the odd lower neighbour moves up, also below zero: -2.5 has lower -3 and gives -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        return lower + 1.0;
    return lower;
}

int roundHalfEven(double v)
{
    // Out-of-range input saturates rather than overflowing the conversion.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // NaN would pass through clamp, and converting it to int is undefined.
    if (std::isnan(v))
        return 0;
    return int(std::clamp(roundHalfEvenExact(v), lo, hi));
}

std::optional<qint16> toField(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEvenExact(v);
    // Tested after rounding, so 32767.4 fits but 32767.5 becomes 32768 and does not.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(r);
}

Ratios ratios(int startHeight, int startWidth, double outerHeight, double outerWidth)
{
    Ratios r;
    // Recorded 4400 and current 8400 give 4000 / 8000 = 0.5, so scaled turns 1000 into 2000.
    if (outerHeight - 400.0 != 0.0)
        r.vertical = (double(startHeight) - 400.0) / (outerHeight - 400.0);
    if (outerWidth != 0.0)
        r.horizontal = double(startWidth) / outerWidth;
    return r;
}

std::optional<int> scaled(int saved, double ratio)
{
    const double q = std::floor(double(saved) / ratio);
    if (!std::isfinite(q) || q < double(std::numeric_limits<int>::min()) ||
        q > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(q);
}

MinSize minSize(int startHeight, int startWidth)
{
    return MinSize{startHeight / 2.0, startWidth / 2.0};
}

} // namespace elastic

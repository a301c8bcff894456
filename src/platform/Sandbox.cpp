// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sandbox.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

bool limitThisProcess(const IsolationLimits& limits)
{
    bool ok = true;
    const rlimit noCore{0, 0};
    ok = setrlimit(RLIMIT_CORE, &noCore) == 0 && ok;
    if (limits.cpuSeconds > 0) {
        // Past the soft limit SIGXCPU ends the process; the hard one a second later is the
        // kernel's own backstop.
        const rlimit cpu{rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds) + 1};
        ok = setrlimit(RLIMIT_CPU, &cpu) == 0 && ok;
    }
    if (limits.memoryBytes > 0) {
        const rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        ok = setrlimit(RLIMIT_AS, &memory) == 0 && ok;
    }
    return ok;
}

#else

bool limitThisProcess(const IsolationLimits&)
{
    return false;
}

#endif

} // namespace platform

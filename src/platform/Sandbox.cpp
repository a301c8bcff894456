// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sandbox.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

// Built with AddressSanitizer, the process reserves terabytes of address space for the
// sanitizer's shadow memory before main() runs, so no address-space limit can be met.
#if defined(__SANITIZE_ADDRESS__)
#define ORNAQUIL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORNAQUIL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ORNAQUIL_ADDRESS_SANITIZER)
#include <atomic>
#include <cstddef>
#include <cstdlib>

// The sanitizer's own allocator interface (its header is not installed everywhere).
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace platform {

#if defined(ORNAQUIL_ADDRESS_SANITIZER)
namespace {

std::atomic<size_t> heapLimit{0};

// In place of the address-space limit: the same bound on what the process holds on its heap,
// checked at every allocation; past it the process ends as it would on a refused allocation.
void checkHeap(const volatile void*, size_t)
{
    const size_t limit = heapLimit.load(std::memory_order_relaxed);
    if (limit > 0 && __sanitizer_get_current_allocated_bytes() > limit)
        std::abort();
}

void heapFreed(const volatile void*) {}

} // namespace
#endif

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
#if defined(ORNAQUIL_ADDRESS_SANITIZER)
        heapLimit.store(size_t(limits.memoryBytes));
        ok = __sanitizer_install_malloc_and_free_hooks(checkHeap, heapFreed) != 0 && ok;
#else
        const rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
        ok = setrlimit(RLIMIT_AS, &memory) == 0 && ok;
#endif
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

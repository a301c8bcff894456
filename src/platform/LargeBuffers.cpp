// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LargeBuffers.h"

// Any header of the C library says whether it is glibc; without one the test below is false.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void keepLargeBuffers()
{
#if defined(__GLIBC__)
    // Buffers up to 256 MB come from the heap, and up to 512 MB of free heap stays with the
    // program: a message is at most as large as what the editor already holds.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

} // namespace platform

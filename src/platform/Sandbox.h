// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The limits a helper process that trusts outside data (a decoder of a file format, say) puts
// on itself as it starts, so that a runaway decoder can't take the machine with it.

#include <QtGlobal>

namespace platform {

// What a piece of untrusted work may cost before it is stopped.
struct IsolationLimits
{
    int wallMs = 3000;                        // real time, watched from outside
    int cpuSeconds = 2;                       // processor time
    qint64 memoryBytes = 512LL * 1024 * 1024; // address space of the whole process
};

// Puts the limits of `limits` other than the wall clock on the calling process itself, and
// turns off core files. False when a limit can't be set.
bool limitThisProcess(const IsolationLimits& limits);

} // namespace platform

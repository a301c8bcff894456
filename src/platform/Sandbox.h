#pragma once
// Runs a piece of work that trusts outside data (a decoder of a file format, say) where a crash
// or a hang of that work can't take the program with it.

#include <QByteArray>

#include <functional>
#include <optional>

namespace platform {

// What a piece of untrusted work may cost before it is stopped.
struct IsolationLimits
{
    int wallMs = 3000;                        // real time, watched from outside
    int cpuSeconds = 2;                       // processor time
    qint64 memoryBytes = 512LL * 1024 * 1024; // address space beyond what is mapped at the start
};

// Puts the limits of `limits` other than the wall clock on the calling process itself, and
// turns off core files: for the copy that runs the work, or a helper process as it starts.
// The memory limit counts from the address space in use when `baseBytes` was measured (see
// addressSpaceInUse); pass 0 for a process that starts afresh. False when a limit can't be set.
bool limitThisProcess(const IsolationLimits& limits, qint64 baseBytes);

// The address space this process has mapped now, in bytes; 0 where it can't be told.
qint64 addressSpaceInUse();

// `work` gets a buffer of `capacity` bytes to fill and returns how many it used, or -1 for a
// failure. On POSIX it runs in a forked copy of the process that shares only that buffer with
// us; it is stopped after `timeoutMs`. The forked copy has a single thread, so `work` must not
// touch Qt or anything else that other threads may hold locks in: plain C libraries and plain
// memory only. It is stopped after `limits.wallMs` and held to the other limits: an
// allocation past the memory limit fails, and the copy is killed past its processor time.
// Where no process can be forked, `work` runs in place.
// Returns the bytes used, or nothing when the work failed, crashed or ran out of time.
std::optional<QByteArray>
runIsolated(qsizetype capacity, const std::function<qsizetype(char* out, qsizetype capacity)>& work,
            const IsolationLimits& limits = {});

} // namespace platform

#pragma once
// Runs a piece of work that trusts outside data (a decoder of a file format, say) where a crash
// or a hang of that work can't take the program with it.

#include <QByteArray>

#include <functional>
#include <optional>

namespace platform {

// `work` gets a buffer of `capacity` bytes to fill and returns how many it used, or -1 for a
// failure. On POSIX it runs in a forked copy of the process that shares only that buffer with
// us; it is stopped after `timeoutMs`. The forked copy has a single thread, so `work` must not
// touch Qt or anything else that other threads may hold locks in: plain C libraries and plain
// memory only. Where no process can be forked, `work` runs in place.
// Returns the bytes used, or nothing when the work failed, crashed or ran out of time.
std::optional<QByteArray>
runIsolated(qsizetype capacity, const std::function<qsizetype(char* out, qsizetype capacity)>& work,
            int timeoutMs = 3000);

} // namespace platform

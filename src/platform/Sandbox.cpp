#include "platform/Sandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtNumeric>

#include <algorithm>
#include <limits>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

namespace {

// Shared with the forked copy: the length it used, then the bytes.
struct SharedBlock
{
    void* address = MAP_FAILED;
    size_t length = 0;
    ~SharedBlock()
    {
        if (address != MAP_FAILED)
            munmap(address, length);
    }
};

void pause1ms()
{
    const timespec wait{0, 1000 * 1000};
    nanosleep(&wait, nullptr);
}

} // namespace

qint64 addressSpaceInUse()
{
    // Linux: the first field of statm is the mapped size in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pages = statm.readLine().split(' ').value(0).toLongLong(&ok);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!ok || pages <= 0 || pageSize <= 0 || pages > std::numeric_limits<qint64>::max() / pageSize)
        return 0;
    return pages * pageSize;
}

// Only async-signal-safe calls: this runs in a forked copy of a threaded process.
bool limitThisProcess(const IsolationLimits& limits, qint64 baseBytes)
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
        qint64 bytes = 0;
        if (qAddOverflow(std::max<qint64>(baseBytes, 0), limits.memoryBytes, &bytes))
            bytes = std::numeric_limits<qint64>::max();
        const rlimit memory{rlim_t(bytes), rlim_t(bytes)};
        ok = setrlimit(RLIMIT_AS, &memory) == 0 && ok;
    }
    return ok;
}

std::optional<QByteArray> runIsolated(qsizetype capacity,
                                      const std::function<qsizetype(char*, qsizetype)>& work,
                                      const IsolationLimits& limits)
{
    if (capacity < 0)
        return std::nullopt;
    SharedBlock block;
    block.length = sizeof(qint64) + size_t(capacity);
    block.address =
        mmap(nullptr, block.length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (block.address == MAP_FAILED)
        return std::nullopt;
    auto* used = static_cast<qint64*>(block.address);
    char* out = static_cast<char*>(block.address) + sizeof(qint64);
    *used = -1;

    // Measured here: the copy starts with the same mappings and may only add to them.
    const qint64 base = addressSpaceInUse();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        // The copy: dies quietly if the work crashes (no crash handler of the program, no core
        // file), and leaves without running any of the program's clean-up.
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU})
            signal(sig, SIG_DFL);
        if (!limitThisProcess(limits, base))
            _exit(1);
        const qsizetype n = work(out, capacity);
        *used = (n >= 0 && n <= capacity) ? qint64(n) : -1;
        _exit(0);
    }

    QElapsedTimer clock;
    clock.start();
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0)
            return std::nullopt;
        if (clock.elapsed() > limits.wallMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        pause1ms();
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || *used < 0)
        return std::nullopt;
    return QByteArray(out, qsizetype(*used));
}

#else

qint64 addressSpaceInUse()
{
    return 0;
}

bool limitThisProcess(const IsolationLimits&, qint64)
{
    return false;
}

std::optional<QByteArray> runIsolated(qsizetype capacity,
                                      const std::function<qsizetype(char*, qsizetype)>& work,
                                      const IsolationLimits& limits)
{
    Q_UNUSED(limits);
    if (capacity < 0)
        return std::nullopt;
    QByteArray buffer(capacity, Qt::Uninitialized);
    const qsizetype n = work(buffer.data(), capacity);
    if (n < 0 || n > capacity)
        return std::nullopt;
    buffer.truncate(n);
    return buffer;
}

#endif

} // namespace platform

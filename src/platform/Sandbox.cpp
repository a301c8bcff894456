#include "platform/Sandbox.h"

#include <QElapsedTimer>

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

std::optional<QByteArray> runIsolated(qsizetype capacity,
                                      const std::function<qsizetype(char*, qsizetype)>& work,
                                      int timeoutMs)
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

    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        // The copy: dies quietly if the work crashes (no crash handler of the program, no core
        // file), and leaves without running any of the program's clean-up.
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
            signal(sig, SIG_DFL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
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
        if (clock.elapsed() > timeoutMs) {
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

std::optional<QByteArray> runIsolated(qsizetype capacity,
                                      const std::function<qsizetype(char*, qsizetype)>& work,
                                      int timeoutMs)
{
    Q_UNUSED(timeoutMs);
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

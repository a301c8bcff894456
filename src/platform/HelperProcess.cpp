// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HelperProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace platform {

QString helperProgram(const QString& name)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString& file = name;
#endif
    const QDir own(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {own.filePath(file), own.filePath(QStringLiteral("../bin/") + file)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

#if defined(Q_OS_UNIX)

HelperProcess::HelperProcess(const QString& program, const QStringList& arguments, int wallMs)
    : m_wallMs(wallMs)
{
    m_clock.start();
    if (program.isEmpty())
        return;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0)
        return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<QByteArray> args{QFile::encodeName(program)};
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    m_pid = pid;
    m_in = in[1];
    m_out = out[0];
    // A helper that dies early must not end us with SIGPIPE as we write to it.
    ::fcntl(m_in, F_SETFL, ::fcntl(m_in, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_out, F_SETFL, ::fcntl(m_out, F_GETFL) | O_NONBLOCK);
}

HelperProcess::~HelperProcess()
{
    kill();
}

int HelperProcess::remainingMs() const
{
    return int(std::max<qint64>(0, m_wallMs - m_clock.elapsed()));
}

void HelperProcess::kill()
{
    if (m_in >= 0)
        ::close(m_in);
    if (m_out >= 0)
        ::close(m_out);
    m_in = m_out = -1;
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGKILL);
        int status = 0;
        while (::waitpid(pid_t(m_pid), &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}

namespace {

// Waits until `fd` is ready for `events`; false on time out or a broken pipe.
bool ready(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, ms);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (p.revents & events);
    }
}

// A pipe whose helper has died raises SIGPIPE, which would end the program: it is held back for
// this thread while writing, and one it raised is taken before it is let through again.
ssize_t writeNoSignal(int fd, const char* data, qint64 size)
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    const ssize_t n = ::write(fd, data, size_t(size));
    const int code = errno;
    if (n < 0 && code == EPIPE) {
        const timespec none{0, 0};
        sigtimedwait(&pipe, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = code;
    return n;
}

} // namespace

// Moves `size` bytes through `fd`, at most `piece` at a time, with `step` (one read or write
// that advances its own place and returns what it moved), each once the pipe is ready for
// `events` within the time left. False when the pipe breaks or the time runs out first.
template <class Step>
bool HelperProcess::transfer(int fd, short events, qint64 size, qint64 piece, Step step)
{
    while (fd >= 0 && size > 0) {
        if (!ready(fd, events, remainingMs()))
            return false;
        const ssize_t n = step(std::min(size, piece));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        size -= n;
    }
    return size == 0;
}

bool HelperProcess::write(const char* data, qint64 size)
{
    if (transfer(m_in, POLLOUT, size, 65536, [this, &data](qint64 piece) {
            const ssize_t n = writeNoSignal(m_in, data, piece);
            if (n > 0)
                data += n;
            return n;
        }))
        return true;
    kill();
    return false;
}

bool HelperProcess::read(char* data, qint64 size)
{
    if (transfer(m_out, POLLIN, size, 1 << 20, [this, &data](qint64 piece) {
            const ssize_t n = ::read(m_out, data, size_t(piece));
            if (n > 0)
                data += n;
            return n;
        }))
        return true;
    kill();
    return false;
}

bool HelperProcess::finish()
{
    if (m_pid <= 0)
        return false;
    ::close(m_in);
    m_in = -1;
    // Its end closes its output: wait for that, within the time left.
    char extra = 0;
    for (;;) {
        if (!ready(m_out, POLLIN | POLLHUP, remainingMs())) {
            kill();
            return false;
        }
        const ssize_t n = ::read(m_out, &extra, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n != 0) { // more than the exchange holds, or a failure
            kill();
            return false;
        }
        break;
    }
    int status = 0;
    pid_t done = 0;
    // The output is closed; the end follows at once, bar a helper that closed it itself.
    while ((done = ::waitpid(pid_t(m_pid), &status, WNOHANG)) == 0 && remainingMs() > 0)
        ::usleep(200);
    if (done != pid_t(m_pid)) {
        kill();
        return false;
    }
    m_pid = -1;
    ::close(m_out);
    m_out = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#else

HelperProcess::HelperProcess(const QString&, const QStringList&, int wallMs) : m_wallMs(wallMs) {}
HelperProcess::~HelperProcess() = default;
void HelperProcess::kill() {}
int HelperProcess::remainingMs() const
{
    return 0;
}
bool HelperProcess::write(const char*, qint64)
{
    return false;
}
bool HelperProcess::read(char*, qint64)
{
    return false;
}
bool HelperProcess::finish()
{
    return false;
}

#endif

} // namespace platform

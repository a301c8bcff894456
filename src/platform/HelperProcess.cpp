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
#elif defined(Q_OS_WIN)
#include <windows.h>

#include <string>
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
    // The program's own folder wins over the sibling bin folder: run from build/tests, the second
    // candidate is build/tests/../bin/ plus the name.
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
    // Close-on-exec keeps the parent's pipe ends out of the helper. If it inherited the write end
    // of its own input, it would not see that input end when finish() closes ours.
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
    // These pointers lead into the arrays in args, which must stay alive and unchanged until the
    // spawn returns.
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 don't carry close-on-exec, so they outlive the exec while the
    // originals close.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // m_pid is still -1 here, so started() reports the failure.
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
        // The wait reaps the killed process, which would otherwise stay behind as a zombie.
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
    // The calls below may change errno, and write() decides by it whether to try again.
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

#elif defined(Q_OS_WIN)

namespace {

// The helper's limits travel on its command line (--cpu SECONDS, --memory BYTES); here they
// become the limits of the job it runs in.
qint64 limitArgument(const QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toLongLong() : 0;
}

// Quotes one argument the way the C run-time's command-line parser reads it back.
QString quoted(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
        !argument.contains(QLatin1Char('\t')) && !argument.contains(QLatin1Char('"')))
        return argument;
    QString out = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            backslashes = backslashes * 2 + 1;
        out += QString(backslashes, QLatin1Char('\\')) + c;
        backslashes = 0;
    }
    out += QString(backslashes * 2, QLatin1Char('\\')) + QLatin1Char('"');
    return out;
}

void closeHandle(void*& handle)
{
    if (handle) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

} // namespace

HelperProcess::HelperProcess(const QString& program, const QStringList& arguments, int wallMs)
    : m_wallMs(wallMs)
{
    m_clock.start();
    if (program.isEmpty())
        return;
    // The job ends the helper when we close it, and so when we end, however we end.
    m_job = CreateJobObjectW(nullptr, nullptr);
    if (!m_job)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION job{};
    job.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (const qint64 seconds = limitArgument(arguments, QStringLiteral("--cpu")); seconds > 0) {
        // In units of 100 ns.
        job.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart = seconds * 10000000LL;
        job.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_TIME;
    }
    if (const qint64 bytes = limitArgument(arguments, QStringLiteral("--memory")); bytes > 0) {
        job.ProcessMemoryLimit = SIZE_T(bytes);
        job.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    }
    if (!SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &job, sizeof job))
        return;

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE inRead = nullptr;
    HANDLE inWrite = nullptr;
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0))
        return;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) {
        CloseHandle(inRead);
        CloseHandle(inWrite);
        return;
    }
    // Our ends stay ours.
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);

    QString commandLine = quoted(QDir::toNativeSeparators(program));
    for (const QString& a : arguments)
        commandLine += QLatin1Char(' ') + quoted(a);
    std::wstring line = commandLine.toStdWString();
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();

    // Only these three handles go to the helper.
    HANDLE handles[3] = {inRead, outWrite, nul};
    const DWORD handleCount = nul != INVALID_HANDLE_VALUE ? 3 : 2;
    SIZE_T attributeSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attributeSize);
    std::vector<char> attributeBuffer(attributeSize);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeBuffer.data());
    bool ok = InitializeProcThreadAttributeList(attributes, 1, 0, &attributeSize) &&
              UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                        handleCount * sizeof(HANDLE), nullptr, nullptr);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = inRead;
    startup.StartupInfo.hStdOutput = outWrite;
    startup.StartupInfo.hStdError = nul != INVALID_HANDLE_VALUE ? nul : outWrite;
    startup.lpAttributeList = attributes;
    PROCESS_INFORMATION process{};
    // Started suspended, so it runs no instruction outside the job.
    ok = ok && CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE,
                              CREATE_SUSPENDED | CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT,
                              nullptr, nullptr, &startup.StartupInfo, &process);
    DeleteProcThreadAttributeList(attributes);
    CloseHandle(inRead);
    CloseHandle(outWrite);
    if (nul != INVALID_HANDLE_VALUE)
        CloseHandle(nul);
    if (!ok) {
        CloseHandle(inWrite);
        CloseHandle(outRead);
        return;
    }
    if (!AssignProcessToJobObject(m_job, process.hProcess)) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(inWrite);
        CloseHandle(outRead);
        return;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    m_process = process.hProcess;
    m_pid = process.dwProcessId;
    m_inPipe = inWrite;
    m_outPipe = outRead;
    // Each read and write runs on a thread of its own that can be stopped when the time is up.
}

HelperProcess::~HelperProcess()
{
    kill();
    closeHandle(m_job);
}

int HelperProcess::remainingMs() const
{
    return int(std::max<qint64>(0, m_wallMs - m_clock.elapsed()));
}

void HelperProcess::kill()
{
    if (m_process) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, 5000);
    }
    closeHandle(m_inPipe);
    closeHandle(m_outPipe);
    closeHandle(m_process);
    m_pid = -1;
}

namespace {

// Anonymous pipes have no time-outs: the transfer runs on a worker thread, and a helper whose
// time is up is killed, which breaks its pipes and so ends the transfer.
struct Transfer
{
    HANDLE pipe;
    char* data;
    qint64 size;
    bool writing;
    bool ok = false;
};

DWORD WINAPI transferOnThread(void* argument)
{
    auto* t = static_cast<Transfer*>(argument);
    while (t->size > 0) {
        DWORD n = 0;
        const DWORD chunk = DWORD(std::min<qint64>(t->size, 1 << 20));
        const BOOL done = t->writing ? WriteFile(t->pipe, t->data, chunk, &n, nullptr)
                                     : ReadFile(t->pipe, t->data, chunk, &n, nullptr);
        if (!done || n == 0)
            return 0;
        t->data += n;
        t->size -= n;
    }
    t->ok = true;
    return 0;
}

} // namespace

bool HelperProcess::move(void* pipe, char* data, qint64 size, bool writing)
{
    if (!pipe)
        return false;
    if (size <= 0)
        return true;
    Transfer t{pipe, data, size, writing};
    HANDLE thread = CreateThread(nullptr, 0, transferOnThread, &t, 0, nullptr);
    if (!thread) {
        kill();
        return false;
    }
    if (WaitForSingleObject(thread, DWORD(remainingMs())) != WAIT_OBJECT_0) {
        // Killing the helper breaks the pipe the thread waits on.
        kill();
        CancelSynchronousIo(thread);
        WaitForSingleObject(thread, INFINITE);
    }
    CloseHandle(thread);
    if (t.ok)
        return true;
    kill();
    return false;
}

bool HelperProcess::write(const char* data, qint64 size)
{
    return move(m_inPipe, const_cast<char*>(data), size, true);
}

bool HelperProcess::read(char* data, qint64 size)
{
    return move(m_outPipe, data, size, false);
}

bool HelperProcess::finish()
{
    if (!m_process)
        return false;
    closeHandle(m_inPipe);
    // Nothing may follow the exchange: its output ends with the helper.
    char extra = 0;
    DWORD n = 0;
    Transfer t{m_outPipe, &extra, 1, false};
    HANDLE thread = CreateThread(nullptr, 0, transferOnThread, &t, 0, nullptr);
    if (!thread) {
        kill();
        return false;
    }
    const bool ended = WaitForSingleObject(thread, DWORD(remainingMs())) == WAIT_OBJECT_0;
    if (!ended) {
        kill();
        CancelSynchronousIo(thread);
        WaitForSingleObject(thread, INFINITE);
    }
    CloseHandle(thread);
    if (!ended || t.ok || !m_process ||
        WaitForSingleObject(m_process, DWORD(remainingMs())) != WAIT_OBJECT_0) {
        kill();
        return false;
    }
    DWORD code = 1;
    GetExitCodeProcess(m_process, &code);
    Q_UNUSED(n);
    closeHandle(m_outPipe);
    closeHandle(m_process);
    m_pid = -1;
    return code == 0;
}

#else

// m_pid stays -1, so started() is false.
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

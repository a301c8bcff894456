// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLocalSocket>

#include <qt_windows.h>
#else
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// The one request the server understands.
constexpr QByteArrayView raiseRequest("raise");
// A connection that has not sent its request by then is dropped.
constexpr int requestDeadlineMs = 5000;
// How long a start waits for an instance it found to accept it, before calling it gone.
constexpr int probeTimeoutMs = 500;

QByteArray userIdentity()
{
#ifdef Q_OS_WIN
    return QDir::homePath().toUtf8();
#else
    return QByteArray::number(qulonglong(::getuid()));
#endif
}

QString folderIdentity(const QString& programFolder)
{
    const QFileInfo info(programFolder);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = info.absoluteFilePath();
#ifdef Q_OS_WIN
    path = path.toCaseFolded(); // one folder, however it is spelled
#endif
    return path;
}

#ifndef Q_OS_WIN
// A folder, not a link to one, that belongs to this user and that nobody else may enter.
bool isPrivateFolder(const QString& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// A folder of the user's own that nobody else may change: owned by the user, not a link, and
// writable by nobody else.
bool isOwnFolder(const QString& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
}

// When the usual folder in the temporary folder is taken (by another user, or as a file or a
// link), a private folder with a name nobody can know in advance, made once and recorded in the
// user's own data folder, so that every start of this user finds the same one. The record is
// locked while it is read and written: two starts at the same moment agree on one folder.
QString recordedFolder(QString* why)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data) || !isOwnFolder(data)) {
        *why = QStringLiteral("no private data folder");
        return QString();
    }
    const QByteArray record = QFile::encodeName(data + QStringLiteral("/ornaquil-instance"));
    const int fd = ::open(record.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = qt_error_string(errno);
        return QString();
    }
    struct stat info
    {
    };
    QString folder;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 022) != 0) {
        *why = QStringLiteral("the record %1 is not the user's own").arg(QFile::decodeName(record));
    } else if (::flock(fd, LOCK_EX) != 0) {
        *why = qt_error_string(errno);
    } else {
        char buffer[4096];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        const QString recorded =
            n > 0 ? QFile::decodeName(QByteArray(buffer, int(n)).trimmed()) : QString();
        if (isPrivateFolder(recorded)) {
            folder = recorded;
        } else {
            QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/ornaquil-") +
                                                   QString::number(qulonglong(::getuid())) +
                                                   QStringLiteral("-XXXXXX"));
            if (!::mkdtemp(pattern.data())) {
                *why = qt_error_string(errno);
            } else if (::ftruncate(fd, 0) != 0 ||
                       ::pwrite(fd, pattern.constData(), size_t(pattern.size()), 0) !=
                           ssize_t(pattern.size()) ||
                       ::fsync(fd) != 0) {
                *why = qt_error_string(errno);
                ::rmdir(pattern.constData());
            } else {
                folder = QFile::decodeName(pattern);
            }
        }
    }
    ::close(fd); // and with it the lock
    return folder;
}

// Where the socket lies: the session's runtime folder, else one of the user's own in the
// temporary folder, made with mode 0700, else the recorded one. Empty, with *why, when none can
// be trusted.
QString socketFolder(QString* why)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own =
        QDir::tempPath() + QStringLiteral("/ornaquil-") + QString::number(qulonglong(::getuid()));
    // mkdir never follows a link in the name's place; lstat below looks at what is there.
    if (::mkdir(QFile::encodeName(own).constData(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateFolder(own))
            return own;
    }
    return recordedFolder(why);
}
#endif

} // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent) : QObject(parent)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(userIdentity());
    hash.addData(QByteArrayView("\n"));
    hash.addData(folderIdentity(programFolder).toUtf8());
    // Short enough for a socket path below any ordinary runtime or temporary folder.
    const QString name =
        QStringLiteral("ornaquil-") + QString::fromLatin1(hash.result().toHex().left(32));
#ifdef Q_OS_WIN
    m_serverName = name; // a named pipe; UserAccessOption keeps other users out
#else
    const QString folder = socketFolder(&m_unguarded);
    if (!folder.isEmpty())
        m_serverName = folder + u'/' + name;
    else if (m_unguarded.isEmpty())
        m_unguarded = QStringLiteral("no private folder");
#endif
}

#ifdef Q_OS_WIN

namespace {

// Whether a live server answers under the name (a crashed one leaves nothing behind that
// answers).
bool anyoneListens(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(probeTimeoutMs);
    probe.abort();
    return connected;
}

// A mutex of the session, named after the server and held from the check for a running
// instance to the listen, so that two starts at the same moment never both find nobody and
// both listen. Held at most until `deadline`; a start that cannot get it goes on without.
class StartLock
{
public:
    StartLock(const QString& serverName, const QDeadlineTimer& deadline)
    {
        const std::wstring name =
            QString(QStringLiteral("Local\\") + serverName + QStringLiteral("-start"))
                .toStdWString();
        m_mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
        if (!m_mutex)
            return;
        const qint64 remaining = deadline.remainingTime();
        const DWORD wait =
            ::WaitForSingleObject(m_mutex, remaining < 0 ? INFINITE : DWORD(remaining));
        m_held = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    ~StartLock()
    {
        if (m_held)
            ::ReleaseMutex(m_mutex);
        if (m_mutex)
            ::CloseHandle(m_mutex);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    HANDLE m_mutex = nullptr;
    bool m_held = false;
};

void drop(QLocalSocket* socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

class SingleInstance::Listener
{
public:
    explicit Listener(SingleInstance* owner) : m_owner(owner)
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
    }

    bool listen(const QString& name)
    {
        bool listening = m_server.listen(name);
        if (!listening && m_server.serverError() == QAbstractSocket::AddressInUseError) {
            // Left behind by an instance that crashed.
            QLocalServer::removeServer(name);
            listening = m_server.listen(name);
        }
        if (listening)
            QObject::connect(&m_server, &QLocalServer::newConnection, &m_server,
                             [this] { acceptConnections(); });
        return listening;
    }

private:
    void acceptConnections()
    {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { readRequest(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(requestDeadlineMs, socket, [socket] { drop(socket); });
            if (socket->bytesAvailable() > 0)
                readRequest(socket);
        }
    }

    void readRequest(QLocalSocket* socket)
    {
        const qint64 available = socket->bytesAvailable();
        if (available < raiseRequest.size()) {
            // Part of the request so far; anything that cannot become it is dropped at once.
            if (!raiseRequest.startsWith(socket->peek(available)))
                drop(socket);
            return;
        }
        const bool isRaise = available == raiseRequest.size() && socket->readAll() == raiseRequest;
        drop(socket);
        if (isRaise)
            emit m_owner->activateRequested();
    }

    SingleInstance* m_owner;
    QLocalServer m_server;
};

SingleInstance::~SingleInstance() = default;

bool SingleInstance::activatePrevious(int timeoutMs)
{
    if (m_serverName.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    if (socket.write(raiseRequest.data(), raiseRequest.size()) != raiseRequest.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(int(deadline.remainingTime()));
    return true;
}

bool SingleInstance::listen()
{
    if (m_listener)
        return true;
    if (m_serverName.isEmpty())
        return false;
    // Listening may take the name over from a running instance, so ask first whether anyone
    // answers.
    if (anyoneListens(m_serverName))
        return false;
    auto listener = std::make_unique<Listener>(this);
    if (!listener->listen(m_serverName))
        return false;
    m_listener = std::move(listener);
    return true;
}

bool SingleInstance::activatePreviousOrListen(int timeoutMs)
{
    // Another start holds the lock only while it checks and listens; if it takes too long,
    // this one goes on without the lock.
    std::optional<StartLock> lock;
    if (!m_serverName.isEmpty())
        lock.emplace(m_serverName, QDeadlineTimer(5000));
    if (activatePrevious(timeoutMs))
        return true;
    listen();
    return false;
}

#else // POSIX: a Unix domain socket, served from the event loop

namespace {

// An exclusive lock on a file, held until destruction; waits for it at most until `deadline`.
class FileLock
{
public:
    FileLock(const QString& path, const QDeadlineTimer& deadline)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(10);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }

private:
    int m_fd = -1;
};

// A file descriptor, closed with its owner.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    ~Descriptor() { reset(); }

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

#ifdef MSG_NOSIGNAL
// A peer that has gone must not end this program with SIGPIPE.
constexpr int sendFlags = MSG_NOSIGNAL;
#else
constexpr int sendFlags = 0;
#endif

// Where neither socket() nor accept() can set the flags themselves.
[[maybe_unused]] Descriptor nonBlockingCloseOnExec(Descriptor socket)
{
    if (!socket.isValid())
        return socket;
    const int flags = ::fcntl(socket.get(), F_GETFL);
    if (flags < 0 || ::fcntl(socket.get(), F_SETFL, flags | O_NONBLOCK) != 0 ||
        ::fcntl(socket.get(), F_SETFD, FD_CLOEXEC) != 0)
        return Descriptor();
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(socket.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return socket;
}

// A non-blocking stream socket that child processes do not inherit.
Descriptor streamSocket()
{
#if defined(SOCK_NONBLOCK) && defined(SOCK_CLOEXEC)
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
#else
    return nonBlockingCloseOnExec(Descriptor(::socket(AF_UNIX, SOCK_STREAM, 0)));
#endif
}

// The next waiting connection, likewise non-blocking; invalid with errno set when none.
Descriptor acceptOn(int listening)
{
#if defined(SOCK_NONBLOCK) && defined(SOCK_CLOEXEC)
    return Descriptor(::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
#else
    return nonBlockingCloseOnExec(Descriptor(::accept(listening, nullptr, nullptr)));
#endif
}

// The socket address of a path; false when the path does not fit into one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || native.contains('\0') ||
        size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// Waits until the descriptor is ready for `events` (or has failed); false when the deadline
// passes first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return (entry.revents & POLLNVAL) == 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connection to the socket at `path`, made before the deadline; invalid when nobody listens
// there.
Descriptor connectTo(const QString& path, const QDeadlineTimer& deadline)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return Descriptor();
    Descriptor socket = streamSocket();
    if (!socket.isValid())
        return socket;
    for (;;) {
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
            0)
            return socket;
        if (errno == EAGAIN && !deadline.hasExpired()) {
            // The listener's queue is full for now (Linux says so rather than waiting).
            QThread::msleep(10);
            continue;
        }
        if (errno != EINPROGRESS && errno != EINTR)
            return Descriptor();
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(socket.get(), POLLOUT, deadline) ||
            ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return Descriptor();
        return socket;
    }
}

// Writes all of `bytes` before the deadline.
bool sendAll(int fd, QByteArrayView bytes, const QDeadlineTimer& deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.data(), size_t(bytes.size()), sendFlags);
        if (sent > 0) {
            bytes = bytes.sliced(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

// Whether the process at the other end of a connection runs as this user.
bool peerIsSameUser(int socket)
{
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(socket, &user, &group) != 0)
        return false;
    return user == ::getuid();
#endif
}

// Whether a live server of this user answers at the path (a crashed one leaves only its
// socket file, and a stranger's is no instance of ours).
bool anyoneListens(const QString& path)
{
    const Descriptor probe = connectTo(path, QDeadlineTimer(probeTimeoutMs));
    return probe.isValid() && peerIsSameUser(probe.get());
}

// One accepted connection, until its request has come, it has broken off or its time is up.
class RequestReader : public QObject
{
public:
    RequestReader(Descriptor socket, SingleInstance* owner)
        : QObject(owner), m_socket(std::move(socket)),
          m_notifier(m_socket.get(), QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, owner] { read(owner); });
        QTimer::singleShot(requestDeadlineMs, this, &RequestReader::drop);
    }

private:
    void read(SingleInstance* owner)
    {
        bool ended = false;
        // Whatever has come so far; more than the request is already wrong.
        while (m_received.size() <= raiseRequest.size()) {
            char buffer[64];
            const ssize_t count = ::recv(m_socket.get(), buffer, sizeof buffer, 0);
            if (count > 0) {
                m_received.append(buffer, count);
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (m_received.size() < raiseRequest.size()) {
            // Part of the request so far; anything that cannot become it is dropped at once.
            if (ended || !raiseRequest.startsWith(m_received))
                drop();
            return;
        }
        const bool isRaise = m_received == raiseRequest;
        drop();
        if (isRaise)
            emit owner->activateRequested();
    }

    void drop()
    {
        if (!m_socket.isValid())
            return;
        m_notifier.setEnabled(false);
        m_socket.reset();
        deleteLater();
    }

    Descriptor m_socket;
    // Declared after the socket, so that it goes first.
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

} // namespace

class SingleInstance::Listener
{
public:
    // Takes a bound and listening socket.
    Listener(Descriptor socket, const QByteArray& path, SingleInstance* owner)
        : m_socket(std::move(socket)), m_path(path),
          m_notifier(m_socket.get(), QSocketNotifier::Read), m_owner(owner)
    {
        struct stat info
        {
        };
        if (::lstat(m_path.constData(), &info) == 0) {
            m_device = info.st_dev;
            m_inode = info.st_ino;
        }
        QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier,
                         [this] { acceptConnections(); });
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    ~Listener()
    {
        m_notifier.setEnabled(false);
        // The socket file goes with the server, unless another instance has since put its own
        // there.
        struct stat info
        {
        };
        if (::lstat(m_path.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
            info.st_dev == m_device && info.st_ino == m_inode)
            ::unlink(m_path.constData());
    }

private:
    void acceptConnections()
    {
        for (;;) {
            Descriptor peer = acceptOn(m_socket.get());
            if (!peer.isValid()) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return; // none left, or try again when the socket next reports
            }
            if (peerIsSameUser(peer.get()))
                new RequestReader(std::move(peer), m_owner);
        }
    }

    Descriptor m_socket;
    QByteArray m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QSocketNotifier m_notifier;
    SingleInstance* m_owner;
};

SingleInstance::~SingleInstance() = default;

bool SingleInstance::activatePrevious(int timeoutMs)
{
    if (m_serverName.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const Descriptor socket = connectTo(m_serverName, deadline);
    // An answer from anyone else is no instance of ours: this start goes on normally.
    return socket.isValid() && peerIsSameUser(socket.get()) &&
           sendAll(socket.get(), raiseRequest, deadline);
}

bool SingleInstance::listen()
{
    if (m_listener)
        return true;
    if (m_serverName.isEmpty())
        return false;
    // Whatever lies at the path is replaced below, so ask first whether an instance answers
    // there.
    if (anyoneListens(m_serverName))
        return false;
    sockaddr_un address;
    if (!socketAddress(m_serverName, address))
        return false;
    Descriptor socket = streamSocket();
    if (!socket.isValid())
        return false;
    const auto bind = [&] {
        return ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
               0;
    };
    bool bound = bind();
    if (!bound && errno == EADDRINUSE) {
        // Left behind by an instance that crashed, or a stranger's: nobody of ours answered.
        ::unlink(address.sun_path);
        bound = bind();
    }
    if (!bound)
        return false;
    // Only this user may connect, whatever the umask (the folder keeps others out as well).
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 50) != 0) {
        ::unlink(address.sun_path);
        return false;
    }
    m_listener = std::make_unique<Listener>(std::move(socket), QByteArray(address.sun_path), this);
    return true;
}

bool SingleInstance::activatePreviousOrListen(int timeoutMs)
{
    // Another start holds the lock only while it checks and listens; if it takes too long,
    // this one goes on without the lock.
    std::optional<FileLock> lock;
    if (!m_serverName.isEmpty())
        lock.emplace(m_serverName + QStringLiteral(".lock"), QDeadlineTimer(5000));
    if (activatePrevious(timeoutMs))
        return true;
    if (!listen() && m_unguarded.isEmpty() && !m_serverName.isEmpty())
        m_unguarded = QStringLiteral("the socket %1 can't be made").arg(m_serverName);
    return false;
}

#endif

} // namespace platform

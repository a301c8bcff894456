#include "platform/SingleInstance.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace platform {

namespace {

// The one request the server understands.
constexpr QByteArrayView raiseRequest("raise");
// A connection that has not sent its request by then is dropped.
constexpr int requestDeadlineMs = 5000;

QByteArray userIdentity()
{
#ifdef Q_OS_UNIX
    return QByteArray::number(qulonglong(::getuid()));
#else
    return QDir::homePath().toUtf8();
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

#ifdef Q_OS_UNIX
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

// Where the socket lies: the session's runtime folder, else one of the user's own in the
// temporary folder, made with mode 0700. Empty when neither can be trusted.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own =
        QDir::tempPath() + QStringLiteral("/ornaquil-") + QString::number(qulonglong(::getuid()));
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(own) ? own : QString();
}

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
#endif

// Whether the process at the other end of a connection runs as this user.
bool peerIsSameUser([[maybe_unused]] QLocalSocket* socket)
{
#ifdef Q_OS_LINUX
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#elif defined(Q_OS_UNIX)
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(int(socket->socketDescriptor()), &user, &group) != 0)
        return false;
    return user == ::getuid();
#else
    // The server's access option already keeps other users out.
    return true;
#endif
}

// Whether a live server of this user answers under the name (a crashed one leaves only its
// socket file, and a stranger's is no instance of ours).
bool anyoneListens(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(500) && peerIsSameUser(&probe);
    probe.abort();
    return connected;
}

void drop(QLocalSocket* socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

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
#ifdef Q_OS_UNIX
    const QString folder = socketFolder();
    if (!folder.isEmpty())
        m_serverName = folder + u'/' + name;
#else
    m_serverName = name; // a named pipe; UserAccessOption keeps other users out
#endif
}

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
    // An answer from anyone else is no instance of ours: this start goes on normally.
    if (!peerIsSameUser(&socket))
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
    if (m_server)
        return m_server->isListening();
    if (m_serverName.isEmpty())
        return false;
    // Listening may take the name over from a running instance (on Unix the new socket file
    // is renamed over the old one), so ask first whether anyone answers.
    if (anyoneListens(m_serverName))
        return false;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server->listen(m_serverName);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that crashed.
        QLocalServer::removeServer(m_serverName);
        listening = server->listen(m_serverName);
    }
    if (!listening) {
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    m_server = server;
    return true;
}

bool SingleInstance::activatePreviousOrListen(int timeoutMs)
{
#ifdef Q_OS_UNIX
    // Another start holds the lock only while it checks and listens; if it takes too long,
    // this one goes on without the lock.
    std::optional<FileLock> lock;
    if (!m_serverName.isEmpty())
        lock.emplace(m_serverName + QStringLiteral(".lock"), QDeadlineTimer(5000));
#endif
    if (activatePrevious(timeoutMs))
        return true;
    listen();
    return false;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket)) {
            drop(socket);
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(requestDeadlineMs, socket, [socket] { drop(socket); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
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
        emit activateRequested();
}

} // namespace platform

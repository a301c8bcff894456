#include "platform/SingleInstance.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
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

bool peerIsSameUser([[maybe_unused]] QLocalSocket* socket)
{
#ifdef Q_OS_LINUX
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    // The server's access option already keeps other users out.
    return true;
#endif
}

// Whether a live server answers under the name (a crashed one leaves only its socket file).
bool anyoneListens(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(500);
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
    // Short enough for a socket path below any ordinary temporary folder.
    m_serverName =
        QStringLiteral("ornaquil-") + QString::fromLatin1(hash.result().toHex().left(32));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::activatePrevious(int timeoutMs)
{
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
    if (m_server)
        return m_server->isListening();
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

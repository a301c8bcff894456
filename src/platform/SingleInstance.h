#pragma once
// Keeps one running instance per user and program folder: a later start asks the running one
// to come to the front and ends. Two installations (two program folders, two settings files)
// are two programs.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace platform {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& programFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when an earlier instance answered and was asked to raise its window; then the
    // caller ends.
    bool activatePrevious(int timeoutMs = 1000);
    // Become the running instance; false if listening failed (the program then simply runs).
    bool listen();

    // The local server name of this user and program folder.
    QString serverName() const { return m_serverName; }

signals:
    void activateRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FolderWatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#include <memory>

namespace {

// One thread sets up every watch; it ends with the application.
QThread* watchingThread()
{
    static QThread* thread = [] {
        auto* t = new QThread;
        t->setObjectName(QStringLiteral("folder watches"));
        t->start(QThread::LowPriority);
        QObject::connect(qApp, &QObject::destroyed, [t] {
            t->quit();
            t->wait();
            delete t;
        });
        return t;
    }();
    return thread;
}

} // namespace

// The system's watcher, made and used on the watching thread only.
class FolderWatch::Watcher : public QObject
{
    Q_OBJECT
public:
    void follow(const QString& folder)
    {
        if (!m_system) {
            m_system = new QFileSystemWatcher(this);
            connect(m_system, &QFileSystemWatcher::directoryChanged, this, &Watcher::changed);
        }
        const QStringList watched = m_system->directories();
        if (!watched.isEmpty())
            m_system->removePaths(watched);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            m_system->addPath(folder);
    }

signals:
    void changed();

private:
    QFileSystemWatcher* m_system = nullptr;
};

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_watcher(new Watcher)
{
    m_watcher->moveToThread(watchingThread());
    connect(m_watcher, &Watcher::changed, this, &FolderWatch::changed);
}

FolderWatch::~FolderWatch()
{
    // Ended on its own thread, after any watch still being set up.
    m_watcher->deleteLater();
}

std::shared_future<void> FolderWatch::follow(const QString& folder)
{
    if (folder == m_folder && m_ready.valid())
        return m_ready;
    m_folder = folder;
    auto placed = std::make_shared<std::promise<void>>();
    m_ready = placed->get_future().share();
    QMetaObject::invokeMethod(m_watcher, [watcher = m_watcher, folder, placed] {
        watcher->follow(folder);
        placed->set_value();
    });
    return m_ready;
}

#include "FolderWatch.moc"

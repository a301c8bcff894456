// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FolderWatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <memory>

// The system's watcher, made and used on the watching thread only.
class FolderWatch::Watcher : public QObject
{
    Q_OBJECT
public:
    Watcher();
    ~Watcher() override;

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

namespace {

// One thread sets up every watch; it ends with the application. Every watcher is known here
// until it is deleted, so that none outlives the thread: a deleteLater() that the ending
// thread never gets to would leave the watcher, its system watch and its thread's data behind.
class Watchers
{
public:
    static Watchers& instance()
    {
        static Watchers* watchers = new Watchers;
        return *watchers;
    }

    QThread* thread() const { return m_thread; }

    void add(QObject* watcher)
    {
        const QMutexLocker lock(&m_mutex);
        m_live.insert(watcher);
    }
    void remove(QObject* watcher)
    {
        const QMutexLocker lock(&m_mutex);
        m_live.remove(watcher);
    }

    // From the window's thread: the watcher goes on its own thread, or has gone with it.
    void release(QObject* watcher)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_live.contains(watcher))
            watcher->deleteLater();
    }

private:
    Watchers() : m_thread(new QThread)
    {
        m_thread->setObjectName(QStringLiteral("folder watches"));
        // On the thread itself, as it ends: the watchers still there go with it.
        QObject::connect(
            m_thread, &QThread::finished, m_thread,
            [this] {
                QSet<QObject*> left;
                {
                    const QMutexLocker lock(&m_mutex);
                    left.swap(m_live);
                }
                qDeleteAll(left);
            },
            Qt::DirectConnection);
        m_thread->start(QThread::LowPriority);
        QObject::connect(qApp, &QObject::destroyed, [this] {
            m_thread->quit();
            m_thread->wait();
            delete m_thread;
            m_thread = nullptr;
        });
    }

    QThread* m_thread;
    QMutex m_mutex;
    QSet<QObject*> m_live;
};

} // namespace

FolderWatch::Watcher::Watcher()
{
    Watchers::instance().add(this);
}

FolderWatch::Watcher::~Watcher()
{
    Watchers::instance().remove(this);
}

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_watcher(new Watcher)
{
    m_watcher->moveToThread(Watchers::instance().thread());
    connect(m_watcher, &Watcher::changed, this, &FolderWatch::changed);
}

FolderWatch::~FolderWatch()
{
    // Ended on its own thread, after any watch still being set up.
    Watchers::instance().release(m_watcher);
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

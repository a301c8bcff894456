// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the changes of one folder through the system's watcher, set up on a thread of its
// own: the system visits every entry of a folder it starts watching (a folder of 200,000 files
// takes 15 ms), which must never hold up the window.

#include <QObject>
#include <QString>

#include <future>

class FolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches this folder instead of the last one; an empty name watches none. Ready once
    // the watch is in place: a reading of the folder begun after that misses no change.
    std::shared_future<void> follow(const QString& folder);
    QString folder() const { return m_folder; }

signals:
    // Something in the folder changed (a file came, went or was renamed).
    void changed();

private:
    class Watcher;
    Watcher* m_watcher; // lives on the watching thread
    QString m_folder;
    std::shared_future<void> m_ready;
};

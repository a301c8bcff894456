// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps one running instance per user and program folder: a later start asks the running one
// to come to the front and ends. Two installations (two program folders, two settings files)
// are two programs. On Unix the socket lies in a folder only the user can enter
// ($XDG_RUNTIME_DIR, or a folder of the user's own with mode 0700, or when that name is taken
// one made with an unguessable name and recorded in the user's data folder), and an answer
// counts only when it comes from a process of the same user.

#include <QObject>
#include <QString>

#include <memory>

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
    // The two as one step: under a lock beside the socket, so that of two starts at the same
    // moment one listens and the other finds it. True when an earlier instance was activated.
    bool activatePreviousOrListen(int timeoutMs = 1000);

    // The local server name of this user and program folder (on Unix the socket's full path;
    // empty when no private folder could be had, and then there is no guard).
    QString serverName() const { return m_serverName; }
    // Why a second start can't be detected (no private folder could be had or used, in the
    // system's words); empty while the guard works.
    QString unguarded() const { return m_unguarded; }

signals:
    void activateRequested();

private:
    // The listening end, once this is the running instance.
    class Listener;

    QString m_serverName;
    QString m_unguarded;
    std::unique_ptr<Listener> m_listener;
};

} // namespace platform

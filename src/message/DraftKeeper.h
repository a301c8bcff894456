// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps the draft file of the message being written up to date: written a moment after the
// typing pauses, and at least every half minute while it goes on, on a thread of its own so
// that typing never waits for the disk. Writes happen one after the other, in order, so the
// file on disk is always the latest whole draft (or none).

#include "message/Draft.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <optional>

class DraftKeeper : public QObject
{
    Q_OBJECT
public:
    // Gives the draft as the message stands, or nothing while no message is being written.
    using Snapshot = std::function<std::optional<Draft::Content>()>;
    // Writes the bytes to the path so that it is never seen half written; false with a reason.
    using Writer =
        std::function<bool(const QString& path, const QByteArray& bytes, QString* error)>;

    DraftKeeper(QString path, Snapshot snapshot, Writer writer, QObject* parent = nullptr);
    ~DraftKeeper() override;

    // The message changed.
    void changed();
    // The message is gone (queued, or the program ends): the draft goes as well.
    void discard();
    // Writes now, if there is anything to write.
    void writeNow();
    // Waits until every write and removal asked for so far is done.
    void waitForDone();

    QString path() const { return m_path; }

    static constexpr int pauseMs = 2000;
    static constexpr int longestMs = 30000;

signals:
    // Once for a run of failures; a write that works again makes the next failure said anew.
    void writeFailed(const QString& reason);

private:
    void onWritten(bool ok, const QString& reason);

    QString m_path;
    Snapshot m_snapshot;
    Writer m_writer;
    QTimer m_pause;
    QTimer m_longest;
    QThreadPool m_pool;
    bool m_failing = false;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/DraftKeeper.h"

#include <QFile>

DraftKeeper::DraftKeeper(QString path, Snapshot snapshot, Writer writer, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_snapshot(std::move(snapshot)),
      m_writer(std::move(writer))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(longestMs);
    connect(&m_pause, &QTimer::timeout, this, &DraftKeeper::writeNow);
    connect(&m_longest, &QTimer::timeout, this, &DraftKeeper::writeNow);
    // One thread: writes and removals reach the disk in the order they were asked for.
    m_pool.setMaxThreadCount(1);
}

DraftKeeper::~DraftKeeper()
{
    m_pool.waitForDone();
}

void DraftKeeper::changed()
{
    m_pause.start();
    if (!m_longest.isActive())
        m_longest.start();
}

void DraftKeeper::writeNow()
{
    m_pause.stop();
    m_longest.stop();
    std::optional<Draft::Content> draft = m_snapshot();
    if (!draft)
        return;
    if (!draft->written.isValid())
        draft->written = QDateTime::currentDateTimeUtc();
    // The destructor waits for the pool, so `this` outlives the work; the answer is dropped
    // with the object when it goes before the answer is handled.
    m_pool.start([this, path = m_path, writer = m_writer, draft = std::move(*draft)] {
        QString reason;
        const bool ok = writer(path, Draft::serialize(draft), &reason);
        QMetaObject::invokeMethod(
            this, [this, ok, reason] { onWritten(ok, reason); }, Qt::QueuedConnection);
    });
}

void DraftKeeper::discard()
{
    m_pause.stop();
    m_longest.stop();
    m_pool.start([path = m_path] { QFile::remove(path); });
}

void DraftKeeper::waitForDone()
{
    m_pool.waitForDone();
}

void DraftKeeper::onWritten(bool ok, const QString& reason)
{
    if (ok) {
        m_failing = false;
        return;
    }
    if (m_failing)
        return;
    m_failing = true;
    emit writeFailed(reason);
}

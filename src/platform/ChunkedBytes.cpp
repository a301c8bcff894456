// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ChunkedBytes.h"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

struct ChunkedBytes::State
{
    std::mutex mutex;
    std::condition_variable madeOne;
    Maker make;
    // A chunk is written once, by the thread that made it, before `made` says so; readers look
    // at it only after that, and no one writes it again.
    std::vector<QByteArray> chunks;
    std::vector<bool> made;
    qsizetype begun = 0;
    int making = 0; // threads inside make()
    bool stopped = false;

    // One thread's share: chunks taken in order until none is left or the making is stopped.
    void work()
    {
        std::unique_lock lock(mutex);
        while (!stopped && begun < qsizetype(chunks.size())) {
            const qsizetype index = begun++;
            ++making;
            lock.unlock();
            QByteArray bytes = make(index);
            if (index < 3) {
                char b[32];
                std::snprintf(b, 32, "E chunk %d made", int(index));
            }
            lock.lock();
            chunks[size_t(index)] = std::move(bytes);
            made[size_t(index)] = true;
            --making;
            lock.unlock();
            madeOne.notify_all();
            lock.lock();
        }
        // Nothing more is begun; the last thread out lets go of what the maker holds (the text
        // it encodes, say), here rather than wherever the chunks are dropped.
        Maker spent;
        if (making == 0)
            spent = std::exchange(make, Maker());
        lock.unlock();
    }
};

ChunkedBytes::ChunkedBytes(qsizetype count, Maker make, QThreadPool& pool, int threads)
    : m_state(std::make_shared<State>())
{
    m_state->make = std::move(make);
    m_state->chunks.resize(size_t(count));
    m_state->made.resize(size_t(count), false);
    const qsizetype workers = std::min<qsizetype>(std::max(threads, 1), count);
    for (qsizetype i = 0; i < workers; ++i)
        pool.start([state = m_state] { state->work(); });
}

ChunkedBytes::~ChunkedBytes()
{
    stop();
}

qsizetype ChunkedBytes::count() const
{
    return qsizetype(m_state->chunks.size());
}

std::optional<QByteArrayView> ChunkedBytes::chunk(qsizetype index) const
{
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.madeOne.wait(lock, [&] { return s.made[size_t(index)] || (s.stopped && index >= s.begun); });
    if (!s.made[size_t(index)])
        return std::nullopt;
    return QByteArrayView(s.chunks[size_t(index)]);
}

std::optional<QByteArrayView> ChunkedBytes::chunkIfMade(qsizetype index) const
{
    State& s = *m_state;
    const std::lock_guard lock(s.mutex);
    if (!s.made[size_t(index)])
        return std::nullopt;
    return QByteArrayView(s.chunks[size_t(index)]);
}

void ChunkedBytes::stop()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
    }
    m_state->madeOne.notify_all();
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bytes made in numbered chunks on threads of a pool and read in order on another thread as
// each one is ready: a file can be written while its later chunks are still being made. Every
// chunk is kept, so the bytes can be read again from the start as often as needed.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace platform {

class ChunkedBytes
{
public:
    // Makes chunk `index`. Called once for each chunk, from the pool's threads, several at a
    // time; it is let go of as soon as the last chunk is made.
    using Maker = std::function<QByteArray(qsizetype index)>;

    // Starts making `count` chunks on up to `threads` threads of `pool`, which take them in
    // order: the first chunks are ready first.
    ChunkedBytes(qsizetype count, Maker make, QThreadPool& pool, int threads);
    ChunkedBytes(const ChunkedBytes&) = delete;
    ChunkedBytes& operator=(const ChunkedBytes&) = delete;
    // Stops, without waiting: a chunk being made is finished by its thread and dropped there.
    ~ChunkedBytes();

    qsizetype count() const;
    // Chunk `index`, waited for until it is made; it stays valid as long as this object. Nothing
    // when the making was stopped before that chunk was begun.
    std::optional<QByteArrayView> chunk(qsizetype index) const;
    // The same without waiting: nothing while the chunk is still to be made.
    std::optional<QByteArrayView> chunkIfMade(qsizetype index) const;
    // No further chunk is begun.
    void stop();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/HostLists.h"

#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <numeric>
#include <vector>

namespace hostlists {

namespace {

// Far more than any address book or topic list; a larger file is read this far only.
constexpr qint64 kMaxListFile = 32 * 1024 * 1024;

// What tells a file rewritten since it was read.
struct Stamp
{
    bool exists = false;
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;

    static Stamp of(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        return {true, info.size(), info.lastModified().toMSecsSinceEpoch(),
                info.metadataChangeTime().toMSecsSinceEpoch()};
    }
    bool operator==(const Stamp&) const = default;
};

struct Entry
{
    Stamp stamp;
    Sorted sorted;
};

QMutex& guard()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> map;
    return map;
}

// Counts invalidations, so that a read begun before one is not kept after it.
int& era()
{
    static int value = 0;
    return value;
}

// The lines of an 8-bit text file, CR LF or LF ending each; a last line without a break counts.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    lines.reserve(text.count(u'\n') + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        const qsizetype length =
            (end > start && text[end - 1] == u'\r') ? end - 1 - start : end - start;
        lines << text.mid(start, length);
        start = next;
    }
    return lines;
}

} // namespace

void sortIgnoringCase(QStringList& lines)
{
    // Each line folded once, not at every comparison. The codec's text is all in the basic
    // plane, so comparing folded code units orders as a comparison without regard to case does.
    std::vector<QString> keys;
    keys.reserve(std::size_t(lines.size()));
    for (const QString& line : std::as_const(lines))
        keys.push_back(line.toCaseFolded());
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    QStringList out;
    out.reserve(lines.size());
    for (const qsizetype i : order)
        out.push_back(std::move(lines[i]));
    lines = std::move(out);
}

std::optional<Sorted> cached(const QString& path)
{
    const Stamp now = Stamp::of(path);
    if (!now.exists)
        return Sorted{Status::Missing, std::make_shared<const QStringList>()};
    const QMutexLocker lock(&guard());
    const auto it = entries().constFind(path);
    if (it == entries().constEnd() || !(it->stamp == now))
        return std::nullopt;
    return it->sorted;
}

Sorted load(const QString& path)
{
    int startedIn = 0;
    {
        const QMutexLocker lock(&guard());
        startedIn = era();
    }
    // Taken before reading: a change while the file is read shows as a new stamp next time.
    const Stamp stamp = Stamp::of(path);
    const platform::FileRead read = platform::readWhole(path, kMaxListFile);
    if (read.error) {
        const Status status = read.error->notFound() ? Status::Missing : Status::Failed;
        return {status, std::make_shared<const QStringList>()};
    }
    QStringList lines = splitLines(platform::ansi::decode(read.bytes));
    sortIgnoringCase(lines);
    Sorted result{Status::Read, std::make_shared<const QStringList>(std::move(lines))};
    const QMutexLocker lock(&guard());
    if (era() == startedIn)
        entries().insert(path, {stamp, result});
    return result;
}

Sorted sorted(const QString& path)
{
    if (std::optional<Sorted> known = cached(path))
        return *std::move(known);
    return load(path);
}

QString addressBook(const QString& hostFolder)
{
    return platform::joinPath(hostFolder, QStringLiteral("Address.txt"));
}

void invalidate()
{
    const QMutexLocker lock(&guard());
    entries().clear();
    ++era();
}

void reloadFrom(const QString& hostFolder)
{
    invalidate();
    if (hostFolder.isEmpty())
        return;
    const QString path = addressBook(hostFolder);
    QThread* reader = QThread::create([path] { load(path); });
    QObject::connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start(QThread::LowPriority);
}

} // namespace hostlists

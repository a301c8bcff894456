// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The host's address book and bulletin topics, read and sorted once and kept while the file
// stays as it was: opening the header dialog again costs no more than filling its list.
// Safe from any thread.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace hostlists {

enum class Status { Read, Missing, Failed };

struct Sorted
{
    Status status = Status::Failed;
    // The lines, sorted without regard to case; empty unless read.
    std::shared_ptr<const QStringList> lines;
};

// The file's sorted lines when they are known for the file as it stands (same size, same
// times); nullopt when it has to be read. A missing file is known at once.
std::optional<Sorted> cached(const QString& path);

// Reads and sorts the file and keeps the result for the next time.
Sorted load(const QString& path);

// What cached() knows, or else load().
Sorted sorted(const QString& path);

// Where the address book of a host folder lies.
QString addressBook(const QString& hostFolder);

// Forgets every list read: the host folder changed, or its files may have.
void invalidate();

// Forgets every list and reads the address book of `hostFolder` on a worker thread, so that
// the next opening of the header dialog finds it ready.
void reloadFrom(const QString& hostFolder);

// Sorted the way the list boxes of the system the host comes from sort: ignoring case; equal
// lines keep their order.
void sortIgnoringCase(QStringList& lines);

} // namespace hostlists

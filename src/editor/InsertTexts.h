// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ready-made texts of the Options menu and the line handling of the two set-up files
// the inserts read (the signature and the HTML tag list).

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace inserttexts {

// "Message timed: " + "dddd, MMM d yyyy" + two spaces + "HH:mm:ss" + CR LF, names and the
// time separator from `locale`.
QString timeStamp(const QDateTime& when, const QLocale& locale);
// The separator between hours and minutes in the locale's own time format (":" in most).
QString timeSeparator(const QLocale& locale);

QString emailLink(const QString& address);
QString homepageLink(const QString& url);

// The lines of a text file: CR LF, a lone CR or a lone LF ends a line; a last line without
// a break counts, a final break does not start another line; empty lines are kept.
QStringList splitLines(const QString& text);

// The tag list's order: alphabetical without regard to case; equal entries keep the order
// they came in, duplicates and empty entries included.
QStringList sortedTags(QStringList lines);

} // namespace inserttexts

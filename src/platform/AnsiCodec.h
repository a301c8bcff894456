// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one codec for every 8-bit text file the program reads or writes: the system's ANSI code
// page on Windows, Windows-1252 everywhere else.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace platform::ansi {

// Every byte decodes to one character; nothing is dropped.
QString decode(const QByteArray& bytes);

// For HTML text: a character the code page cannot hold becomes a numeric character reference
// of its code point ("&#9786;"); a surrogate pair is one code point.
QByteArray encodeHtml(const QString& text);

// encodeHtml for text whose line breaks are '\n', U+2028 or U+2029, as a text document gives
// out its raw text: each break becomes CR LF in the same pass, so the text is read once and
// the bytes are written once.
QByteArray encodeHtmlCrLf(QStringView text);

// The text cut into pieces of `units` UTF-16 units (one fewer where a surrogate pair would be
// cut; `units` is at least 2): the pieces, encoded one by one with encodeHtml or
// encodeHtmlCrLf, give together what the whole text gives.
QList<QStringView> pieces(QStringView text, qsizetype units);

// For plain text (header lines, settings): a character the code page cannot hold becomes '?'.
QByteArray encodePlain(const QString& text);

} // namespace platform::ansi

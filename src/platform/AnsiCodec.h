#pragma once
// The one codec for every 8-bit text file the program reads or writes: the system's ANSI code
// page on Windows, Windows-1252 everywhere else.

#include <QByteArray>
#include <QString>

namespace platform::ansi {

// Every byte decodes to one character; nothing is dropped.
QString decode(const QByteArray& bytes);

// For HTML text: a character the code page cannot hold becomes a numeric character reference
// of its code point ("&#9786;"); a surrogate pair is one code point.
QByteArray encodeHtml(const QString& text);

// For plain text (header lines, settings): a character the code page cannot hold becomes '?'.
QByteArray encodePlain(const QString& text);

} // namespace platform::ansi

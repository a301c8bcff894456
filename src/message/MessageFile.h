// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The queued message file and the header template, built from plain values (no widgets), so
// that every byte of them can be checked on its own.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

class QThreadPool;

namespace platform {
class ChunkedBytes;
}

namespace MessageFile {

// Every occurrence of `find` (case-sensitive), left to right, replaced by `repl`; text brought
// in by `repl` is never searched again. An empty `find` leaves the text as it is.
QString replaceAll(const QString& text, const QString& find, const QString& repl);

// The message number for a random r in [0, 1): 1 to 9999999.
int numberFromRandom(double r);
// Its decimal digits, with one "9" appended when they are fewer than seven.
QString numberText(int number);

// The text as one line: each run of line breaks and other control characters becomes one
// space, so that no header field can start a line of its own in the host's header.
QString oneLine(const QString& text);

// The header as the header dialog holds it.
struct Header
{
    QString type; // "P" or "B"
    QString to;   // the topic followed by the callsign; one of the two is empty
    QString at;   // hierarchical address
    QString title;
};

// The template with "<to>", "<type>", "<from>" and "<subject>" filled in, in this order, each
// on the result of the one before. "<to>" gets the addressee in upper case.
QString fillTemplate(const QString& templateText, const Header& header, const QString& from);

// The queued file in pieces, split around the message number in its fifth line: a number drawn
// anew (its name was taken) costs no rebuilding, and the body is never copied into one piece
// with the rest.
struct Queued
{
    QByteArray head; // lines 1 to 4 and the "G" of line 5
    QByteArray page; // the end of line 5, line 6 and the HTML lines up to "<BODY>"
    QByteArray html; // the filled template
    QByteArray body;
    // The file's pieces in order, for the given number text; they view this object and the
    // number, which must outlive them (a temporary is refused).
    QList<QByteArrayView> parts(const QByteArray& number) const;
    QList<QByteArrayView> parts(QByteArray&& number) const = delete;
    // The pieces that come before the body, and the one after it.
    QList<QByteArrayView> beforeBody(const QByteArray& number) const;
    QList<QByteArrayView> beforeBody(QByteArray&& number) const = delete;
    static QByteArrayView afterBody();
};

// The host's header lines, then the HTML page: the filled template directly followed by the
// body. CR LF ends every line the file adds. Every header field is taken as one line, so the
// host always finds its four header lines. Characters the code page can't hold become "?" in
// the host's lines and character references in the HTML.
Queued queuedFile(const Header& header, const QString& from, const QString& filledTemplate,
                  const QString& body);
// The same file without its body, for a body encoded apart.
Queued queuedFrame(const Header& header, const QString& from, const QString& filledTemplate);

// The body as the editor holds it (QTextDocument::toRawText: line breaks '\n', U+2028 or
// U+2029), converted to the code page and CR LF in one pass, piece by piece on up to `threads`
// threads of `pool`, so that writing can begin with the first pieces. Its chunks, in order, are
// byte for byte the body queuedFile gives for the CR LF text.
std::unique_ptr<platform::ChunkedBytes> encodeEditorBody(const QString& editorText,
                                                         QThreadPool& pool, int threads);

// The queued file's name for a number text: "G429.txt".
QString queuedName(const QString& numberText);

} // namespace MessageFile

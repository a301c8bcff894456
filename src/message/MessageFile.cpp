// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/MessageFile.h"

#include "platform/AnsiCodec.h"
#include "platform/ChunkedBytes.h"

#include <QStringMatcher>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MessageFile {

QString replaceAll(const QString& text, const QString& find, const QString& repl)
{
    // An empty search text would also make the search step below zero, so the loop would never
    // move on.
    if (find.isEmpty())
        return text;
    // Find every occurrence first, left to right, each search starting after the last one:
    // what a replacement brings in is never searched. Then the result is written once, at
    // its final size.
    const QStringMatcher matcher(find, Qt::CaseSensitive);
    std::vector<qsizetype> found;
    for (qsizetype at = matcher.indexIn(text, 0); at >= 0;
         at = matcher.indexIn(text, at + find.size()))
        found.push_back(at);
    if (found.empty())
        return text;

    // Must match exactly what the copies below write, since the buffer starts uninitialized and
    // nothing checks its end: "a<to>b" with "XY" for "<to>" gives 6 + 1 * (2 - 4) = 4.
    const qsizetype size = text.size() + qsizetype(found.size()) * (repl.size() - find.size());
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* in = text.constData();
    qsizetype from = 0;
    for (const qsizetype at : found) {
        out = std::copy(in + from, in + at, out);
        out = std::copy(repl.constData(), repl.constData() + repl.size(), out);
        from = at + find.size();
    }
    std::copy(in + from, in + text.size(), out);
    return result;
}

// Maps 0 to 1 and 0.5 to 5000000; 1.0 would reach 10000000 and is held at 9999999, so the number
// has at most seven digits.
int numberFromRandom(double r)
{
    if (!(r >= 0.0)) // NaN and negatives
        r = 0.0;
    const int n = int(std::floor(9999999.0 * r)) + 1;
    return n > 9999999 ? 9999999 : n;
}

// A shorter number gets a single 9, not padding up to seven digits: 42 becomes "429". Two numbers
// can share a text (123456 and 1234569 both give "1234569"), so the caller still has to handle a
// name that is taken.
QString numberText(int number)
{
    QString text = QString::number(number);
    if (text.size() < 7)
        text.append(u'9');
    return text;
}

// A run of breaks becomes one space, so "a\r\nb" gives "a b"; tabs are control characters too and
// go the same way.
QString oneLine(const QString& text)
{
    const auto breaksLine = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    };
    if (std::none_of(text.cbegin(), text.cend(), breaksLine))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaksLine(text[i])) {
            line.append(text[i]);
            continue;
        }
        line.append(u' ');
        while (i + 1 < text.size() && breaksLine(text[i + 1]))
            ++i;
    }
    return line;
}

// Each pass searches the result of the one before, so a type holding "<from>" would have it filled
// in. The title goes in last and stays as typed.
QString fillTemplate(const QString& templateText, const Header& header, const QString& from)
{
    QString text = replaceAll(templateText, QStringLiteral("<to>"), header.to.toUpper());
    text = replaceAll(text, QStringLiteral("<type>"), header.type);
    text = replaceAll(text, QStringLiteral("<from>"), from);
    return replaceAll(text, QStringLiteral("<subject>"), header.title);
}

namespace {
const char kEnd[] = "\r\n</BODY>\r\n</HTML>\r\n";
}

// The list only views this object and the number, so both must outlive it. The number stands apart
// from the encoded pieces, which lets a sender draw another without encoding the message again.
QList<QByteArrayView> Queued::parts(const QByteArray& number) const
{
    return {head, number, page, html, body, afterBody()};
}

QList<QByteArrayView> Queued::beforeBody(const QByteArray& number) const
{
    return {head, number, page, html};
}

QByteArrayView Queued::afterBody()
{
    // Leaves out the terminating NUL, which would otherwise end up in the file.
    return QByteArrayView(kEnd, sizeof kEnd - 1);
}

// The head is read by position: four lines, then the G that the number completes. A break inside a
// field would push the later ones down, hence oneLine(); an empty field still takes its line.
Queued queuedFrame(const Header& header, const QString& from, const QString& filledTemplate)
{
    using platform::ansi::encodeHtml;
    using platform::ansi::encodePlain;
    static const QByteArray crlf("\r\n");

    Queued q;
    q.head.append(encodePlain(oneLine(header.type))).append(crlf);
    q.head.append(encodePlain(oneLine(header.to))).append(crlf);
    q.head.append(encodePlain(oneLine(header.at))).append(crlf);
    q.head.append(encodePlain(oneLine(header.title))).append(":HTM").append(crlf);
    q.head.append('G');

    q.page.append(crlf);
    q.page.append(crlf);
    q.page.append("<HTML>").append(crlf);
    q.page.append("<TITLE> (Ornaquil) Message from ").append(encodeHtml(from)).append("</TITLE>");
    q.page.append(crlf);
    q.page.append("<BODY>").append(crlf);
    q.html = encodeHtml(filledTemplate);
    return q;
}

Queued queuedFile(const Header& header, const QString& from, const QString& filledTemplate,
                  const QString& body)
{
    Queued q = queuedFrame(header, from, filledTemplate);
    q.body = platform::ansi::encodeHtml(body);
    return q;
}

std::unique_ptr<platform::ChunkedBytes> encodeEditorBody(const QString& editorText,
                                                         QThreadPool& pool, int threads)
{
    // Small enough that the first piece is soon ready to be written, and that the threads
    // share a body of a few hundred kilobytes; large enough that handing each piece over costs
    // nothing next to encoding it.
    const qsizetype units = std::clamp<qsizetype>(editorText.size() / 16, 16 << 10, 256 << 10);
    QList<QStringView> pieces = platform::ansi::pieces(editorText, units);
    // Taken before the list is moved into the lambda, as the order in which the arguments are
    // evaluated is not fixed.
    const qsizetype count = pieces.size();
    // The pieces view the text; the maker keeps it.
    return std::make_unique<platform::ChunkedBytes>(
        count,
        [text = editorText, pieces = std::move(pieces)](qsizetype index) {
            return platform::ansi::encodeHtmlCrLf(pieces[index]);
        },
        pool, threads);
}

// Gives "G5000000.txt" for "5000000", the same G and digits as the head's fifth line.
QString queuedName(const QString& numberText)
{
    return u'G' + numberText + QStringLiteral(".txt");
}

} // namespace MessageFile

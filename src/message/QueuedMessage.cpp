// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/QueuedMessage.h"

#include "platform/AnsiCodec.h"

#include <QList>

namespace QueuedMessage {

namespace {

// Parses a queued file from its bytes. readHead() cuts the first five CR LF lines with lines() and
// accepts them only when they have the host's shape; read() builds on it, checks the fixed HTML
// lines and the ending, and strips the filled template to get the body. Whatever doesn't fit gives
// nothing.
const QByteArrayView kCrlf("\r\n");
const QByteArrayView kHtm(":HTM");
const QByteArrayView kEnd("\r\n</BODY>\r\n</HTML>\r\n");

// The first `count` CR LF lines of `bytes`, and where the rest starts; nothing when there are
// fewer complete lines.
std::optional<QList<QByteArrayView>> lines(QByteArrayView bytes, int count, qsizetype* rest)
{
    // The pieces are views into `bytes`, which must outlive them.
    QList<QByteArrayView> out;
    qsizetype from = 0;
    while (out.size() < count) {
        const qsizetype end = bytes.indexOf(kCrlf, from);
        if (end < 0)
            return std::nullopt;
        out.append(bytes.sliced(from, end - from));
        from = end + 2;
    }
    if (rest)
        *rest = from;
    return out;
}

bool printable(QByteArrayView line)
{
    // Without the cast, letters above 0x7F would be negative where char is signed, and would be
    // refused as control characters.
    for (const char c : line)
        if (uchar(c) < 0x20)
            return false;
    return true;
}

} // namespace

std::optional<Head> readHead(QByteArrayView start)
{
    // first() must not ask for more than there is. Five lines that don't end within kHeadBytes
    // count as no head.
    const auto l = lines(start.first(qMin(start.size(), kHeadBytes)), 5, nullptr);
    if (!l)
        return std::nullopt;
    for (const auto& line : *l)
        if (!printable(line))
            return std::nullopt;
    const QByteArrayView title = (*l)[3];
    const QByteArrayView number = (*l)[4];
    if (!title.endsWith(kHtm) || !number.startsWith('G'))
        return std::nullopt;
    using platform::ansi::decode;
    Head h;
    h.header.type = decode((*l)[0].toByteArray());
    h.header.to = decode((*l)[1].toByteArray());
    h.header.at = decode((*l)[2].toByteArray());
    // "HELLO:HTM" gives the title "HELLO".
    h.header.title = decode(title.chopped(kHtm.size()).toByteArray());
    h.number = decode(number.sliced(1).toByteArray());
    return h;
}

std::optional<Message> read(const QByteArray& file, const QString& templateText,
                            const QString& from)
{
    const auto head = readHead(file);
    if (!head)
        return std::nullopt;
    qsizetype pageStart = 0;
    const auto l = lines(file, 9, &pageStart);
    if (!l || !(*l)[5].isEmpty() || (*l)[6] != QByteArrayView("<HTML>") ||
        !(*l)[7].startsWith(QByteArrayView("<TITLE> (Ornaquil) Message from ")) ||
        (*l)[8] != QByteArrayView("<BODY>"))
        return std::nullopt;
    const QByteArrayView rest = QByteArrayView(file).sliced(pageStart);
    if (!rest.endsWith(kEnd))
        return std::nullopt;
    QByteArrayView page = rest.chopped(kEnd.size());

    Message m;
    m.header = head->header;
    // Encoded the same way as the page, because the comparison below is made on bytes of the code
    // page.
    const QByteArray filled =
        platform::ansi::encodeHtml(MessageFile::fillTemplate(templateText, m.header, from));
    if (page.startsWith(filled))
        page = page.sliced(filled.size());
    m.body = platform::ansi::decode(page.toByteArray());
    return m;
}

} // namespace QueuedMessage

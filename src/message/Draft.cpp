// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/Draft.h"

#include <QList>
#include <QUrl>

namespace Draft {

namespace {

const QByteArray kMagic("ORNAQUIL DRAFT 1");
const QByteArray kBodyMark("BODY ");

// Header values are percent-encoded, so no character of theirs can break a line.
QByteArray field(const char* key, const QString& value)
{
    // Encoding also covers '%' and the newline, so parse() gets back exactly the value that was
    // put in.
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value) + '\n';
}

} // namespace

QByteArray serialize(const Content& d)
{
    // The length written below counts UTF-8 bytes, not characters: "é" counts as 2. parse()
    // compares it with bytes too.
    const QByteArray body = d.body.toUtf8();
    QByteArray out = kMagic + '\n';
    out += field("WRITTEN", d.written.toUTC().toString(Qt::ISODateWithMs));
    out += field("TYPE", d.type);
    out += field("TOPIC", d.topic);
    out += field("CALL", d.call);
    out += field("NAME", d.name);
    out += field("AT", d.at);
    out += field("TITLE", d.title);
    // The body's length is written before it: a file cut short is known as such.
    out += kBodyMark + QByteArray::number(body.size()) + '\n';
    out += body;
    return out;
}

// Header lines may come in any order; a missing one leaves its field as Content sets it, and of a
// repeated one the last counts. The loop ends only at the body line or at a malformed line, so a
// file without a body line gives nothing.
std::optional<Content> parse(const QByteArray& bytes)
{
    if (!bytes.startsWith(QByteArray(kMagic + '\n')))
        return std::nullopt;
    Content d;
    qsizetype from = kMagic.size() + 1;
    while (true) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = bytes.mid(from, end - from);
        from = end + 1;
        // Tested before the search for '=', which the body line doesn't contain. The body itself
        // is never split into lines, so it may hold newlines or text that looks like a header.
        if (line.startsWith(kBodyMark)) {
            bool ok = false;
            const qsizetype size = line.mid(kBodyMark.size()).toLongLong(&ok);
            // The rest of the file must match the length exactly: after "BODY 5", both 4 and 6
            // bytes are refused.
            if (!ok || size < 0 || bytes.size() - from != size)
                return std::nullopt;
            d.body = QString::fromUtf8(bytes.constData() + from, size);
            return d;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            return std::nullopt;
        const QByteArray key = line.left(eq);
        const QString value = QUrl::fromPercentEncoding(line.mid(eq + 1));
        if (key == "WRITTEN")
            d.written = QDateTime::fromString(value, Qt::ISODateWithMs);
        else if (key == "TYPE")
            d.type = value;
        else if (key == "TOPIC")
            d.topic = value;
        else if (key == "CALL")
            d.call = value;
        else if (key == "NAME")
            d.name = value;
        else if (key == "AT")
            d.at = value;
        else if (key == "TITLE")
            d.title = value;
        // Keys of a later version are passed over.
    }
}

QString firstLine(const Content& d, int maxChars)
{
    // The pieces are views into d.body, so the chosen line is copied with toString() before it is
    // returned.
    const QList<QStringView> lines = QStringView(d.body).split(u'\n');
    for (QStringView line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The ellipsis comes on top of the limit: with maxChars 10, a line of 12 gives 11
        // characters.
        if (line.size() > maxChars)
            return line.left(maxChars).toString() + QStringLiteral("…");
        return line.toString();
    }
    // A body that is empty or all blank falls back to the title, which is neither trimmed nor
    // shortened.
    return d.title;
}

// Uses local time, unlike the UTC of the stored field, and puts no colons in the time, since
// Windows doesn't allow them in file names.
QString keptName(const QDateTime& written)
{
    return QStringLiteral("Draft ") +
           written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmmss")) +
           QStringLiteral(".txt");
}

// Text for reading, not for loading: it lacks the opening line parse() asks for. The header lines
// end in CR LF, while the body keeps the line breaks it has.
QString keptText(const Content& d)
{
    const QString to = d.topic + d.call;
    return QStringLiteral("Type: ") + d.type + QStringLiteral("\r\nTo: ") + to +
           QStringLiteral("\r\nAt: ") + d.at + QStringLiteral("\r\nTitle: ") + d.title +
           QStringLiteral("\r\n\r\n") + d.body;
}

} // namespace Draft

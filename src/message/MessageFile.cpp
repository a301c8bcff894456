#include "message/MessageFile.h"

#include "platform/AnsiCodec.h"

#include <QStringMatcher>

#include <cmath>

namespace MessageFile {

QString replaceAll(const QString& text, const QString& find, const QString& repl)
{
    if (find.isEmpty())
        return text;
    const QStringMatcher matcher(find, Qt::CaseSensitive);
    qsizetype at = matcher.indexIn(text, 0);
    if (at < 0)
        return text;

    // One pass over the text: the result is built as we go, never searched or shifted.
    QString result;
    const qsizetype delta = repl.size() - find.size();
    result.reserve(text.size() + (delta > 0 ? delta * 16 : 0));
    const QStringView source(text);
    qsizetype from = 0;
    while (at >= 0) {
        result.append(source.sliced(from, at - from));
        result.append(repl);
        from = at + find.size();
        at = matcher.indexIn(text, from);
    }
    result.append(source.sliced(from));
    return result;
}

int numberFromRandom(double r)
{
    if (!(r >= 0.0)) // NaN and negatives
        r = 0.0;
    const int n = int(std::floor(9999999.0 * r)) + 1;
    return n > 9999999 ? 9999999 : n;
}

QString numberText(int number)
{
    QString text = QString::number(number);
    if (text.size() < 7)
        text.append(u'9');
    return text;
}

QString fillTemplate(const QString& templateText, const Header& header, const QString& from)
{
    QString text = replaceAll(templateText, QStringLiteral("<to>"), header.to.toUpper());
    text = replaceAll(text, QStringLiteral("<type>"), header.type);
    text = replaceAll(text, QStringLiteral("<from>"), from);
    return replaceAll(text, QStringLiteral("<subject>"), header.title);
}

QByteArray Queued::bytes(const QString& numberText) const
{
    const QByteArray number = numberText.toLatin1();
    QByteArray out;
    out.reserve(head.size() + number.size() + tail.size());
    out.append(head);
    out.append(number);
    out.append(tail);
    return out;
}

Queued queuedFile(const Header& header, const QString& from, const QString& filledTemplate,
                  const QString& body)
{
    using platform::ansi::encodeHtml;
    using platform::ansi::encodePlain;
    static const QByteArray crlf("\r\n");

    Queued q;
    q.head.append(encodePlain(header.type)).append(crlf);
    q.head.append(encodePlain(header.to)).append(crlf);
    q.head.append(encodePlain(header.at)).append(crlf);
    q.head.append(encodePlain(header.title)).append(":HTM").append(crlf);
    q.head.append('G');

    const QByteArray html = encodeHtml(filledTemplate);
    const QByteArray text = encodeHtml(body);
    q.tail.reserve(html.size() + text.size() + 128);
    q.tail.append(crlf);
    q.tail.append(crlf);
    q.tail.append("<HTML>").append(crlf);
    q.tail.append("<TITLE> (Ornaquil) Message from ").append(encodeHtml(from)).append("</TITLE>");
    q.tail.append(crlf);
    q.tail.append("<BODY>").append(crlf);
    q.tail.append(html);
    q.tail.append(text);
    q.tail.append(crlf).append("</BODY>").append(crlf).append("</HTML>").append(crlf);
    return q;
}

QString queuedName(const QString& numberText)
{
    return u'G' + numberText + QStringLiteral(".txt");
}

} // namespace MessageFile

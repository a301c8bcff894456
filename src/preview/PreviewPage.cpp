// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/PreviewPage.h"

#include "platform/AnsiCodec.h"

namespace PreviewPage {

namespace {

// Both public functions encode the template and the body to bytes first, then pass them to one
// routine that joins them inside a fixed HTML frame. Only the sender's name is still encoded
// there, for the title.
QByteArray assemble(const QString& from, const QByteArray& html, const QByteArray& text)
{
    using platform::ansi::encodeHtml;
    QByteArray out;
    // The fixed markup takes 77 bytes, so 128 leaves 51 for the encoded name; a longer one only
    // makes the array grow.
    out.reserve(html.size() + text.size() + 128);
    out.append("<HTML>\r\n");
    out.append("<TITLE>(Ornaquil) Message from ").append(encodeHtml(from)).append("</TITLE>\r\n");
    out.append("<BODY>\r\n");
    out.append(html);
    out.append(text);
    out.append("\r\n</BODY>\r\n</HTML>\r\n");
    return out;
}

} // namespace

QByteArray page(const QString& from, const QString& filledTemplate, const QString& body)
{
    using platform::ansi::encodeHtml;
    return assemble(from, encodeHtml(filledTemplate), encodeHtml(body));
}

QByteArray pageOfRawText(const QString& from, const QString& filledTemplate, const QString& rawBody)
{
    using platform::ansi::encodeHtml;
    return assemble(from, encodeHtml(filledTemplate), platform::ansi::encodeHtmlCrLf(rawBody));
}

} // namespace PreviewPage

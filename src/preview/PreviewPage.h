// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview page, built from plain values (no widgets).

#include <QByteArray>
#include <QString>

namespace PreviewPage {

// A minimal page around the filled header template and the editor text, which stand as they
// are; CR LF ends every line the page adds. Characters the code page can't hold become
// character references.
QByteArray page(const QString& from, const QString& filledTemplate, const QString& body);
// The same page for a body whose line breaks are '\n', U+2028 or U+2029, as the editor keeps
// it: they become CR LF as the body is encoded.
QByteArray pageOfRawText(const QString& from, const QString& filledTemplate,
                         const QString& rawBody);

} // namespace PreviewPage

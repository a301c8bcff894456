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

} // namespace PreviewPage

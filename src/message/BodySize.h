// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size in bytes of the editor's text as a queued file holds it (CR LF line breaks, 8-bit
// code page, references for what it lacks), kept up to date without reading the whole document
// again after each key: every line remembers its own size, and a change forgets only the
// sizes of the lines it touched.

#include <QObject>
#include <QtGlobal>

class QTextDocument;

class BodySize : public QObject
{
    Q_OBJECT
public:
    explicit BodySize(QTextDocument* document, QObject* parent = nullptr);

    // Counts the lines changed since the last call; the others cost a look each.
    qint64 bytes();

private:
    void onContentsChange(int position, int removed, int added);

    QTextDocument* m_document;
};

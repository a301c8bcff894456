// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/BodySize.h"

#include "platform/AnsiCodec.h"

#include <QTextBlock>
#include <QTextDocument>

#include <limits>

namespace {

// A line's user state holds its size; -1 (a new line's state) means "count again".
constexpr int kUnknown = -1;

qint64 lineBytes(const QString& line)
{
    // A soft line break inside the line (Shift+Enter) is written as CR LF as well.
    qint64 soft = line.count(QChar::LineSeparator);
    QString text = line;
    if (soft > 0)
        text.remove(QChar::LineSeparator);
    return platform::ansi::encodeHtml(text).size() + 2 * soft;
}

} // namespace

BodySize::BodySize(QTextDocument* document, QObject* parent) : QObject(parent), m_document(document)
{
    connect(m_document, &QTextDocument::contentsChange, this, &BodySize::onContentsChange);
}

void BodySize::onContentsChange(int position, int /*removed*/, int added)
{
    // Every line whose text changed now holds part of [position, position + added].
    QTextBlock block = m_document->findBlock(position);
    const QTextBlock last = m_document->findBlock(position + added);
    while (block.isValid()) {
        block.setUserState(kUnknown);
        if (block == last)
            break;
        block = block.next();
    }
}

qint64 BodySize::bytes()
{
    qint64 total = 0;
    int lines = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        int size = block.userState();
        if (size < 0) {
            const qint64 counted = lineBytes(block.text());
            // A line too long for the state is counted again every time.
            if (counted < qint64(std::numeric_limits<int>::max()))
                block.setUserState(int(counted));
            total += counted;
        } else {
            total += size;
        }
        ++lines;
    }
    return total + 2 * qint64(qMax(lines - 1, 0));
}

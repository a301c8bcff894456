// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/PageDocument.h"

#include "preview/LivePage.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextOption>
#include <QThread>
#include <QUrl>

#include <vector>

PageDocument::PageDocument(QImage placeholder)
    : m_placeholder(std::move(placeholder)), m_parsedOn(QThread::currentThreadId())
{
}

void PageDocument::adopt()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    for (QObject* child : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(child, QEvent::MetaCall);
}

QVariant PageDocument::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return {};
    if (!m_loader || QThread::currentThread() != thread())
        return m_placeholder;
    const QImage image = m_loader(name);
    return image.isNull() ? m_placeholder : image;
}

namespace {

std::size_t formatKey(const QTextFormat& format)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << format;
    return qHash(bytes);
}

template <class FormatKey> std::size_t keyOf(const QTextBlock& block, FormatKey formatKeyAt)
{
    std::size_t key = qHash(block.text());
    key = qHashMulti(key, formatKeyAt(block.blockFormatIndex()), block.textList() != nullptr);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        key = qHashMulti(key, formatKeyAt(fragment.charFormatIndex()), fragment.length());
    }
    return key;
}

} // namespace

void PageDocument::measureParagraphs()
{
    // Each format once, by its place in this document.
    const QList<QTextFormat> formats = allFormats();
    std::vector<std::size_t> formatKeys(std::size_t(formats.size()));
    for (qsizetype i = 0; i < formats.size(); ++i)
        formatKeys[std::size_t(i)] = formatKey(formats[i]);
    const auto keyAt = [&formatKeys](int index) {
        return index >= 0 && std::size_t(index) < formatKeys.size() ? formatKeys[std::size_t(index)]
                                                                    : std::size_t(0);
    };
    auto measured = std::make_shared<Paragraphs>();
    measured->keys.reserve(std::size_t(blockCount()));
    measured->plain.reserve(std::size_t(blockCount()));
    QTextCursor cursor(this);
    for (QTextBlock b = begin(); b.isValid(); b = b.next()) {
        measured->keys.push_back(keyOf(b, keyAt));
        cursor.setPosition(b.position());
        measured->plain.push_back(!b.textList() && cursor.currentFrame() == rootFrame());
    }
    m_paragraphs = std::move(measured);
}

std::size_t PageDocument::paragraphKey(const QTextBlock& block) const
{
    const QList<QTextFormat> formats = allFormats();
    return keyOf(block, [&formats](int index) {
        return index >= 0 && index < formats.size() ? formatKey(formats[index]) : std::size_t(0);
    });
}

namespace LivePage {

namespace {

// A paragraph longer than this is cut at a space (where there is none, anywhere) into
// paragraphs of at most this many characters: a paragraph is laid out whole, and one of
// megabytes would keep the window waiting for a second.
constexpr qsizetype kLongParagraph = 16384;

// Each line break inside a paragraph becomes a paragraph break: the first part keeps the
// space above and the indent, the last the space below, the parts between neither. List items
// keep their breaks (a new paragraph there would be a new item).
void splitLines(QTextDocument& doc)
{
    struct Break
    {
        int at;
        bool replaces; // the character there (a line break or a space) gives way to the break
    };
    std::vector<Break> breaks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            continue;
        const QString text = b.text();
        qsizetype start = 0; // where the current part began
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QChar::LineSeparator) {
                breaks.push_back({b.position() + int(i), true});
                start = i + 1;
            } else if (i - start >= kLongParagraph) {
                // The last space of the part, or right here.
                qsizetype cut = text.lastIndexOf(u' ', i);
                const bool atSpace = cut > start;
                if (!atSpace)
                    cut = i;
                breaks.push_back({b.position() + int(cut), atSpace});
                start = atSpace ? cut + 1 : cut;
                i = start - 1;
            }
        }
    }
    if (breaks.empty())
        return;
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    // From the end, so that the positions before stay where they are.
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
        // Just after the break: its own format is the one the line after it starts in.
        cursor.setPosition(it->replaces ? it->at + 1 : it->at);
        QTextBlockFormat first = cursor.blockFormat();
        QTextBlockFormat rest = first;
        first.setBottomMargin(0);
        rest.setTopMargin(0);
        rest.setTextIndent(0);
        const QTextCharFormat chars = cursor.charFormat();
        if (it->replaces)
            cursor.deletePreviousChar();
        cursor.setBlockFormat(first);
        cursor.insertBlock(rest, chars);
    }
    cursor.endEditBlock();
}

} // namespace

std::unique_ptr<PageDocument> parse(const Source& source, const QImage& placeholder)
{
    auto doc = std::make_unique<PageDocument>(placeholder);
    doc->setUndoRedoEnabled(false);
    // Qt keeps font engines per thread; the face is rebuilt here from its description rather
    // than shared with the window's thread, and nothing is measured until the page is laid out.
    QFont face;
    face.fromString(source.font);
    doc->setDefaultFont(face);
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setDefaultStyleSheet(source.styleSheet);
    // Without a page size nothing is laid out here.
    doc->setHtml(html(source.filledTemplate, source.body));
    splitLines(*doc);
    // The layout object comes into being here too (it walks the whole page once). With a null
    // page size it stops there: it neither measures nor starts its timers, which would belong
    // to this thread and fail once the window's thread owns the page.
    doc->setPageSize(QSizeF(0, 0));
    doc->documentLayout();
    doc->measureParagraphs();
    return doc;
}

} // namespace LivePage

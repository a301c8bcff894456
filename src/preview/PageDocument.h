// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The live preview's page as a document, parsed on any thread and laid out on the thread that
// draws it (a layout keeps that thread's font engines, so it can't be drawn anywhere else).

#include <QImage>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

class PageDocument : public QTextDocument
{
    Q_OBJECT
public:
    // A picture by the page's name for it; a null image when it can't be shown.
    using PictureLoader = std::function<QImage(const QUrl& name)>;

    explicit PageDocument(QImage placeholder);

    // Set on the thread that lays the page out, once it has been handed there.
    void setPictureLoader(PictureLoader loader) { m_loader = std::move(loader); }
    // On the thread the page has been handed to (moveToThread), before anything else: the
    // layout's timers came along and are taken up here now. Qt does that by a queued call of
    // its own, which is lost, with what it holds, when the page goes before that call runs.
    void adopt();
    // The thread the page was parsed on.
    Qt::HANDLE parsedOn() const { return m_parsedOn; }

    // What each paragraph holds (text and formats) as one number, and whether it stands in the
    // page itself (not in a table, frame or list). Two pages' paragraphs with the same key read
    // and look the same.
    struct Paragraphs
    {
        std::vector<std::size_t> keys;
        std::vector<bool> plain;
    };
    const std::shared_ptr<const Paragraphs>& paragraphs() const { return m_paragraphs; }
    // Made anew on any thread the document is on; kept until made again.
    void measureParagraphs();
    // The key of one paragraph, made without what measureParagraphs() keeps.
    std::size_t paragraphKey(const QTextBlock& block) const;
    void setParagraphs(std::shared_ptr<const Paragraphs> paragraphs)
    {
        m_paragraphs = std::move(paragraphs);
    }

protected:
    // Pictures come from the loader alone, on the document's own thread; whatever it can't show
    // is the placeholder. Left alone, the document would read a named file itself, unbounded.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    PictureLoader m_loader;
    QImage m_placeholder;
    Qt::HANDLE m_parsedOn;
    std::shared_ptr<const Paragraphs> m_paragraphs;
};

namespace LivePage {

struct Source
{
    QString filledTemplate;
    QString body;
    QString font;       // QFont::toString() of the view's face
    QString styleSheet; // the page's default style sheet
};

// The page of `html(filledTemplate, body)`, parsed, not laid out. Lines broken inside a
// paragraph become paragraphs of their own that look the same, so that a long message can be
// laid out a few lines at a time. Safe on a worker thread: the document is created there and
// touches nothing shared.
std::unique_ptr<PageDocument> parse(const Source& source, const QImage& placeholder);

} // namespace LivePage

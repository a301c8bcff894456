// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/SpellMarker.h"

#include "editor/SpellWords.h"
#include "editor/Speller.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// What a paragraph was checked as: its text's revision, the dictionary's generation, and
// whether it ends inside a tag (which the next paragraph begins in).
class Checked : public QTextBlockUserData
{
public:
    int revision = -1;
    int generation = 0;
    // Kept so that a tag opened or closed in the paragraph before makes this result stale,
    // although this paragraph's own text and revision have not changed.
    bool startsInTag = false;
    bool endsInTag = false;
};

// Null for a paragraph not checked yet. The cast is unchecked, so no other kind of user data may
// be set on this document's blocks.
Checked* checkedOf(const QTextBlock& block)
{
    return static_cast<Checked*>(block.userData());
}

QTextCharFormat misspelt()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

SpellMarker::SpellMarker(QPlainTextEdit* editor) : QObject(editor), m_editor(editor)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &SpellMarker::checkShown);
    // Scrolled or resized: other paragraphs come into sight.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // A running pause is left alone, so steady scrolling still gets its check after pauseMs;
        // typing, by contrast, restarts the pause with each change.
        if (!m_pause.isActive())
            m_pause.start();
    });
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // Small repaints, such as a blinking caret, are ignored. A full repaint caused by new
        // marks may start one more check, which finds the paragraphs up to date and ends there.
        if ((dy != 0 || rect.height() >= m_editor->viewport()->height()) && !m_pause.isActive())
            m_pause.start();
    });
    attach(editor->document());
}

void SpellMarker::attach(QTextDocument* document)
{
    if (m_document == document)
        return;
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document)
        connect(document, &QTextDocument::contentsChange, this, &SpellMarker::contentsChanged);
}

// Null is allowed: the recheck then takes the marks off the paragraphs in sight.
void SpellMarker::setSpeller(const Speller* speller)
{
    m_speller = speller;
    recheck();
}

void SpellMarker::recheck()
{
    // Makes the stored results of all paragraphs stale at once without visiting them; those out of
    // sight are checked again when they are shown.
    ++m_generation;
    m_pause.start();
}

void SpellMarker::checkNow()
{
    // Drops a pending pause, which would only repeat the check made here.
    m_pause.stop();
    checkShown();
}

void SpellMarker::contentsChanged()
{
    // The typing path: no more than this.
    m_pause.start();
}

void SpellMarker::checkShown()
{
    // The editor may have been given another document since (a large text is emptied so).
    attach(m_editor->document());
    if (!m_document || !m_editor->isVisible())
        return;
    const QRect shown = m_editor->viewport()->rect();
    QTextBlock block = m_editor->cursorForPosition(shown.topLeft()).block();
    const QTextBlock last = m_editor->cursorForPosition(shown.bottomRight()).block();
    if (!block.isValid())
        return;
    // Runs from top to bottom because each paragraph starts from the tag state its predecessor has
    // just stored. Only paragraphs in sight are visited, which keeps the cost independent of the
    // text's length.
    for (;;) {
        checkBlock(block);
        if (block == last || !block.next().isValid())
            break;
        block = block.next();
    }
}

// Returns true only when the marks were set or cleared and a redraw was asked for, not whenever a
// check was made.
bool SpellMarker::checkBlock(const QTextBlock& block)
{
    const bool on = m_speller && m_speller->isLoaded();
    const QTextBlock previous = block.previous();
    const Checked* before = previous.isValid() ? checkedOf(previous) : nullptr;
    const bool startsInTag = before && before->endsInTag;
    Checked* checked = checkedOf(block);
    if (checked && checked->revision == block.revision() && checked->generation == m_generation &&
        checked->startsInTag == startsInTag)
        return false;
    if (!checked) {
        checked = new Checked;
        // The block takes ownership of the data, so it is not deleted here. The cast is needed
        // because setUserData is not const.
        const_cast<QTextBlock&>(block).setUserData(checked);
    }
    QList<QTextLayout::FormatRange> marks;
    bool inTag = startsInTag;
    const QString text = block.text();
    // Split even with no dictionary loaded, since inTag must still be carried to the end for the
    // next paragraph.
    const QList<spellwords::Word> words = spellwords::words(text, &inTag);
    if (on) {
        const QTextCharFormat format = misspelt();
        for (const spellwords::Word& w : words)
            if (!m_speller->isCorrect(QStringView(text).mid(w.start, w.length)))
                marks.append({w.start, w.length, format});
    }
    // Stored before the early return below, so a paragraph without mistakes also counts as
    // checked.
    checked->revision = block.revision();
    checked->generation = m_generation;
    checked->startsInTag = startsInTag;
    checked->endsInTag = inTag;
    QTextLayout* layout = block.layout();
    // Nothing to draw and nothing to clear. With no new marks but old ones in the layout, the code
    // goes on, and setFormats removes them with the empty list.
    if (!layout || (marks.isEmpty() && layout->formats().isEmpty()))
        return false;
    layout->setFormats(marks);
    // Drawn again with the marks; the text and its undo history stay as they are.
    m_document->markContentsDirty(block.position(), block.length());
    return true;
}

// Splits the paragraph afresh instead of reading the drawn marks, so it also works before the
// pause has run out. A null cursor means there is no misspelt word at the position.
QTextCursor SpellMarker::misspeltAt(int position) const
{
    if (!m_speller || !m_speller->isLoaded() || !m_document)
        return QTextCursor();
    const QTextBlock block = m_document->findBlock(position);
    if (!block.isValid())
        return QTextCursor();
    const QTextBlock previous = block.previous();
    const Checked* before = previous.isValid() ? checkedOf(previous) : nullptr;
    bool inTag = before && before->endsInTag;
    const QString text = block.text();
    const int at = position - block.position();
    for (const spellwords::Word& w : spellwords::words(text, &inTag)) {
        // Both ends count, so a caret just behind the last letter still finds its word. In a block
        // starting at 20, position 26 gives at = 6; a word with start 4 and length 5 matches, and
        // 24 to 29 is selected.
        if (at < w.start || at > w.start + w.length)
            continue;
        if (m_speller->isCorrect(QStringView(text).mid(w.start, w.length)))
            return QTextCursor();
        QTextCursor cursor(m_document);
        cursor.setPosition(block.position() + w.start);
        cursor.setPosition(block.position() + w.start + w.length, QTextCursor::KeepAnchor);
        return cursor;
    }
    return QTextCursor();
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/frmFind.h"

#include "forms/Placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// Builds the search window's controls and layout, and turns its buttons into textsearch calls on
// an editor that belongs to someone else. setEditor supplies that editor and the Search to start
// from; showFor then picks the mode, may take the text to find from the editor's selection, and
// places the window. Each click handler gathers the controls through searchNow, stores the result
// through m_last, and goes on only with an editor and a non-empty text. Outcomes appear in
// lblStatus, which is wiped when the text to find changes.
frmFind::frmFind(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner,
           Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find"));

    auto* grid = new QGridLayout;
    auto* lblFind = new QLabel(tr("Fi&nd:"), this);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblFind->setBuddy(txtFind);
    // Kept as a member, unlike lblFind, because showFor hides it together with its box.
    lblReplace = new QLabel(tr("Replace &with:"), this);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    lblReplace->setBuddy(txtReplace);
    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(txtFind, 0, 1);
    grid->addWidget(lblReplace, 1, 0);
    grid->addWidget(txtReplace, 1, 1);
    chkCase = new QCheckBox(tr("Match &case"), this);
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkWhole = new QCheckBox(tr("Whole w&ords only"), this);
    chkWhole->setObjectName(QStringLiteral("chkWhole"));
    grid->addWidget(chkCase, 2, 1);
    grid->addWidget(chkWhole, 3, 1);

    cmdFindNext = new QPushButton(tr("&Find next"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    cmdReplace = new QPushButton(tr("&Replace"), this);
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdReplaceAll = new QPushButton(tr("Replace &all"), this);
    cmdReplaceAll->setObjectName(QStringLiteral("cmdReplaceAll"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch();

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The status quotes the user's own search text, so something like "<b>" must appear as typed
    // and not be rendered as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(lblStatus);
    resize(420, sizeHint().height());

    // Escape reaches this button through Form::keyPressEvent, so it unloads the window just as a
    // click does.
    setCancelButton(cmdClose);
    connect(cmdFindNext, &QPushButton::clicked, this, &frmFind::cmdFindNext_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmFind::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmFind::cmdReplaceAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &Form::unload);
    // Enter in either box finds the next match.
    connect(txtFind, &QLineEdit::returnPressed, this, &frmFind::cmdFindNext_Click);
    connect(txtReplace, &QLineEdit::returnPressed, this, &frmFind::cmdFindNext_Click);
    connect(txtFind, &QLineEdit::textChanged, lblStatus, &QLabel::clear);
}

// Both pointers are kept and not owned, so the editor and the Search must outlive their use here.
// With a null last the boxes keep their contents and later searches are not stored.
void frmFind::setEditor(QPlainTextEdit* editor, textsearch::Search* last)
{
    m_editor = editor;
    m_last = last;
    if (last) {
        txtFind->setText(last->text);
        chkCase->setChecked(last->matchCase);
        chkWhole->setChecked(last->wholeWords);
    }
}

void frmFind::showFor(bool replacing)
{
    setWindowTitle(replacing ? tr("Replace") : tr("Find"));
    // The layout gives hidden widgets no room, so in find mode the second row and two buttons
    // close up.
    for (QWidget* w : {static_cast<QWidget*>(lblReplace), static_cast<QWidget*>(txtReplace),
                       static_cast<QWidget*>(cmdReplace), static_cast<QWidget*>(cmdReplaceAll)})
        w->setVisible(replacing);
    // A word selected in the message is what one usually looks for.
    if (m_editor) {
        // selectedText() marks a paragraph break with U+2029. A selection that spans paragraphs,
        // or an empty one, leaves the earlier search text in the box.
        const QString selected = m_editor->textCursor().selectedText();
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
            txtFind->setText(selected);
    }
    // Needed even after setText above: textChanged is not emitted when the text stays the same,
    // and an old result would remain.
    lblStatus->clear();
    // Must come before the placement, which reckons with size().
    adjustSize();
    // Beside the message rather than wherever the window system puts it; where the user moved
    // it, it stays.
    if (isHidden() && parentWidget()) {
        if (const QScreen* screen = parentWidget()->screen()) {
            const QWidget* owner = parentWidget()->window();
            const QRect frame = owner->frameGeometry();
            // A window not yet shown has no known frame, so the owner's is borrowed: an 800 x 600
            // owner in an 816 x 639 frame adds 16 x 39.
            QPoint at = placement::besideOwner(frame, size() + (frame.size() - owner->size()),
                                               screen->availableGeometry());
            // Level with the editor, below the live preview that opens at the owner's top.
            const QRect area = screen->availableGeometry();
            // Starts at the owner's middle but ends at least 40 pixels above the area's bottom.
            // With top 0, bottom 1039 and height 200 the limit is 799, so a middle of 900 becomes
            // 799. The outer max lets the top edge win when the window is too tall.
            at.setY(
                std::max(area.top(), std::min(frame.center().y(), area.bottom() - height() - 40)));
            move(at);
        }
    }
    show();
    raise();
    activateWindow();
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
}

// The values go in by position: text, match case, whole words.
textsearch::Search frmFind::searchNow() const
{
    return {txtFind->text(), chkCase->isChecked(), chkWhole->isChecked()};
}

void frmFind::notFound(const QString& text)
{
    lblStatus->setText(tr("\"%1\" is not in the message.").arg(text));
}

void frmFind::cmdFindNext_Click()
{
    const textsearch::Search search = searchNow();
    // Stored before the checks below, so an emptied box is remembered too.
    if (m_last)
        *m_last = search;
    if (!m_editor || search.text.isEmpty())
        return;
    lblStatus->clear();
    if (!textsearch::findNext(m_editor, search))
        notFound(search.text);
}

void frmFind::cmdReplace_Click()
{
    const textsearch::Search search = searchNow();
    if (m_last)
        *m_last = search;
    // Stricter than cmdFindNext_Click: a read-only editor can be searched but not changed.
    if (!m_editor || search.text.isEmpty() || m_editor->isReadOnly())
        return;
    lblStatus->clear();
    if (!textsearch::replace(m_editor, search, txtReplace->text()))
        notFound(search.text);
}

void frmFind::cmdReplaceAll_Click()
{
    const textsearch::Search search = searchNow();
    if (m_last)
        *m_last = search;
    if (!m_editor || search.text.isEmpty() || m_editor->isReadOnly())
        return;
    // No clearing beforehand is needed, as both branches below set the status.
    const int count = textsearch::replaceAll(m_editor, search, txtReplace->text());
    if (count == 0)
        notFound(search.text);
    else
        lblStatus->setText(tr("%n replaced.", nullptr, count));
}

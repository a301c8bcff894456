// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorFrame.h"

#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "controls/FocusFrame.h"
#include "editor/QuoteBlock.h"
#include "editor/SpellMarker.h"
#include "editor/Speller.h"
#include "forms/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

using classiclook::designFont;

namespace {

QString queuedNotice()
{
    return EditorFrame::tr("Your message is queued in Zendrel. Select Send Message from the Edit "
                           "menu for a new message or Exit to quit Ornaquil");
}

} // namespace

EditorFrame::EditorFrame(QWidget* parent) : QGroupBox(tr("Editor"), parent)
{
    setObjectName(QStringLiteral("Frame5"));
    setProperty("elasticControl", true);
    Form::place(this, 2040, 2880, 7455, 3255);
    setToolTip(tr("Right click for menu"));
    // The keyboard reaches the frame's menu through the frame itself while no message is
    // being written: Tab stops on it (a click does not), and the Menu key opens the menu. While
    // the editor shows, the editor is the one stop here (see eventFilter).
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Editor"));
    setAccessibleDescription(tr("Menu key for menu"));

    // The notice lies beneath the editor and shows only while it is hidden.
    Label3 = new ClickLabel(queuedNotice(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setProperty("elasticControl", true);
    Form::place(Label3, 360, 600, 5295, 1215);
    Label3->setWordWrap(true);
    Label3->setFont(designFont(12, true));
    Label3->setForeColor(QColor(0, 0, 255));
    Label3->setToolTip(tr("Right click for menu"));
    Label3->hide();
    cmdNotice = new QPushButton(this);
    cmdNotice->setObjectName(QStringLiteral("cmdNotice"));
    cmdNotice->setProperty("elasticControl", true);
    Form::place(cmdNotice, 360, 1920, 2895, 435);
    cmdNotice->hide();
    connect(cmdNotice, &QPushButton::clicked, this, &EditorFrame::noticeButtonClicked);

    txtSendMessage = new EditorBox(this);
    txtSendMessage->setObjectName(QStringLiteral("txtSendMessage"));
    txtSendMessage->setProperty("elasticControl", true);
    Form::place(txtSendMessage, 120, 240, 7215, 2835);
    txtSendMessage->setFont(classiclook::namedDesignFont(9.75));
    txtSendMessage->setToolTip(tr("Right click for menu"));
    txtSendMessage->setAccessibleName(tr("Message"));

    m_spellMarker = new SpellMarker(txtSendMessage);
    txtSendMessage->installEventFilter(this);
    connect(txtSendMessage, &EditorBox::textChanged, this, &EditorFrame::txtSendMessage_Change);
    connect(txtSendMessage, &EditorBox::keyPressed, this, &EditorFrame::txtSendMessage_KeyPress);
    connect(txtSendMessage, &EditorBox::mouseDown, this,
            [this](Qt::MouseButton b, QPoint pos) { txtSendMessage_MouseDown(b, pos); });
    connect(txtSendMessage, &EditorBox::menuKeyPressed, this, &EditorFrame::txtSendMessage_MenuKey);
    connect(Label3, &ClickLabel::mouseDown, this, [this](Qt::MouseButton b, QPoint pos) {
        Label3_MouseDown(b, Label3->mapToGlobal(pos));
    });
}

EditorFrame::~EditorFrame() = default;

void EditorFrame::setMenus(QMenu* editorMenu, QMenu* frameMenu)
{
    m_editorMenu = editorMenu;
    m_frameMenu = frameMenu;
}

// ---- The message being written ------------------------------------------------------------

bool EditorFrame::isBeingWritten() const
{
    // Its own shown/hidden state, whether or not the main window is on screen.
    return !txtSendMessage->isHidden();
}

void EditorFrame::insertAtCaret(const QString& text)
{
    if (m_held) {
        m_heldBack.append([this, text] { txtSendMessage->insertAtCaret(text); });
        return;
    }
    txtSendMessage->insertAtCaret(text);
}

void EditorFrame::focus()
{
    if (isBeingWritten())
        txtSendMessage->setFocus(Qt::OtherFocusReason);
}

QString EditorFrame::text() const
{
    return txtSendMessage->text();
}

QString EditorFrame::rawText() const
{
    // toRawText, not toPlainText: that one turns non-breaking spaces into blanks.
    return txtSendMessage->document()->toRawText();
}

MessageText::RawTextReader EditorFrame::rawTextReader() const
{
    QPointer<EditorBox> box = txtSendMessage;
    QPointer<QTextDocument> doc = txtSendMessage->document();
    const int revision = doc->revision();
    // The whole text but the last paragraph's break, as toRawText() has it; a selection's text
    // keeps every character as the document holds it (each paragraph break a U+2029).
    const int end = doc->characterCount() - 1;
    int at = 0;
    return [box, doc, revision, end, at](QString& into, int budgetMs) mutable {
        // The positions are good only as long as the document is, unchanged.
        if (!box || !doc || box->document() != doc || doc->revision() != revision)
            return Slice::Changed;
        // A piece copies in well under a millisecond.
        constexpr int kPiece = 256 * 1024;
        if (at == 0)
            into.reserve(end);
        QElapsedTimer spent;
        spent.start();
        QTextCursor piece(doc);
        while (at < end) {
            piece.setPosition(at);
            at = std::min(end, at + kPiece);
            piece.setPosition(at, QTextCursor::KeepAnchor);
            into += piece.selectedText();
            if (spent.elapsed() >= budgetMs)
                break;
        }
        return at < end ? Slice::More : Slice::Whole;
    };
}

void EditorFrame::holdForQueueing()
{
    m_held = true;
    txtSendMessage->setReadOnly(true);
}

void EditorFrame::endQueueing()
{
    m_held = false;
    txtSendMessage->setReadOnly(false);
    const QList<std::function<void()>> held = std::exchange(m_heldBack, {});
    for (const std::function<void()>& insert : held)
        insert();
}

void EditorFrame::insertGuarded(const QString& text)
{
    if (!isBeingWritten())
        return;
    insertAtCaret(text);
    focus();
}

void EditorFrame::beginMessage()
{
    txtSendMessage->show();
    focus();
    txtSendMessage->setText(QString());
}

void EditorFrame::cancelMessage()
{
    txtSendMessage->hide();
}

void EditorFrame::messageQueued()
{
    txtSendMessage->clearQuickly();
    txtSendMessage->hide();
    cmdNotice->hide();
    Label3->setText(queuedNotice());
    Label3->show();
}

void EditorFrame::hideNotice()
{
    Label3->hide();
    cmdNotice->hide();
}

void EditorFrame::showNotice(const QString& text, const QString& button)
{
    if (txtSendMessage->isVisible())
        return;
    Label3->setText(text);
    Label3->show();
    cmdNotice->setText(button);
    cmdNotice->setVisible(!button.isEmpty());
}

void EditorFrame::appendFile(const QString& text)
{
    if (m_held) {
        m_heldBack.append([this, text] { appendFile(text); });
        return;
    }
    txtSendMessage->moveCaretToEnd();
    if (!text.isEmpty())
        txtSendMessage->insertAtCaret(text);
    txtSendMessage->show();
    window()->activateWindow();
    focus();
    txtSendMessage->moveCaretToEnd();
}

// ---- Handlers -------------------------------------------------------------------------------

void EditorFrame::txtSendMessage_Change()
{
    emit messageChanged();
}

void EditorFrame::txtSendMessage_KeyPress(int keyAscii)
{
    // The editor adds its own line break after the tag.
    if (keyAscii == 13)
        insertAtCaret(QStringLiteral("<BR>"));
}

void EditorFrame::txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button != Qt::RightButton || !m_editorMenu)
        return;
    const QPoint at = txtSendMessage->viewport()->mapFromGlobal(globalPos);
    editorMenu(globalPos, txtSendMessage->cursorForPosition(at).position());
}

void EditorFrame::txtSendMessage_MenuKey(QPoint globalPos)
{
    // The same as a right click on the word at the caret.
    if (m_editorMenu)
        editorMenu(globalPos, txtSendMessage->textCursor().position());
}

void EditorFrame::editorMenu(QPoint globalPos, int textPosition)
{
    QList<QAction*> added;
    const QTextCursor word = m_spellMarker->misspeltAt(textPosition);
    if (!word.isNull() && m_speller) {
        QAction* first = m_editorMenu->actions().value(0);
        const auto add = [&](const QString& caption) {
            auto* action = new QAction(caption, m_editorMenu);
            m_editorMenu->insertAction(first, action);
            added << action;
            return action;
        };
        const QString misspelt = word.selectedText();
        const QStringList suggestions = m_speller->suggestions(misspelt);
        for (const QString& suggestion : suggestions) {
            QAction* action = add(suggestion);
            action->setObjectName(QStringLiteral("mnuSpellSuggestion"));
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            connect(action, &QAction::triggered, this, [this, word, suggestion] {
                QTextCursor replace = word;
                replace.insertText(suggestion);
            });
        }
        if (suggestions.isEmpty())
            add(tr("(no suggestions)"))->setEnabled(false);
        QAction* addWord = add(tr("&Add to dictionary"));
        addWord->setObjectName(QStringLiteral("mnuSpellAdd"));
        connect(addWord, &QAction::triggered, this, [this, misspelt] {
            m_speller->addWord(misspelt);
            m_spellMarker->recheck();
        });
        QAction* ignore = add(tr("I&gnore"));
        ignore->setObjectName(QStringLiteral("mnuSpellIgnore"));
        connect(ignore, &QAction::triggered, this, [this, misspelt] {
            m_speller->ignore(misspelt);
            m_spellMarker->recheck();
        });
        QAction* separator = new QAction(m_editorMenu);
        separator->setSeparator(true);
        m_editorMenu->insertAction(first, separator);
        added << separator;
    }
    popUp(m_editorMenu, globalPos, true);
    for (QAction* action : added) {
        m_editorMenu->removeAction(action);
        action->deleteLater();
    }
}

EditorFrame::Spelling EditorFrame::setSpelling(bool on, const QString& language,
                                               const QStringList& folders, const QString& wordList)
{
    m_spellMarker->setSpeller(nullptr);
    m_speller.reset();
    if (!Speller::available())
        return Spelling::NotBuiltIn;
    const QMap<QString, QString> found = Speller::dictionaries(folders);
    if (found.isEmpty())
        return Spelling::NoDictionary;
    if (!on)
        return Spelling::Off;
    QString name = found.contains(language) ? language : QString();
    if (name.isEmpty())
        name = Speller::defaultLanguage(found.keys(), QLocale::system().name());
    auto speller = std::make_unique<Speller>();
    speller->setWordList(wordList);
    if (!speller->load(found.value(name), name))
        return Spelling::Unreadable;
    m_speller = std::move(speller);
    m_spellMarker->setSpeller(m_speller.get());
    return Spelling::On;
}

QString EditorFrame::spellingLanguage() const
{
    return m_speller ? m_speller->language() : QString();
}

void EditorFrame::Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::RightButton && m_frameMenu)
        popUp(m_frameMenu, globalPos, false);
}

void EditorFrame::Label3_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::RightButton && m_frameMenu)
        popUp(m_frameMenu, globalPos, false);
}

void EditorFrame::mousePressEvent(QMouseEvent* event)
{
    // A press on the notice passes on to the frame as well; the notice has handled it.
    if (!childAt(event->position().toPoint()))
        Frame5_MouseDown(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void EditorFrame::keyPressEvent(QKeyEvent* event)
{
    if (hasFocus() && EditorBox::isMenuKey(event)) {
        event->accept();
        // Over the frame, below its caption.
        Frame5_MouseDown(Qt::RightButton, mapToGlobal(QPoint(width() / 8, height() / 4)));
        return;
    }
    QGroupBox::keyPressEvent(event);
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSendMessage &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        setFocusPolicy(event->type() == QEvent::Show ? Qt::NoFocus : Qt::TabFocus);
    return QGroupBox::eventFilter(watched, event);
}

void EditorFrame::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    if (hasFocus())
        focusframe::paint(this, palette().color(QPalette::WindowText));
}

void EditorFrame::popUp(QMenu* menu, QPoint globalPos, bool disableEditor)
{
    setUpdatesEnabled(false);
    // Disabling the editor pushes the focus on to the next control; it comes back afterwards,
    // so typing goes on where it was.
    const bool hadFocus = txtSendMessage->hasFocus();
    if (disableEditor)
        txtSendMessage->setEnabled(false);
    QApplication::processEvents();
    // The chosen command runs inside exec, while the frame is still frozen.
    menu->exec(globalPos);
    if (disableEditor) {
        txtSendMessage->setEnabled(true);
        if (hadFocus)
            txtSendMessage->setFocus(Qt::PopupFocusReason);
    }
    setUpdatesEnabled(true);
}

// ---- Clipboard commands ---------------------------------------------------------------------

void EditorFrame::mnuPopupCopy_Click()
{
    if (!txtSendMessage->hasSelection())
        return;
    // The clipboard carries '\n' line breaks; Qt gives other programs their native ones.
    QGuiApplication::clipboard()->setText(EditorBox::toWidget(txtSendMessage->selectedText()));
}

void EditorFrame::mnuPopupCutnPaste_Click()
{
    if (!txtSendMessage->hasSelection())
        return;
    mnuPopupCopy_Click();
    insertAtCaret(QString());
}

void EditorFrame::mnuPopupPaste_Click()
{
    // A blank first, so pasted text never runs into the word before the caret.
    insertAtCaret(QLatin1Char(' ') + QGuiApplication::clipboard()->text());
}

void EditorFrame::mnuPopupPasteQuote_Click(const QString& iniFile)
{
    // Read anew each time, so an edited settings file counts at once.
    const quoteblock::QuoteSettings settings = quoteblock::readQuoteSettings(iniFile);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString quoted = clipboard ? clipboard->text() : QString();
    // The selection stays: it goes back in, with the block behind it.
    insertAtCaret(txtSendMessage->selectedText() + quoteblock::buildQuoteBlock(settings, quoted));
}

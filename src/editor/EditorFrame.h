// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's editor frame ("Editor", Frame5): the message editor and, beneath it, the
// notice that a message is queued. It is the message being written for every other window, and
// shows the main window's right-click menus over the editor and over the frame.

#include "forms/MessageText.h"

#include <QGroupBox>
#include <QList>

#include <functional>
#include <memory>

class ClickLabel;
class EditorBox;
class SpellMarker;
class Speller;
class QMenu;
class QPushButton;

class EditorFrame : public QGroupBox, public MessageText
{
    Q_OBJECT
public:
    explicit EditorFrame(QWidget* parent = nullptr);
    ~EditorFrame() override;

    EditorBox* txtSendMessage = nullptr;
    ClickLabel* Label3 = nullptr;     // the queued notice
    QPushButton* cmdNotice = nullptr; // under a notice that asks for something to be done

    // The right-click menus: over the editor, and over the frame and the notice.
    void setMenus(QMenu* editorMenu, QMenu* frameMenu);

    // ---- The message being written ------------------------------------------------------
    bool isBeingWritten() const override;
    void insertAtCaret(const QString& text) override;
    void focus() override;
    QString text() const override;
    QString rawText() const override;
    RawTextReader rawTextReader() const override;
    void holdForQueueing() override;
    void endQueueing() override;
    void insertGuarded(const QString& text) override;

    // A header was confirmed: the editor is shown, empty and focused.
    void beginMessage();
    // The header dialog was cancelled: no message is being written.
    void cancelMessage();
    // The message is queued: the editor is emptied and hidden, and the notice says so.
    void messageQueued();
    // A new message is asked for: the notice goes.
    void hideNotice();
    // Another notice in the notice's place, while no message is being written, with a button
    // that does what it asks for (noticeButtonClicked).
    void showNotice(const QString& text, const QString& button);
    // The text of a file, added at the very end of the message: a selection is left in the
    // text, never replaced. The focus comes back to the message, in the main window.
    void appendFile(const QString& text);

    // ---- Handlers -------------------------------------------------------------------------
    void txtSendMessage_Change();
    // Before the editor handles a typed carriage return.
    void txtSendMessage_KeyPress(int keyAscii);
    void txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void Label3_MouseDown(Qt::MouseButton button, QPoint globalPos);
    // The keyboard's right click on the editor, at the caret.
    void txtSendMessage_MenuKey(QPoint globalPos);

    // The clipboard commands of the editor's right-click menu. They are reached only through
    // the shown editor, so they neither test its visibility nor move the focus.
    void mnuPopupCopy_Click();
    void mnuPopupCutnPaste_Click();
    void mnuPopupPaste_Click();
    // The quotation block, its look read from the settings file each time.
    void mnuPopupPasteQuote_Click(const QString& iniFile);

    // ---- Spelling while typing ----------------------------------------------------------
    enum class Spelling { On, Off, NotBuiltIn, NoDictionary, Unreadable };
    // Switches spelling on in the named language (empty: the system's) with the dictionaries
    // of the folders and the user's word list, or off; says what came of it.
    Spelling setSpelling(bool on, const QString& language, const QStringList& folders,
                         const QString& wordList);
    // The dictionary in use (its name), empty while spelling is off.
    QString spellingLanguage() const;
    SpellMarker* spellMarker() const { return m_spellMarker; }
    const Speller* speller() const { return m_speller.get(); }

signals:
    void noticeButtonClicked();
    // The editor's text changed.
    void messageChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The Menu key and Shift+F10 on the frame open its menu over it.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The editor's menu at a place of the text: with the suggestions for a misspelt word there.
    void editorMenu(QPoint globalPos, int textPosition);
    std::unique_ptr<Speller> m_speller;
    SpellMarker* m_spellMarker = nullptr;

    // Shows a right-click menu with the frame's drawing frozen until it closes.
    void popUp(QMenu* menu, QPoint globalPos, bool disableEditor);

    QMenu* m_editorMenu = nullptr;
    QMenu* m_frameMenu = nullptr;
    // While the text is being queued: inserts to make once the queueing is over.
    bool m_held = false;
    QList<std::function<void()>> m_heldBack;
};

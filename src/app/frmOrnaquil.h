// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: a thin composition of the panels that make up its client area (the media
// browser, the font frame, the send frame and the editor frame), with every menu. It keeps what
// is its own: start-up, Exit, the session's end, resizing, the menus, and the hidden labels
// that show the personal settings in force. Each menu command is passed to the panel or the
// feature that does it; each window it opens reports what the user chose, and this window
// decides where that goes.

#include "app/AppForm.h"
#include "editor/TextSearch.h"
#include "forms/PersonalSettings.h"
#include "forms/Settings.h"
#include "message/Draft.h"
#include "message/QueuedMessage.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class DraftKeeper;
class EditorFrame;
class Elastic;
class FontFrame;
class LineControl;
class MediaBrowser;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class SendFrame;
class Settings;
class frmLivePreview;

class frmOrnaquil : public AppForm, public PersonalSettings
{
    Q_OBJECT
public:
    frmOrnaquil(Forms& forms, QWidget* owner = nullptr);
    ~frmOrnaquil() override;

    // ---- Panels and the window's own controls ---------------------------------------------
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr; // the client area below the menu bar

    MediaBrowser* media = nullptr; // Frames 1 to 4
    FontFrame* Frame7 = nullptr;
    SendFrame* Frame6 = nullptr;
    EditorFrame* Frame5 = nullptr;

    QLabel* lblURL = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblCall = nullptr;
    QLabel* lblDownloadURL = nullptr;
    LineControl* Line1 = nullptr;

    // ---- Menus ----------------------------------------------------------------------------
    // One row of the window's menus (see menuTable()): a menu, a command or a separator.
    enum class Kind { Command, Menu, Separator };
    struct MenuRow
    {
        const char* menu = nullptr; // the object name of the menu it is in; none: the menu bar
        const char* name = nullptr; // its object name
        QString caption{};
        QKeySequence key{};
        void (frmOrnaquil::*handler)() = nullptr;
        void (frmOrnaquil::*numbered)(int) = nullptr; // a handler given the item's number
        int number = 0;
        Kind kind = Kind::Command;
        bool hidden = false;
        QAction* frmOrnaquil::*action = nullptr; // the member the window reaches it by, if any
        QMenu* frmOrnaquil::*submenu = nullptr;
    };
    static QList<MenuRow> menuTable();
    // A command or a menu by its object name; null for none.
    QAction* command(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // The commands and menus the window itself changes as the message goes along.
    QAction* mnuSendMessage = nullptr;
    QAction* mnuMessageEdit = nullptr;
    QAction* mnuImages = nullptr; // a menu-bar title without items: the title is the command
    QMenu* mnuSounds = nullptr;
    QMenu* mnuSpelling = nullptr;
    QAction* mnuSpellingOn = nullptr; // the dictionaries' items follow it, made as they are found
    QMenu* mnuLanguage = nullptr;     // Options, Language: in force from the next start
    QAction* mnuTagsBold = nullptr;
    QAction* mnuTagsCenter = nullptr;
    QAction* mnuTagsHR = nullptr;
    QAction* mnuTagsItalic = nullptr;
    QAction* mnuTagsLi = nullptr;
    QAction* mnuTagsP = nullptr;
    QAction* mnuTagsSUB = nullptr;
    QAction* mnuTagssup = nullptr;
    QAction* mnuTagsunderline = nullptr;
    QMenu* mnuPopup = nullptr;  // the editor's right-click menu (never in the menu bar)
    QMenu* mnuPopUp1 = nullptr; // the frame's right-click menu

    // The seven size items, the five face items, in order.
    const QList<QAction*>& sizeItems() const { return m_sizeItems; }
    const QList<QAction*>& faceItems() const { return m_faceItems; }
    // The face names the face items show.
    QStringList faceNames() const;

    // ---- Settings ---------------------------------------------------------------------------
    // Shows the settings in force: the window's place, the media folder, the editor's font,
    // the face items and the hidden labels.
    void showSettings(const Settings& settings);
    // Spelling as the settings have it, with the dictionaries found now; the Spelling menu
    // lists them, or says why there is no spelling.
    void applySpelling();
    // Where dictionaries are looked for (a test points elsewhere).
    void setDictionaryFolders(const QStringList& folders);
    // Puts what the user may have changed here (place, media folder, editor font) into them.
    void keepSettings(Settings& settings) const;

    // The personal settings in force.
    QString callsign() const override;
    QString email() const override;
    QString homepage() const override;

    // A window was made: what it reports is connected to where it goes.
    void windowCreated(Form& window);

    // ---- Start-up and shutdown ------------------------------------------------------------
    void Form_Load() override;
    void Form_Resize();
    void Form_Unload();
    // A host folder that isn't there is said in the notice, with a button to choose one.
    void showHostFolderState();
    Elastic* elastic() const { return m_elastic.get(); }
    // Ends the program at once (Exit with an empty editor, the save dialog's OK and Cancel):
    // no further window handling runs. Tests see programEnded() instead of the end.
    void endProgram();
    bool programEnded() const { return m_ended; }

    // ---- The draft of the message being written -------------------------------------------
    // At start: a draft left by a run that ended otherwise than through Exit is offered back.
    void offerDraft();
    QString draftFile() const;
    DraftKeeper* drafts() const { return m_drafts; }
    // The live preview window while it is open.
    frmLivePreview* livePreview() const;

public slots:
    // ---- Menu commands --------------------------------------------------------------------
    void mnuFileExit_Click();
    void mnuPersonal_Click();
    void mnuSetPathtozendrel_Click();
    void mnuSetupHeader_Click();
    void mnuSetupHTML_Click();
    void mnuSetupSig_Click();
    void mnuEditOrnaquilini_Click();

    void mnuSendMessage_Click();
    void mnuPopUp1SendMessage_Click();
    void mnuMessageEdit_Click();
    void mnuOutbox_Click();
    void mnuQueueMessage_Click();
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuReplace_Click();

    void mnuDateTime_Click();
    void mnuHTMLEmail_Click();
    void mnuHTMLhomepage_Click();
    void mnuCrollingtext_Click();
    void mnuPreview_Click();
    void mnuSig_Click();
    void mnuTables_Click();
    void mnuLivePreview_Click();
    void mnuCheckMessage_Click();
    void mnuSpellingOn_Click();

    void mnuFontFontcolor_Click();
    void mnuFontSize_Click(int n);      // the n-th item of "Font &Size"
    void mnuFontFontstyle_Click(int n); // the n-th item of "Font St&yle"

    void mnuTagsBold_Click();
    void mnuTagsCenter_Click();
    void mnuTagsHR_Click();
    void mnuTagsItalic_Click();
    void mnuTagsLi_Click();
    void mnuTagsP_Click();
    void mnuTagsSUB_Click();
    void mnuTagssup_Click();
    void mnuTagsunderline_Click();
    void mnuTagsnbsp_Click();

    void mnuImages_Click();
    void mnuSoundsMidi_Click();
    void mnuSoundsWave_Click();

    void mnuHelpAbout_Click();
    void mnuHelpCheck_Click();
    void mnuHelpHelp_Click();
    // Saves the language (empty: the system's) for the next start, and says so.
    void mnuLanguage_Click(const QString& code);

    void mnuPopupCopy_Click();
    void mnuPopupCutnPaste_Click();
    void mnuPopupDateTime_Click();
    void mnuPopUpEmail_Click();
    void mnuPopUpFontstyles_Click();
    void mnuPopUpHome_Click();
    void mnuPopUpScrollingtext_Click();
    void mnuPopupPaste_Click();
    void mnuPopupPasteQuote_Click();
    void mnuPopUpPreview_Click();
    void mnuPopupSig_Click();
    void mnuPopupTables_Click();

protected:
    // A close request from the window manager (its own button, Alt+F4) runs File, Exit.
    bool acceptClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHiddenLabels();
    void showPersonal();
    void buildPanels();
    void buildMenus();
    void buildLanguageMenu();
    void wire();
    void wireTabOrder();
    void keepBottomRowInside();

    // What the opened windows report.
    void header_Accepted();
    void header_Cancelled();
    void message_Queued();
    void outbox_MessageBack(const QueuedMessage::Message& message);
    void insertFace(const QString& name);
    void insertTable(const QString& table);
    void insertMarquee(const QString& marquee);

    // The message or its header changed.
    void message_Changed();
    void startDrafts();
    std::optional<Draft::Content> draftNow();
    void draft_WriteFailed(const QString& reason);
    QString keptDraftName(const QDateTime& written) const;
    void restoreDraft(const Draft::Content& draft);
    void keepDraftAside(const Draft::Content& draft, const QString& kept);
    void discardDraft();

    std::unique_ptr<Elastic> m_elastic;
    bool m_closeAllowed = false;
    bool m_hostNoticeShown = false;
    bool m_ended = false;
    DraftKeeper* m_drafts = nullptr;
    QPointer<frmLivePreview> m_livePreview;
    QHash<QString, QAction*> m_commands;
    QHash<QString, QMenu*> m_menus;
    QList<QAction*> m_sizeItems;
    QList<QAction*> m_faceItems;
    std::optional<QStringList> m_dictionaryFolders;
    std::optional<std::pair<Settings::Spelling, QStringList>> m_spellingApplied;
    // The last search, which Find next goes on with.
    textsearch::Search m_search;
};

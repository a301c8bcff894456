// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window as a test drives it: every control and menu item under the name the user
// knows it by, and every handler, wherever in the window's panels it now lives. The tests of
// the features go through this, so they never depend on how the window is composed.

#include <QString>
#include <QWidget>

#include <array>

class CheckButton;
class ClickLabel;
class DirListBox;
class DriveListBox;
class EditorBox;
class EditorFrame;
class Elastic;
class FileListBox;
class Form;
class SendFrame;
class LineControl;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class QScrollBar;
class frmOrnaquil;

class MainView
{
public:
    explicit MainView(frmOrnaquil& main);

    // The window itself.
    frmOrnaquil& window() const { return m_main; }
    QWidget* widget() const;
    Form& form() const;

    // ---- Controls -------------------------------------------------------------------------
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr; // the client area below the menu bar

    QGroupBox* Frame1 = nullptr; // "Drive:"
    DriveListBox* Drive1 = nullptr;
    QGroupBox* Frame2 = nullptr; // "Folder:"
    DirListBox* Dir1 = nullptr;
    QGroupBox* Frame3 = nullptr; // "Files:"
    FileListBox* File1 = nullptr;

    QGroupBox* Frame4 = nullptr;    // "Thumbnail"
    ClickLabel* imgImage = nullptr; // the thumbnail
    ClickLabel* Image2 = nullptr;   // speaker
    ClickLabel* Image3 = nullptr;   // pen
    QLabel* lblSounds = nullptr;
    QLabel* Picture1 = nullptr; // hidden picture boxes; Picture2 holds the last picture loaded
    QLabel* Picture2 = nullptr;

    QGroupBox* Frame7 = nullptr;           // "Font"
    std::array<QScrollBar*, 3> vslKleur{}; // red, green, blue
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    ClickLabel* lblC = nullptr;
    ClickLabel* lblB = nullptr;
    ClickLabel* lblI = nullptr;
    ClickLabel* lblU = nullptr;
    ClickLabel* lblP = nullptr;
    ClickLabel* Label1 = nullptr; // "HTML tags"
    ClickLabel* lblMixer = nullptr;
    ClickLabel* lblBackcolor = nullptr;
    LineControl* Line2 = nullptr; // colour keys above the bars: red, blue, green
    LineControl* Line3 = nullptr;
    LineControl* Line4 = nullptr;

    QGroupBox* Frame6 = nullptr;
    QLabel* Label2 = nullptr;     // "Click icon to send"
    ClickLabel* Image1 = nullptr; // the send icon
    FileListBox* File2 = nullptr;

    QGroupBox* Frame5 = nullptr; // "Editor"
    EditorBox* txtSendMessage = nullptr;
    ClickLabel* Label3 = nullptr; // the queued notice

    QLabel* lblURL = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblCall = nullptr;
    QLabel* lblDownloadURL = nullptr;
    LineControl* Line1 = nullptr;

    // ---- Menus ----------------------------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QMenu* mnuSetup = nullptr;
    QMenu* mnuSetupEdit = nullptr;
    QAction* mnuSetupHeader = nullptr;
    QAction* mnuSetupHTML = nullptr;
    QAction* mnuSetupSig = nullptr;
    QAction* mnuEditOrnaquilini = nullptr;
    QAction* mnuPersonal = nullptr;
    QAction* mnuSetPathtozendrel = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuMessage = nullptr; // "&Edit"
    QAction* mnuSendMessage = nullptr;
    QAction* mnuMessageEdit = nullptr;

    QMenu* mnuAdditionaltokens = nullptr; // hidden

    QMenu* mnuOptions = nullptr;
    QAction* mnuDateTime = nullptr;
    QAction* mnuHTMLEmail = nullptr;
    QAction* mnuHTMLhomepage = nullptr;
    QAction* mnuCrollingtext = nullptr;
    QAction* mnuPreview = nullptr;
    QAction* mnuSig = nullptr;
    QAction* mnuTables = nullptr;
    QAction* mnuLivePreview = nullptr;
    QAction* mnuCheckMessage = nullptr;

    QMenu* mnufontsize = nullptr; // "Fo&nts"
    QAction* mnuFontFontcolor = nullptr;
    QMenu* mnuFontFontsize = nullptr;
    QAction* mnuFontSize1 = nullptr;
    QAction* MnuFontsize2 = nullptr;
    QAction* mnufontsize3 = nullptr;
    QAction* mnuFontsize4 = nullptr;
    QAction* mnuFontSize5 = nullptr;
    QAction* mnufontSize6 = nullptr;
    QAction* mnufontsize7 = nullptr;
    QMenu* mnuFontfontstyle = nullptr;
    QAction* mnuFontFontstyle1 = nullptr;
    QAction* mnuFontfontstyle2 = nullptr;
    QAction* mnuFontfontstyle3 = nullptr;
    QAction* mnuFontfontstyle4 = nullptr;
    QAction* mnuFontfontstyle5 = nullptr;

    QMenu* mnuTags = nullptr;
    QAction* mnuTagsBold = nullptr;
    QAction* mnuTagsCenter = nullptr;
    QAction* mnuTagsHR = nullptr;
    QAction* mnuTagsItalic = nullptr;
    QAction* mnuTagsLi = nullptr;
    QAction* mnuTagsP = nullptr;
    QAction* mnuTagsSUB = nullptr;
    QAction* mnuTagssup = nullptr;
    QAction* mnuTagsunderline = nullptr;
    QAction* mnuTagsnbsp = nullptr;

    QAction* mnuImages = nullptr; // a menu-bar title without items: the title is the command
    QMenu* mnuSounds = nullptr;
    QAction* mnuSoundsMidi = nullptr;
    QAction* mnuSoundsWave = nullptr;

    QMenu* mnuInfo = nullptr; // "&Help"
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuHelpCheck = nullptr;
    QAction* mnuHelpHelp = nullptr;

    QMenu* mnuPopup = nullptr; // the editor's right-click menu (never in the menu bar)
    QAction* mnuPopupCopy = nullptr;
    QAction* mnuPopupCutnPaste = nullptr;
    QAction* mnuPopupDateTime = nullptr;
    QAction* mnuPopUpEmail = nullptr;
    QAction* mnuPopUpFontstyles = nullptr;
    QAction* mnuPopUpHome = nullptr;
    QAction* mnuPopUpScrollingtext = nullptr;
    QAction* mnuPopupPaste = nullptr;
    QAction* mnuPopupPasteQuote = nullptr;
    QAction* mnuPopUpPreview = nullptr;
    QAction* mnuPopupSig = nullptr;
    QAction* mnuPopupTables = nullptr;
    QMenu* mnuPopUp1 = nullptr; // the frame's right-click menu
    QAction* mnuPopUp1SendMessage = nullptr;

    std::array<QRadioButton*, 7> sizeButtons() const;
    std::array<QAction*, 7> sizeItems() const;
    std::array<QAction*, 5> faceItems() const;
    Elastic* elastic() const;
    bool programEnded() const;

    // The window as a widget.
    void show();
    void hide();
    bool isVisible() const;
    bool isHidden() const;
    void activateWindow();
    bool close();
    void resize(int width, int height);
    Qt::WindowFlags windowFlags() const;
    QString windowTitle() const;
    int outerLeft() const;
    int outerTop() const;
    int outerWidth() const;
    int outerHeight() const;
    void moveOuter(int left, int top);
    void setOuterSize(int width, int height);
    template <class T> T findChild(const QString& name) const
    {
        return widget()->findChild<T>(name);
    }
    template <class T> QList<T> findChildren() const { return widget()->findChildren<T>(); }

    bool editorVisible() const;
    void insertAtCaret(const QString& text);
    void focusEditor();
    void insertGuarded(const QString& text);
    QString editorText() const;
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void mnuFileExit_Click();
    void mnuPersonal_Click();
    void mnuSetPathtozendrel_Click();
    void endProgram();
    void mnuSendMessage_Click();
    void mnuPopUp1SendMessage_Click();
    // The panels themselves, for what only they offer.
    SendFrame& sendFrame();
    EditorFrame& editorFrame();
    // Clicks the send icon and waits until the queueing it started has ended.
    void Image1_Click();
    void waitForQueueing();
    void txtSendMessage_Change();
    void txtSendMessage_KeyPress(int keyAscii);
    void txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void Label3_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void lblB_Click();
    void lblC_Click();
    void lblI_Click();
    void lblU_Click();
    void lblP_Click();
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
    void mnuPopupCopy_Click();
    void mnuPopupCutnPaste_Click();
    void mnuPopupPaste_Click();
    void mnuPopupDateTime_Click();
    void mnuPopUpEmail_Click();
    void mnuPopUpHome_Click();
    void mnuPopupSig_Click();
    void mnuPopUpPreview_Click();
    void Option_Click(int n);
    void mnuFontSize_Click(int n);
    void mnuFontFontstyle_Click(int n);
    void mnuPopUpFontstyles_Click();
    void mnuPopupPasteQuote_Click();
    void mnuDateTime_Click();
    void mnuHTMLEmail_Click();
    void mnuHTMLhomepage_Click();
    void mnuSig_Click();
    void Label1_Click();
    void Drive1_Change();
    void Dir1_Change();
    // Clicks the file and waits until its thumbnail (if a picture) is shown.
    void File1_Click();
    void waitForPicture();
    void mnuSoundsMidi_Click();
    void mnuSoundsWave_Click();
    void mnuImages_Click();
    void imgImage_Click();
    void Image2_Click();
    void Image3_Click();
    void mnuPreview_Click();
    void mnuMessageEdit_Click();
    void mnuSetupHeader_Click();
    void mnuSetupHTML_Click();
    void mnuSetupSig_Click();
    void mnuEditOrnaquilini_Click();
    void mnuHelpAbout_Click();
    void mnuHelpCheck_Click();
    void mnuHelpHelp_Click();
    void vslKleur_Change(int index);
    void lblMixer_Click();
    void lblBackcolor_Click();
    void mnuFontFontcolor_Click();
    void mnuTables_Click();
    void mnuPopupTables_Click();
    void mnuCrollingtext_Click();
    void mnuPopUpScrollingtext_Click();

private:
    frmOrnaquil& m_main;
};

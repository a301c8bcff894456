// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window as a test drives it: every control and menu item under the name the user
// knows it by, and every handler, wherever in the window's panels it now lives. The tests of
// the features go through this, so they never depend on how the window is composed.

#include <QString>
#include <QWidget>

#include <array>

// Forward declarations are enough for the pointers below. A test that calls a member of a control,
// passes it as a QWidget* or names it in findChild includes that control's own header, since the
// compiler then needs the full type.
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
    // The view is no QWidget itself, so QTest functions that want one are given this pointer.
    // findChild and findChildren use the result without checking it, so it must not be null.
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
    // The braces set all three pointers to null. Indexes run from 0: vslKleur[0] is red and
    // vslKleur[2] is blue.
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
    // The keys don't follow the order of the bars: Line3 is blue and Line4 green, while
    // vslKleur[1] is green and vslKleur[2] blue. Matching them by position would mix up two
    // colours.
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
    // A command or a menu of the window by its object name ("mnuTables"), as the window's table
    // of commands made it; the test fails at once for a name the window has no command of.
    QAction* command(const char* name) const;
    QMenu* menu(const char* name) const;
    // Chooses the command as the user does: through its menu item and the wiring behind it (a
    // command that is disabled does nothing).
    void trigger(const char* name) const;
    // Edit, Edit a Message, waiting until the header dialog shows the address book.
    void editMessage();

    std::array<QRadioButton*, 7> sizeButtons() const;
    const QList<QAction*>& sizeItems() const;
    const QList<QAction*>& faceItems() const;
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
    // T is the pointer type, as in findChild<QLabel*>(name), because the result is returned as T.
    // The search goes through all descendants, not just direct children, and gives nullptr when
    // none has that object name and type.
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
    void endProgram();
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
    void Option_Click(int n);
    void Label1_Click();
    void Drive1_Change();
    void Dir1_Change();
    // Clicks the file and waits until its thumbnail (if a picture) is shown.
    void File1_Click();
    void waitForPicture();
    void imgImage_Click();
    void Image2_Click();
    void Image3_Click();
    void vslKleur_Change(int index);
    void lblMixer_Click();
    void lblBackcolor_Click();

private:
    // A reference, not owned: the window must outlive the view. It also makes the view
    // non-assignable, though a copy can be made and then drives the same window. As constness
    // doesn't pass through a reference, window() const can hand out a window that may be changed.
    frmOrnaquil& m_main;
};

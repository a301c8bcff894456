// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainView.h"

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "editor/FontFrame.h"
#include "media/MediaBrowser.h"
#include "message/ReferenceCheck.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "preview/PreviewCommand.h"

#include <QEventLoop>
#include <QMenu>
#include <QTest>
#include <QTimer>

// Gives the tests one flat handle on the main window, whose controls and handlers are spread over
// several frames. The constructor copies the frames' control pointers once, so a view is good only
// as long as its window lives. Most methods just pass the call to the frame that has the handler.
// Some also wait, because pictures, queued files, the address book and preview pages are handled
// outside the window's own thread or answer through the event loop; those return when the work is
// done or a time limit has passed.
MainView::MainView(frmOrnaquil& main) : m_main(main)
{
    menuBar = main.menuBar;
    client = main.client;
    Frame1 = main.media->Frame1;
    Drive1 = main.media->Drive1;
    Frame2 = main.media->Frame2;
    Dir1 = main.media->Dir1;
    Frame3 = main.media->Frame3;
    File1 = main.media->File1;
    Frame4 = main.media->Frame4;
    imgImage = main.media->imgImage;
    Image2 = main.media->Image2;
    Image3 = main.media->Image3;
    lblSounds = main.media->lblSounds;
    Picture1 = main.media->Picture1;
    Picture2 = main.media->Picture2;
    Frame7 = main.Frame7;
    vslKleur = main.Frame7->vslKleur;
    Option1 = main.Frame7->Option1;
    Option2 = main.Frame7->Option2;
    Option3 = main.Frame7->Option3;
    Option4 = main.Frame7->Option4;
    Option5 = main.Frame7->Option5;
    Option6 = main.Frame7->Option6;
    Option7 = main.Frame7->Option7;
    lblC = main.Frame7->lblC;
    lblB = main.Frame7->lblB;
    lblI = main.Frame7->lblI;
    lblU = main.Frame7->lblU;
    lblP = main.Frame7->lblP;
    Label1 = main.Frame7->Label1;
    lblMixer = main.Frame7->lblMixer;
    lblBackcolor = main.Frame7->lblBackcolor;
    Line2 = main.Frame7->Line2;
    Line3 = main.Frame7->Line3;
    Line4 = main.Frame7->Line4;
    Frame6 = main.Frame6;
    Label2 = main.Frame6->Label2;
    Image1 = main.Frame6->Image1;
    File2 = main.Frame6->File2;
    Frame5 = main.Frame5;
    txtSendMessage = main.Frame5->txtSendMessage;
    Label3 = main.Frame5->Label3;
    lblURL = main.lblURL;
    lblEmail = main.lblEmail;
    lblCall = main.lblCall;
    lblDownloadURL = main.lblDownloadURL;
    Line1 = main.Line1;
}

// The view holds a reference to the window, so even its const methods can hand out a window that
// may be changed.
QWidget* MainView::widget() const
{
    return &m_main;
}

Form& MainView::form() const
{
    return m_main;
}

std::array<QRadioButton*, 7> MainView::sizeButtons() const
{
    return m_main.Frame7->sizeButtons();
}

// This is the window's own list, not a copy, so it must not be used after the window is gone. The
// same goes for faceItems().
const QList<QAction*>& MainView::sizeItems() const
{
    return m_main.sizeItems();
}

const QList<QAction*>& MainView::faceItems() const
{
    return m_main.faceItems();
}

Elastic* MainView::elastic() const
{
    return m_main.elastic();
}

// Can still be asked after Exit, since ending the program sets a state and leaves the window
// object alive.
bool MainView::programEnded() const
{
    return m_main.programEnded();
}

void MainView::show()
{
    m_main.show();
}

void MainView::hide()
{
    m_main.hide();
}

bool MainView::isVisible() const
{
    return m_main.isVisible();
}

bool MainView::isHidden() const
{
    return m_main.isHidden();
}

void MainView::activateWindow()
{
    m_main.activateWindow();
}

// The result is Qt's: false when the window refused the close event. A refused close may still
// have run Exit, so ask programEnded() to learn whether the program is over.
bool MainView::close()
{
    return m_main.close();
}

// Qt's resize() takes the size without the window manager's frame; use setOuterSize() for the
// outer measure that outerWidth() and outerHeight() report.
void MainView::resize(int width, int height)
{
    m_main.resize(width, height);
}

Qt::WindowFlags MainView::windowFlags() const
{
    return m_main.windowFlags();
}

QString MainView::windowTitle() const
{
    return m_main.windowTitle();
}

int MainView::outerLeft() const
{
    return m_main.outerLeft();
}

int MainView::outerTop() const
{
    return m_main.outerTop();
}

int MainView::outerWidth() const
{
    return m_main.outerWidth();
}

int MainView::outerHeight() const
{
    return m_main.outerHeight();
}

void MainView::moveOuter(int left, int top)
{
    m_main.moveOuter(left, top);
}

void MainView::setOuterSize(int width, int height)
{
    m_main.setOuterSize(width, height);
}

// Asks the editor frame for its state and not the text box for isVisible(), which is false as long
// as the main window isn't shown.
bool MainView::editorVisible() const
{
    return m_main.Frame5->isBeingWritten();
}

void MainView::insertAtCaret(const QString& text)
{
    m_main.Frame5->insertAtCaret(text);
}

void MainView::focusEditor()
{
    m_main.Frame5->focus();
}

void MainView::insertGuarded(const QString& text)
{
    m_main.Frame5->insertGuarded(text);
}

QString MainView::editorText() const
{
    return m_main.Frame5->text();
}

void MainView::Form_Load()
{
    m_main.Form_Load();
}

void MainView::Form_Resize()
{
    m_main.Form_Resize();
}

// The way out at the end of a session: the dialogs are unloaded, nothing is stored and
// programEnded() stays false, unlike an Exit through mnuFileExit.
void MainView::Form_Unload()
{
    m_main.Form_Unload();
}

void MainView::endProgram()
{
    m_main.endProgram();
}

// Runs the command that opens the message header and holds the test until the dialog can be used.
void MainView::editMessage()
{
    trigger("mnuSendMessage");
    // The address book is read on a worker thread; the steps after this one expect it shown.
    if (m_main.forms().isLoaded<frmWritemessage>()) {
        // The accessor is called only when the form is loaded, so that this wait doesn't itself
        // bring a header dialog into being.
        const frmWritemessage& header = m_main.forms().frmWritemessage();
        // The wait keeps handling events, without which the worker's answer couldn't arrive. After
        // ten seconds it gives up silently, and the trouble shows in the steps that follow.
        [[maybe_unused]] const bool ready =
            QTest::qWaitFor([&header] { return !header.addressBookPending(); }, 10000);
    }
}

// Returns only when the file is queued or the wait has run out, so a test can look at the result
// on its next line.
void MainView::Image1_Click()
{
    m_main.Frame6->Image1_Click();
    waitForQueueing();
}

SendFrame& MainView::sendFrame()
{
    return *m_main.Frame6;
}

EditorFrame& MainView::editorFrame()
{
    return *m_main.Frame5;
}

void MainView::waitForQueueing()
{
    // The file is written away from the window; its answer comes through the event loop.
    SendFrame* frame = m_main.Frame6;
    // If the work is already over, its signal has been sent and won't come again; entering the
    // loop would then cost the full minute.
    if (!frame->isQueueing())
        return;
    QEventLoop loop;
    // Connected before the loop starts, so the end of queueing can't be missed: its answer is only
    // delivered once events are being handled.
    QObject::connect(frame, &SendFrame::queueingEnded, &loop, &QEventLoop::quit);
    // Gives up after 60 seconds so that a test can't hang for good. The loop is also the timer's
    // context, so when the signal comes first and the loop goes out of scope, the timer doesn't
    // touch it any more.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainView::txtSendMessage_Change()
{
    m_main.Frame5->txtSendMessage_Change();
}

void MainView::txtSendMessage_KeyPress(int keyAscii)
{
    m_main.Frame5->txtSendMessage_KeyPress(keyAscii);
}

void MainView::txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    m_main.Frame5->txtSendMessage_MouseDown(button, globalPos);
}

void MainView::Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    m_main.Frame5->Frame5_MouseDown(button, globalPos);
}

void MainView::Label3_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    m_main.Frame5->Label3_MouseDown(button, globalPos);
}

void MainView::lblB_Click()
{
    m_main.Frame7->lblB_Click();
}

void MainView::lblC_Click()
{
    m_main.Frame7->lblC_Click();
}

void MainView::lblI_Click()
{
    m_main.Frame7->lblI_Click();
}

void MainView::lblU_Click()
{
    m_main.Frame7->lblU_Click();
}

void MainView::lblP_Click()
{
    m_main.Frame7->lblP_Click();
}

void MainView::Option_Click(int n)
{
    m_main.Frame7->Option_Click(n);
}

void MainView::Label1_Click()
{
    m_main.Frame7->Label1_Click();
}

void MainView::Drive1_Change()
{
    m_main.media->Drive1_Change();
}

void MainView::Dir1_Change()
{
    m_main.media->Dir1_Change();
}

// Choosing a file may start a decoding in the background; the wait makes the thumbnail available
// to the next step.
void MainView::File1_Click()
{
    m_main.media->File1_Click();
    waitForPicture();
}

void MainView::waitForPicture()
{
    // Pictures are decoded away from the window; the thumbnail follows through the event loop.
    MediaBrowser* browser = m_main.media;
    // With no picture under way there may be no signal to wait for, and the loop would run until
    // its time limit.
    if (!browser->isLoadingPicture())
        return;
    QEventLoop loop;
    // Follows the pattern of waitForQueueing(): either the signal or the 60 second limit ends the
    // loop, and the caller isn't told which.
    QObject::connect(browser, &MediaBrowser::pictureShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainView::imgImage_Click()
{
    m_main.media->imgImage_Click();
}

void MainView::Image2_Click()
{
    m_main.media->Image2_Click();
}

void MainView::Image3_Click()
{
    m_main.media->Image3_Click();
}

void MainView::vslKleur_Change(int index)
{
    m_main.Frame7->vslKleur_Change(index);
}

void MainView::lblMixer_Click()
{
    m_main.Frame7->lblMixer_Click();
}

void MainView::lblBackcolor_Click()
{
    m_main.Frame7->lblBackcolor_Click();
}

// Never returns null, so callers use the action unchecked. A misspelt name stops the run with that
// name in the message instead of crashing later on a null pointer.
QAction* MainView::command(const char* name) const
{
    QAction* action = m_main.command(QLatin1String(name));
    if (!action)
        qFatal("the main window has no command %s", name);
    return action;
}

// Treats an unknown name as command() does. The menu's own visibility is that of its menuAction(),
// as startUpState() reads it for mnuSounds.
QMenu* MainView::menu(const char* name) const
{
    QMenu* found = m_main.menu(QLatin1String(name));
    if (!found)
        qFatal("the main window has no menu %s", name);
    return found;
}

void MainView::trigger(const char* name) const
{
    // Qt ignores trigger() on an action that has been disabled, so such a command passes here
    // without effect and without an error. showEditor() in the Fixture enables the Edit command
    // for this reason among its steps.
    command(name)->trigger();
    // The preview page is written on a thread of its own; the steps after this one look at it.
    [[maybe_unused]] const bool written = QTest::qWaitFor(
        [] { return !preview::isWritingPage() && !referencecheck::isChecking(); }, 10000);
}

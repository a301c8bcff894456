// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EveryWindow.h"

#include "Fixture.h"
#include "MainView.h"
#include "app/RealServices.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "app/frmWelcome.h"
#include "controls/EditorBox.h"
#include "editor/frmFontstyles.h"
#include "editor/frmHTMLtags.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "message/Draft.h"
#include "message/SendFrame.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"
#include "preview/frmAbout.h"
#include "preview/frmLivePreview.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace everywindow {

// Brings the program to the point where a chosen window is on the screen, so that a test can look
// at it. The names given here are the keys open() compares with, exactly and in full, so a new one
// needs a branch there too. open() starts the program through the fixture, takes the steps that
// lead to the window and waits for it to become active. The question boxes are built afterwards
// from what the fake services recorded. tabTo() then walks the returned window by the
// application's focus widget.
QStringList names()
{
    // The spelling carries meaning for the accessibility test: a name with a space that doesn't
    // start with "frmOrnaquil" is taken there for a message box, which may have the alert role as
    // well as the dialog role.
    return {QStringLiteral("frmOrnaquil"),        QStringLiteral("frmOrnaquil sounds"),
            QStringLiteral("frmPath2Zendrel"),    QStringLiteral("frmPersonal"),
            QStringLiteral("frmWritemessage"),    QStringLiteral("frmFontstyles"),
            QStringLiteral("frmHTMLtags"),        QStringLiteral("frmOpenFile"),
            QStringLiteral("frmSaveFile"),        QStringLiteral("frmAbout"),
            QStringLiteral("frmColorpicker"),     QStringLiteral("frmTables"),
            QStringLiteral("frmScrollingtext"),   QStringLiteral("frmOutbox"),
            QStringLiteral("frmLivePreview"),     QStringLiteral("draft question"),
            QStringLiteral("reference question"), QStringLiteral("meter details"),
            QStringLiteral("sender question"),    QStringLiteral("frmWelcome")};
}

namespace {

// The box the program shows for the question the fake services were asked last, as the real
// services build it.
QWidget* lastQuestion(Fixture& fx, QWidget* over)
{
    const platform::FakeServices& fake = fx.fake();
    // With no question recorded the main window goes back, which open() then treats as a window
    // that failed to open.
    if (fake.asked.isEmpty())
        return over;
    // The lists of questions, button texts and defaults must grow together: only the first is
    // checked for being empty, and last() needs an element.
    const auto& [yes, no] = fake.offered.last();
    return app::newQuestion(fake.asked.last(), yes, no, over, fake.defaults.last());
}

} // namespace

// Within a branch the order matters: files, message text and the fake's answers are set up before
// the command or click that makes use of them.
QWidget* open(Fixture& fx, const QString& name)
{
    MainView& w = fx.start();
    w.show();
    Forms& forms = fx.forms();
    // The main window doubles as the mark for "nothing opened": a branch that finds its window
    // replaces this value, and the check after the branches looks for it.
    QWidget* window = w.widget();
    if (name == QLatin1String("frmOrnaquil")) {
        fx.beginMessage();
        fx.window().Frame6->recountNow(); // the meter under the send icon shows
    } else if (name == QLatin1String("frmOrnaquil sounds")) {
        fx.beginMessage();
        w.trigger("mnuSoundsWave");
    } else if (name == QLatin1String("frmPath2Zendrel")) {
        w.trigger("mnuSetPathtozendrel");
        window = &forms.frmPath2Zendrel();
    } else if (name == QLatin1String("frmPersonal")) {
        w.trigger("mnuPersonal");
        window = &forms.frmPersonal();
    } else if (name == QLatin1String("frmWritemessage")) {
        w.editMessage();
        window = &forms.frmWritemessage();
    } else if (name == QLatin1String("frmFontstyles")) {
        fx.beginMessage();
        w.trigger("mnuPopUpFontstyles");
        window = &forms.frmFontstyles();
    } else if (name == QLatin1String("frmHTMLtags")) {
        Fixture::writeFile(fx.programFile(QStringLiteral("htmltags.txt")), "<BR>\r\n<HR>\r\n");
        fx.beginMessage();
        w.Label1_Click();
        window = &forms.frmHTMLtags();
    } else if (name == QLatin1String("frmOpenFile")) {
        fx.beginMessage();
        w.trigger("mnuMessageEdit");
        window = &forms.frmOpenFile();
    } else if (name == QLatin1String("frmSaveFile")) {
        fx.beginMessage();
        // The text goes in before the exit is triggered, so the program is left with an unsent
        // message.
        w.insertAtCaret(QStringLiteral("unsent"));
        w.trigger("mnuFileExit");
        window = &forms.frmSaveFile();
    } else if (name == QLatin1String("frmWelcome")) {
        // No command leads here; the form is fetched and the common show() below brings it up.
        window = &forms.frmWelcome();
    } else if (name == QLatin1String("frmAbout")) {
        w.trigger("mnuHelpAbout");
        window = &forms.frmAbout();
    } else if (name == QLatin1String("frmColorpicker")) {
        fx.beginMessage();
        w.trigger("mnuFontFontcolor");
        window = &forms.frmColorpicker();
    } else if (name == QLatin1String("frmTables")) {
        fx.beginMessage();
        w.trigger("mnuTables");
        window = &forms.frmTables();
    } else if (name == QLatin1String("frmScrollingtext")) {
        fx.beginMessage();
        w.trigger("mnuCrollingtext");
        window = &forms.frmScrollingtext();
    } else if (name == QLatin1String("frmOutbox")) {
        // One message waiting, so that there is a row to withdraw.
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "<P><subject></P>\r\n");
        fx.beginMessage();
        w.insertAtCaret(QStringLiteral("Hello"));
        w.Image1_Click();
        fx.window().command("mnuOutbox")->trigger();
        forms.frmOutbox().waitForListing();
        window = &forms.frmOutbox();
    } else if (name == QLatin1String("frmLivePreview")) {
        fx.beginMessage();
        w.insertAtCaret(QStringLiteral("<A HREF=\"http://example.org/\">A link to read</A>"));
        fx.window().command("mnuLivePreview")->trigger();
        // Its page is built away from the window's thread and comes a moment later.
        if (!QTest::qWaitFor([&] { return fx.window().livePreview()->isSettled(); }, 10000))
            qWarning("the live preview's page never came");
        window = fx.window().livePreview();
    } else if (name == QLatin1String("draft question")) {
        Draft::Content draft;
        draft.title = QStringLiteral("Field day");
        draft.body = QStringLiteral("Meet at the hut");
        draft.written = QDateTime(QDate(2026, 6, 27), QTime(14, 3, 9));
        Fixture::writeFile(fx.programFile(Draft::fileName()), Draft::serialize(draft));
        // The answer is queued before the question is asked, so the call comes back with false and
        // no box to wait on; lastQuestion() then builds the box to look at.
        fx.fake().answers = {false};
        fx.window().offerDraft();
        window = lastQuestion(fx, w.widget());
    } else if (name == QLatin1String("reference question")) {
        fx.beginMessage();
        // The callsign is set here but left alone for "sender question", so that the last question
        // is the one about the picture.
        fx.setCallsign(QStringLiteral("DL1ABC@DB0XYZ.#BAY.DEU.EU"));
        w.insertAtCaret(QStringLiteral("<IMG SRC=\"../HTMLIB/gone.gif\">"));
        fx.fake().answers = {false};
        w.Image1_Click();
        window = lastQuestion(fx, w.widget());
    } else if (name == QLatin1String("sender question")) {
        fx.beginMessage();
        w.insertAtCaret(QStringLiteral("Hello"));
        fx.fake().answers = {false};
        w.Image1_Click();
        window = lastQuestion(fx, w.widget());
    } else if (name == QLatin1String("meter details")) {
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "<P><subject></P>\r\n");
        fx.beginMessage();
        w.insertAtCaret(QStringLiteral("Hello"));
        fx.window().Frame6->lblMeter_Click();
        const QStringList& boxes = fx.fake().messageBoxes;
        if (!boxes.isEmpty())
            window = app::newMessageBox(boxes.last(), w.widget());
    }
    // For example, "meter details" with no recorded box still holds the main window and stops the
    // run here, while "frmOrnaquil sounds" passes because the main window is what it wants.
    if (!window || (window == w.widget() && !name.startsWith(QLatin1String("frmOrnaquil"))))
        qFatal("%s did not open", qPrintable(name));
    window->show();
    window->raise();
    window->activateWindow();
    // Only a warning, here and below: on a platform that activates no window, tests that don't
    // need the focus can still use the result.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(name));
    // The window system may report it active before the widgets hear of it (after a queueing,
    // whose answer comes through the event loop).
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s is not the active window", qPrintable(name));
    return window;
}

bool tabTo(QWidget* window, QWidget* target)
{
    // The limit counts key presses, not rounds of the window, so a target that can't be reached
    // ends the loop instead of hanging the test.
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == target)
            return true;
        // Focus that is lost or has gone to another window is brought back first, or the key would
        // go to the wrong place.
        if (!focus || focus->window() != window) {
            window->activateWindow();
            window->setFocus(Qt::TabFocusReason);
            // The window itself takes the key when nothing has the focus, so keyClick() never gets
            // a null widget.
            focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        }
        // A plain Tab would change the message and leave the focus where it is, using up the
        // remaining steps.
        if (qobject_cast<EditorBox*>(focus))
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The loop tests before it presses, so where the 200th key led is still to be tested.
    return QApplication::focusWidget() == target;
}

} // namespace everywindow

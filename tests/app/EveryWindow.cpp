#include "EveryWindow.h"

#include "Fixture.h"
#include "MainView.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "controls/EditorBox.h"
#include "editor/frmFontstyles.h"
#include "editor/frmHTMLtags.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "message/frmWritemessage.h"
#include "preview/frmAbout.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"

#include <QApplication>
#include <QTest>

namespace everywindow {

QStringList names()
{
    return {QStringLiteral("frmOrnaquil"),     QStringLiteral("frmOrnaquil sounds"),
            QStringLiteral("frmPath2Zendrel"), QStringLiteral("frmPersonal"),
            QStringLiteral("frmWritemessage"), QStringLiteral("frmFontstyles"),
            QStringLiteral("frmHTMLtags"),     QStringLiteral("frmOpenFile"),
            QStringLiteral("frmSaveFile"),     QStringLiteral("frmAbout"),
            QStringLiteral("frmColorpicker"),  QStringLiteral("frmTables"),
            QStringLiteral("frmScrollingtext")};
}

QWidget* open(Fixture& fx, const QString& name)
{
    MainView& w = fx.start();
    w.show();
    Forms& forms = fx.forms();
    QWidget* window = w.widget();
    if (name == QLatin1String("frmOrnaquil")) {
        fx.beginMessage();
    } else if (name == QLatin1String("frmOrnaquil sounds")) {
        fx.beginMessage();
        w.mnuSoundsWave_Click();
    } else if (name == QLatin1String("frmPath2Zendrel")) {
        w.mnuSetPathtozendrel_Click();
        window = &forms.frmPath2Zendrel();
    } else if (name == QLatin1String("frmPersonal")) {
        w.mnuPersonal_Click();
        window = &forms.frmPersonal();
    } else if (name == QLatin1String("frmWritemessage")) {
        w.mnuSendMessage_Click();
        window = &forms.frmWritemessage();
    } else if (name == QLatin1String("frmFontstyles")) {
        fx.beginMessage();
        w.mnuPopUpFontstyles_Click();
        window = &forms.frmFontstyles();
    } else if (name == QLatin1String("frmHTMLtags")) {
        Fixture::writeFile(fx.programFile(QStringLiteral("htmltags.txt")), "<BR>\r\n<HR>\r\n");
        fx.beginMessage();
        w.Label1_Click();
        window = &forms.frmHTMLtags();
    } else if (name == QLatin1String("frmOpenFile")) {
        fx.beginMessage();
        w.mnuMessageEdit_Click();
        window = &forms.frmOpenFile();
    } else if (name == QLatin1String("frmSaveFile")) {
        fx.beginMessage();
        w.insertAtCaret(QStringLiteral("unsent"));
        w.mnuFileExit_Click();
        window = &forms.frmSaveFile();
    } else if (name == QLatin1String("frmAbout")) {
        w.mnuHelpAbout_Click();
        window = &forms.frmAbout();
    } else if (name == QLatin1String("frmColorpicker")) {
        fx.beginMessage();
        w.mnuFontFontcolor_Click();
        window = &forms.frmColorpicker();
    } else if (name == QLatin1String("frmTables")) {
        fx.beginMessage();
        w.mnuTables_Click();
        window = &forms.frmTables();
    } else if (name == QLatin1String("frmScrollingtext")) {
        fx.beginMessage();
        w.mnuCrollingtext_Click();
        window = &forms.frmScrollingtext();
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(name));
    return window;
}

bool tabTo(QWidget* window, QWidget* target)
{
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == target)
            return true;
        if (!focus || focus->window() != window) {
            window->activateWindow();
            window->setFocus(Qt::TabFocusReason);
            focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        }
        if (qobject_cast<EditorBox*>(focus))
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

} // namespace everywindow

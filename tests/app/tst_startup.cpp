// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestHelpers.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/EditorBox.h"
#include "editor/frmFontstyles.h"
#include "preview/frmSaveFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <cstring>

using apptest::absent;
using apptest::ini;

// Checks how the program starts and how it ends: the main window's first state, then leaving by
// File, Exit, by a close request and by the end of a session, each with what it does to the
// settings file. Every test builds its own Fixture, so folders, settings file and faked services
// are fresh and the tests can run in any order. Files that start-up reads are changed before
// start(); later steps go through the MainView it returns, while the form registry tells which
// dialogs are loaded.
class TestStartup : public QObject
{
    Q_OBJECT

    static void expectSettingsWritten(const QString& file)
    {
        // A sample, not the full set: FONTSTYLE_1 and FONTSTYLE_5 stand for the five styles
        // between them. exitWithEmptyEditor() compares the complete list. HEIGTH has to be spelled
        // as it is in the file.
        const char* const keys[][2] = {
            {"PATH", "HTMLIB"},
            {"PERSONAL", "URL"},
            {"PERSONAL", "EMAIL"},
            {"PERSONAL", "AX25CALL"},
            {"PROGRAM_DONT_CHANGE", "HEIGTH"},
            {"PROGRAM_DONT_CHANGE", "WIDTH"},
            {"PROGRAM_DONT_CHANGE", "LEFT"},
            {"PROGRAM_DONT_CHANGE", "TOP"},
            {"EDITOR", "FONTSIZE"},
            {"EDITOR", "FONTNAME"},
            {"EDITOR", "FORECOLOR"},
            {"HTML", "FONTSTYLE_1"},
            {"HTML", "FONTSTYLE_5"},
        };
        // Only a key's presence counts, not its value. A failing QVERIFY2 leaves just this helper;
        // the calling test is marked as failed but carries on with its next line.
        for (const auto& [section, key] : keys)
            QVERIFY2(ini(file, section, key) != absent(), key);
    }

private slots:
    void startUpState()
    {
        Fixture fx;
        MainView& w = fx.start();
        QVERIFY(!w.editorVisible());
        // The window hasn't been shown here, so isVisible() would be false for every control in
        // it; isHidden() tells whether this one was hidden itself.
        QVERIFY(w.txtSendMessage->isHidden());
        for (QScrollBar* bar : w.vslKleur)
            QCOMPARE(bar->value(), 235);
        QVERIFY(!w.command("mnuMessageEdit")->isEnabled());
        // An action's visibility is a property of its own, so it can be true in a window that
        // isn't on screen: Edit is there but greyed out, while Images is missing altogether.
        QVERIFY(w.command("mnuMessageEdit")->isVisible());
        QVERIFY(!w.command("mnuImages")->isVisible());
        QVERIFY(w.menu("mnuSounds")->menuAction()->isVisible());
        // The Fixture made HTMLIB in the host folder, so the list opens there; noPictureFolder()
        // covers the other case.
        QCOMPARE(w.Dir1->path(), fx.hostFile(QStringLiteral("HTMLIB")));
        QCOMPARE(w.Drive1->drive(), w.Drive1->driveOf(w.Dir1->path()));
        // The host folder is a setting: no dialog is made to hold it.
        QVERIFY(!fx.forms().isLoaded<frmPath2Zendrel>());
        QCOMPARE(fx.forms().hostFolder(), fx.hostFolder());
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // A window manager may still close the window (its own button, Alt+F4): that runs File,
    // Exit, and the window stays until Exit ends the program.
    void closeRequestRunsExit_data()
    {
        // The rows part at the end of the test: with an empty editor Exit ends the program, with
        // text it stops at the save dialog.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty editor") << QString();
        QTest::newRow("text in the editor") << QStringLiteral("Hello");
    }
    void closeRequestRunsExit()
    {
        QFETCH(QString, text);
        Fixture fx;
        MainView& w = fx.start();
        if (!text.isEmpty()) {
            // showEditor() empties the editor, so the text can only go in after it.
            fx.showEditor();
            w.insertAtCaret(text);
        }
        w.show();
        // With the old file gone, the keys found below can only come from the Exit that close()
        // runs.
        QVERIFY(QFile::remove(fx.iniFile()));

        // The close is refused in both rows, even in the one where the program has ended by the
        // time close() returns.
        QVERIFY(!w.close());
        expectSettingsWritten(fx.iniFile());
        QVERIFY(fx.forms().isLoaded<frmOrnaquil>());
        frmSaveFile* save = fx.forms().loaded<frmSaveFile>();
        if (text.isEmpty()) {
            QVERIFY(w.programEnded());
            QVERIFY(!save);
        } else {
            QVERIFY(!w.programEnded());
            QVERIFY(save);
            QVERIFY(!save->isHidden());
        }
    }

    // Exit with a settings file that can't be written says so, naming the file and why, and
    // goes on.
    void exitWithUnwritableSettings()
    {
        Fixture fx;
        fx.start();
        // A folder in the settings file's place: no write can succeed, whoever runs the test.
        QVERIFY(QFile::remove(fx.iniFile()));
        // The folder takes the settings file's exact name, so opening that path for writing fails
        // with EISDIR, the reason expected in the message.
        QVERIFY(QDir().mkdir(fx.iniFile()));
        fx.main().trigger("mnuFileExit");
        // Comparing the whole list also proves that the message appears once and that no other
        // message comes with it.
        QCOMPARE(fx.fake().messageBoxes,
                 QStringList(QStringLiteral("The settings could not be saved to %1 (%2).")
                                 .arg(QDir::toNativeSeparators(fx.iniFile()),
                                      QString::fromLocal8Bit(std::strerror(EISDIR)))));
        QVERIFY(fx.main().programEnded());
    }

    // A host without a picture folder leaves the media list at the stored media folder.
    void noPictureFolder()
    {
        Fixture fx;
        // Both changes are made before start(), because start-up is what picks the media list's
        // folder. Temp serves as the stored folder since the Fixture has already created it.
        QVERIFY(QDir(fx.hostFile(QStringLiteral("HTMLIB"))).removeRecursively());
        const QString media = fx.hostFile(QStringLiteral("Temp"));
        modInifile::WriteIni(QStringLiteral("PATH"), QStringLiteral("HTMLIB"), media, fx.iniFile());
        QCOMPARE(fx.start().Dir1->path(), media);
    }

    // With nothing in the editor, Exit clears away the preview page in the host's Temp folder,
    // stores the settings and ends the program without bringing up the save dialog.
    void exitWithEmptyEditor()
    {
        Fixture fx;
        fx.start();
        const QString preview = fx.hostFile(QStringLiteral("Temp/preview.htm"));
        Fixture::writeFile(preview, "<HTML>");
        // Exit then has to make a new file, so the ZENDREL line written by the Fixture can't turn
        // up among the names compared below.
        QVERIFY(QFile::remove(fx.iniFile()));
        fx.main().trigger("mnuFileExit");

        QVERIFY(!QFile::exists(preview));
        expectSettingsWritten(fx.iniFile());
        // A new file holds the keys in the order they are written.
        QByteArrayList names;
        // A section is cut after its bracket and a key before its equals sign, so values and line
        // ends drop out: "[PATH]\r" gives "[PATH]" and "WIDTH=400\r" gives "WIDTH".
        for (const QByteArray& line : Fixture::readFile(fx.iniFile()).split('\n')) {
            if (!line.isEmpty())
                names << line.left(line.startsWith('[') ? line.indexOf(']') + 1
                                                        : line.indexOf('='));
        }
        // Both the set and the order are fixed here, so a setting that is added, dropped or moved
        // in what Exit writes needs the same change in this list.
        QCOMPARE(names.join(' '),
                 QByteArray("[PATH] HTMLIB [PERSONAL] URL EMAIL AX25CALL [PROGRAM_DONT_CHANGE] "
                            "HEIGTH WIDTH LEFT TOP [PROGRAM] URL [EDITOR] FONTSIZE FONTNAME "
                            "FORECOLOR [HTML] FONTSTYLE_1 FONTSTYLE_2 FONTSTYLE_3 FONTSTYLE_4 "
                            "FONTSTYLE_5 [SPELLING] ON LANGUAGE"));
        QVERIFY(fx.main().programEnded());
        QVERIFY(!fx.forms().isLoaded<frmSaveFile>());
    }

    // Text in the editor holds Exit up halfway: the settings are already stored, but the save
    // dialog is open and the program is still running.
    void exitWithText()
    {
        Fixture fx;
        fx.start();
        fx.showEditor();
        fx.main().insertAtCaret(QStringLiteral("Hello"));
        fx.main().trigger("mnuFileExit");

        expectSettingsWritten(fx.iniFile());
        frmSaveFile* save = fx.forms().loaded<frmSaveFile>();
        QVERIFY(save);
        QVERIFY(!save->isHidden());
        QVERIFY(!fx.main().programEnded());
    }

    // The personal dialog's unconfirmed edits are what Exit stores.
    void exitStoresOpenPersonalEdits()
    {
        Fixture fx;
        fx.start().trigger("mnuPersonal");
        frmPersonal& personal = fx.forms().frmPersonal();
        QVERIFY(!personal.isHidden());
        // The dialog's OK is never clicked, so the new address can reach the file only if Exit
        // reads it from the open dialog.
        personal.Text2->setText(QStringLiteral("edited@example.org"));
        fx.main().trigger("mnuFileExit");
        QCOMPARE(ini(fx.iniFile(), "PERSONAL", "EMAIL"), QStringLiteral("edited@example.org"));
    }

    // Logging off: every window goes, the last loaded first, and nothing is written.
    void sessionEnd()
    {
        Fixture fx;
        MainView& w = fx.start();
        // The loading order matters: personal, font styles, host folder. The list expected below
        // is this order reversed.
        w.trigger("mnuPersonal");
        fx.forms().frmFontstyles();
        w.trigger("mnuSetPathtozendrel");
        // Read once all three dialogs are loaded, so that a difference at the end can only come
        // from the unloading.
        const QByteArray before = Fixture::readFile(fx.iniFile());

        QStringList gone;
        // The order in this list has no influence on the result, as each name is added when its
        // form is destroyed. All three must be loaded, since connect() needs a sender. The name is
        // copied now instead of being asked of a dying object.
        for (Form* form : std::initializer_list<Form*>{fx.forms().loaded<frmPath2Zendrel>(),
                                                       fx.forms().loaded<frmPersonal>(),
                                                       fx.forms().loaded<frmFontstyles>()})
            connect(form, &QObject::destroyed, this,
                    [&gone, name = form->objectName()] { gone << name; });
        w.Form_Unload();
        // The registry must have dropped the forms already, before the deferred deletions below
        // are carried out.
        QVERIFY(!fx.forms().isLoaded<frmPath2Zendrel>());
        QVERIFY(!fx.forms().isLoaded<frmPersonal>());
        QVERIFY(!fx.forms().isLoaded<frmFontstyles>());
        // No event loop runs here, so deletions asked for with deleteLater() are delivered by
        // hand. They come in the order they were posted, which is what fills the list, and they
        // come while the list captured by reference still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gone,
                 (QStringList{QStringLiteral("frmPath2Zendrel"), QStringLiteral("frmFontstyles"),
                              QStringLiteral("frmPersonal")}));
        QCOMPARE(Fixture::readFile(fx.iniFile()), before);
        QVERIFY(!w.programEnded());
        // The main window itself may now be closed by the session.
        w.show();
        // The opposite of closeRequestRunsExit(): once Form_Unload() has run, the same close() is
        // accepted.
        QVERIFY(w.close());
    }
};

ORNAQUIL_TEST(TestStartup)
#include "tst_startup.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestHelpers.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "controls/CheckButton.h"
#include "controls/DirListBox.h"
#include "controls/FileListBox.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using apptest::ini;

// Opens the host folder dialog and the personal dialog from the running main view, then checks
// their effect on the open windows, on the shared Forms object and on the settings file. Each test
// slot builds its own Fixture, starts the main view in it, triggers a menu command and works the
// dialog with simulated input. A slot ending in _data supplies the rows that the slot of the same
// name fetches with QFETCH. The stored settings are read as raw bytes before the dialog is used,
// so that a cancelled or failed save can be compared byte for byte afterwards.
class TestDialogs : public QObject
{
    Q_OBJECT

    static QByteArray quoteSection()
    {
        // The order of the keys matters: personalOk compares the whole block when the section is
        // new, and looks for the single lines when the section already existed.
        return "BG_LEFT=#CECECE\r\nTEXT=QUOTE:\r\nFONTFACE_LEFT=Comic Sans MS\r\n"
               "FONTSIZE_LEFT=5\r\nFONTCOLOR_LEFT=#FF0000\r\nBG_RIGHT=#DDDDDD\r\n"
               "FONTFACE_RIGHT=Comic Sans MS\r\nFONTSIZE_RIGHT=3\r\nFONTCOLOR_RIGHT=#000000\r\n";
    }

private slots:
    // OK takes the folder selected, whether entered or clicked once, stores it and puts it
    // in force at once: the open header dialog's address book and the media browser follow.
    // Cancel changes nothing, and the dialog opens again on the folder in force.
    void hostFolderDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("entered, OK") << QStringLiteral("enter");
        QTest::newRow("clicked once, OK") << QStringLiteral("click");
        QTest::newRow("entered, Cancel") << QStringLiteral("cancel");
    }
    void hostFolderDialog()
    {
        QFETCH(QString, how);
        // The two OK rows differ just in how the folder gets selected; from here on this flag
        // picks the button and the expected values.
        const bool ok = how != QLatin1String("cancel");
        Fixture fx;
        const QString other = fx.hostFile(QStringLiteral("Other Host"));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/HTMLIB")));
        // The new host's book has one entry where the old one shows two, so the length of the list
        // tells which book is loaded.
        Fixture::writeFile(other + QStringLiteral("/Address.txt"),
                           "PA3XYZ Jan Jansen                PI8ABC.#ZH.NLD.EU\r\n");
        Fixture::writeFile(other + QStringLiteral("/Mail/SEND/G17.txt"), "P\r\nPA3XYZ\r\n");
        // Read before start(), so in the Cancel row a change made to the file by the start itself
        // would fail the comparison too.
        const QByteArray before = Fixture::readFile(fx.iniFile());
        MainView& w = fx.start();
        // The outbox is open on the old host's empty mail folder.
        frmOutbox& outbox = fx.forms().frmOutbox();
        outbox.show();
        QCOMPARE(outbox.lstOutbox->topLevelItemCount(), 0);
        w.editMessage(); // the header dialog is open, with the old address book
        frmWritemessage& header = fx.forms().frmWritemessage();
        // Polled, because the list may fill while events run. Waiting for 2 first also proves that
        // the 1 expected after OK comes from the change of folder.
        QTRY_COMPARE(header.liAddress->count(), 2);
        w.trigger("mnuSetPathtozendrel");
        frmPath2Zendrel& dialog = fx.forms().frmPath2Zendrel();
        QVERIFY(!dialog.isHidden());
        QCOMPARE(dialog.Dir1->path(), fx.hostFolder());

        if (how == QLatin1String("click")) {
            // "Other Host" lies directly in the host folder, so the dialog lists it at once and no
            // folder has to be entered to reach it.
            QVERIFY(dialog.Dir1->subfolderNames().contains(QStringLiteral("Other Host")));
            const QList<QListWidgetItem*> found =
                dialog.Dir1->findItems(QStringLiteral("Other Host"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            // An item outside the visible part would have its rectangle outside the viewport, and
            // the click would miss it. The click goes to the viewport because that is the widget
            // whose coordinates visualItemRect() uses.
            dialog.Dir1->scrollToItem(found.first());
            QTest::mouseClick(dialog.Dir1->viewport(), Qt::LeftButton, {},
                              dialog.Dir1->visualItemRect(found.first()).center());
            // path() still names the parent after a single click, so OK has to take the selected
            // row and not simply path().
            QCOMPARE(dialog.Dir1->path(), fx.hostFolder()); // selected, not entered
        } else {
            // The Cancel row comes through here as well: the other folder has really been entered
            // when it is discarded.
            QCOMPARE(dialog.Dir1->setPath(other), DirListBox::SetPathResult::Ok);
        }
        // Browsing alone changes nothing.
        QCOMPARE(fx.forms().hostFolder(), fx.hostFolder());
        CheckButton* button = ok ? dialog.Check1 : dialog.Check2;
        QTest::mouseClick(button, Qt::LeftButton);

        // This dialog is hidden and not unloaded, which is why the same reference can be used
        // again after the menu command below.
        QVERIFY(dialog.isHidden());
        QCOMPARE(button->value(), 2);
        const QString inForce = ok ? other : fx.hostFolder();
        QCOMPARE(fx.forms().hostFolder(), inForce);
        QTRY_COMPARE(header.liAddress->count(), ok ? 1 : 2);
        // Read off the window's thread as soon as the folder changes.
        QVERIFY(outbox.waitForListing());
        QCOMPARE(outbox.lstOutbox->topLevelItemCount(), ok ? 1 : 0);
        QCOMPARE(w.Dir1->path(), inForce + QStringLiteral("/HTMLIB"));
        // The file holds the path with the system's own separators, while Forms compares equal to
        // the form with forward slashes; hence the conversion on the expected side.
        if (ok)
            QCOMPARE(ini(fx.iniFile(), "PATH", "ZENDREL"), QDir::toNativeSeparators(other));
        else
            QCOMPARE(Fixture::readFile(fx.iniFile()), before);
        w.trigger("mnuSetPathtozendrel");
        QCOMPARE(dialog.Dir1->path(), inForce);
        dialog.hide();

        // Loading the settings again (the personal dialog's OK) keeps the folder in force.
        w.trigger("mnuPersonal");
        QTest::mouseClick(fx.forms().frmPersonal().cmdOK, Qt::LeftButton);
        QCOMPARE(fx.forms().hostFolder(), inForce);

        // The next start uses what is stored.
        Forms next(fx.programFolder());
        // The main form is fetched before hostFolder() is read, so the value compared is the one
        // in force once that form exists. The first Forms object is still alive meanwhile.
        next.frmOrnaquil();
        QCOMPARE(next.hostFolder(), inForce);
    }

    // A program folder that can't be written to: confirming either dialog says so, naming the
    // settings file, and does the rest of its steps as ever.
    void unwritableSettings_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::newRow("host folder OK") << false;
        QTest::newRow("personal OK") << true;
    }
    void unwritableSettings()
    {
        QFETCH(bool, personal);
#ifdef Q_OS_UNIX
        // The super-user writes in spite of the mode bits, so the save would succeed and the
        // expected message would not appear.
        if (::geteuid() == 0)
            QSKIP("permissions don't bind the super-user");
#else
        QSKIP("a folder made read-only through its mode bits; POSIX only");
#endif
        Fixture fx;
        MainView& w = fx.start();
        const QByteArray before = Fixture::readFile(fx.iniFile());
        const QFile::Permissions writable = QFile::permissions(fx.programFolder());
        // The main view is started before this, while the folder is still writable. The settings
        // file keeps its own mode; what fails is creating or renaming a file in the folder, so the
        // message is expected because the save needs to do that.
        QVERIFY(QFile::setPermissions(fx.programFolder(), QFile::ReadOwner | QFile::ExeOwner));
        const QString other = fx.hostFile(QStringLiteral("HTMLIB"));
        if (personal) {
            w.trigger("mnuPersonal");
            QTest::keyClicks(fx.forms().frmPersonal().Text3, QStringLiteral("X"));
            QTest::mouseClick(fx.forms().frmPersonal().cmdOK, Qt::LeftButton);
        } else {
            w.trigger("mnuSetPathtozendrel");
            frmPath2Zendrel& dialog = fx.forms().frmPath2Zendrel();
            // A folder other than the one in force, so the check at the end can show that the
            // change took effect although it could not be stored.
            QCOMPARE(dialog.Dir1->setPath(other), DirListBox::SetPathResult::Ok);
            QTest::mouseClick(dialog.Check1, Qt::LeftButton);
        }
        // Put back before the checks below, since a failing QCOMPARE leaves the slot at once and
        // the folder would stay read-only.
        QVERIFY(QFile::setPermissions(fx.programFolder(), writable));

        // Comparing the whole list also proves that the failure is reported once, with the
        // system's text for EACCES.
        QCOMPARE(fx.fake().messageBoxes,
                 QStringList(QStringLiteral("The settings could not be saved to %1 (%2).")
                                 .arg(QDir::toNativeSeparators(fx.iniFile()),
                                      QString::fromLocal8Bit(std::strerror(EACCES)))));
        QCOMPARE(Fixture::readFile(fx.iniFile()), before);
        if (personal) {
            QVERIFY(!fx.forms().isLoaded<frmPersonal>());
        } else {
            QVERIFY(fx.forms().frmPath2Zendrel().isHidden());
            QCOMPARE(fx.forms().hostFolder(), other);
        }
    }

    // Empty boxes get placeholders; the quote section is reset whatever it held.
    void personalOk_data()
    {
        QTest::addColumn<QByteArray>("quoteBefore");
        QTest::newRow("no quote section") << QByteArray();
        // Holds the same nine keys as quoteSection(), each with a different value and in a
        // different order, so a key that is not reset shows up.
        QTest::newRow("edited by hand")
            << QByteArray("[QUOTE]\r\nTEXT=Zitat\r\nBG_LEFT=#123456\r\nFONTSIZE_RIGHT=7\r\n"
                          "BG_RIGHT=#ABCDEF\r\nFONTFACE_LEFT=Arial\r\nFONTSIZE_LEFT=1\r\n"
                          "FONTCOLOR_LEFT=#00FF00\r\nFONTFACE_RIGHT=Arial\r\n"
                          "FONTCOLOR_RIGHT=#0000FF\r\n");
    }
    void personalOk()
    {
        QFETCH(QByteArray, quoteBefore);
        Fixture fx;
        fx.writeIni(Fixture::readFile(fx.iniFile()) + quoteBefore);
        MainView& w = fx.start();
        w.trigger("mnuPersonal");
        frmPersonal& dialog = fx.forms().frmPersonal();
        // Checked before the boxes are cleared: the dialog opens on the value that the main view
        // displays.
        QCOMPARE(dialog.Text1->text(), w.lblURL->text());
        for (QLineEdit* box : {dialog.Text1, dialog.Text2, dialog.Text3})
            box->clear();
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

        QVERIFY(!fx.forms().isLoaded<frmPersonal>());
        const QString file = fx.iniFile();
        QCOMPARE(ini(file, "PERSONAL", "URL"), QStringLiteral("http://"));
        QCOMPARE(ini(file, "PERSONAL", "EMAIL"), QStringLiteral("Your E-mail address"));
        QCOMPARE(ini(file, "PERSONAL", "AX25CALL"), QStringLiteral("CALL@BBS"));
        // The placeholders must reach the labels of the main view too, not just the file.
        QCOMPARE(w.lblURL->text(), QStringLiteral("http://"));
        QCOMPARE(w.lblEmail->text(), QStringLiteral("Your E-mail address"));
        QCOMPARE(w.lblCall->text(), QStringLiteral("CALL@BBS"));
        const QByteArray quote = apptest::sectionBytes(Fixture::readFile(file), "QUOTE");
        if (quoteBefore.isEmpty()) {
            // Written in their order into a new section.
            QCOMPARE(quote, quoteSection());
        } else {
            // Splitting at the line feed leaves the carriage return on each piece, so adding the
            // line feed restores the full line, such as "FONTSIZE_LEFT=5\r\n". With its line end
            // included, 5 can't match 50. The empty piece after the last line feed is skipped.
            for (const QByteArray& line : quoteSection().split('\n')) {
                if (!line.isEmpty())
                    QVERIFY2(quote.contains(QByteArray(line + '\n')), line.constData());
            }
        }
    }

    // Cancel (or the close box) stores nothing; the values in force stay.
    void personalCancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void personalCancel()
    {
        QFETCH(bool, closeBox);
        Fixture fx;
        fx.writeIni(Fixture::readFile(fx.iniFile()) + "[PERSONAL]\r\nURL=http://mine.example\r\n");
        const QByteArray before = Fixture::readFile(fx.iniFile());
        MainView& w = fx.start();
        w.trigger("mnuPersonal");
        // Not to be used once the dialog has been left, because the form is unloaded then; the
        // last check asks Forms for it again.
        frmPersonal* dialog = &fx.forms().frmPersonal();
        QCOMPARE(dialog->Text1->toolTip(), QStringLiteral("http://mine.example"));
        dialog->Text1->clear();
        QTest::keyClicks(dialog->Text1, QStringLiteral("http://typed"));
        // The tool tip has to follow the typing, not just show the text the box was opened with.
        QCOMPARE(dialog->Text1->toolTip(), QStringLiteral("http://typed"));
        if (closeBox)
            dialog->close();
        else
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);

        QVERIFY(!fx.forms().isLoaded<frmPersonal>());
        QCOMPARE(Fixture::readFile(fx.iniFile()), before);
        QCOMPARE(w.lblURL->text(), QStringLiteral("http://mine.example"));
        w.trigger("mnuPersonal");
        QCOMPARE(fx.forms().frmPersonal().Text1->text(), QStringLiteral("http://mine.example"));
    }

    void personalLayout()
    {
        Fixture fx;
        fx.start().trigger("mnuPersonal");
        frmPersonal& dialog = fx.forms().frmPersonal();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Setup personal information"));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The designed size is the inner area, so a title bar never covers the buttons.
        QVERIFY(apptest::nearTwips(platform::toTwips(dialog.width()), 4755));
        // At 96 dpi a pixel is 15 twips, so 4755 by 2160 twips comes to 317 by 144 pixels.
        QVERIFY(apptest::nearTwips(platform::toTwips(dialog.height()), 2160));
        // bottom() is the last row inside the button, so less than the height means that the
        // button fits completely.
        QVERIFY(dialog.cmdOK->geometry().bottom() < dialog.height());
        for (QLabel* label : {dialog.lblHomepage, dialog.lblEmail, dialog.lblAX25}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            // The caption fits its label.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }
};

ORNAQUIL_TEST(TestDialogs)
#include "tst_dialogs.moc"

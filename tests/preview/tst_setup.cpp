// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "TestRegistry.h"

#include "FakeServices.h"
#include "MainView.h"
#include "app/Forms.h"
#include "forms/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program folder whose path holds what a shell or a command line would take apart.
struct OddProgramFolder
{
    platform::ScopedFakeServices services;
    QTemporaryDir temp;
    QString folder;
    std::unique_ptr<Forms> forms;

    OddProgramFolder()
    {
#ifdef Q_OS_WIN
        // Windows names can't hold a double quote.
        folder = QDir(temp.path()).filePath(QStringLiteral("My Ornaquil; & %HOME% $HOME 'x'"));
#else
        folder = QDir(temp.path()).filePath(QStringLiteral("My \"Ornaquil\"; & $HOME 'x'"));
#endif
        // The folder has to exist before the forms are made on it.
        QDir().mkpath(folder);
        forms = std::make_unique<Forms>(folder);
        forms->frmOrnaquil();
    }
    ~OddProgramFolder()
    {
        // The forms are ended here, before any member is destroyed, so the services and the
        // temporary folder are still there for whatever they do at their end.
        forms.reset();
    }
};

// Finds a menu item by its object name among the four that hand a file to the editor. Any other
// name gives null, which the test checks before it triggers the item.
QAction* setupItem(MainView& main, const QString& name)
{
    for (QAction* item : {main.command("mnuSetupHeader"), main.command("mnuSetupHTML"),
                          main.command("mnuSetupSig"), main.command("mnuEditOrnaquilini")})
        if (item->objectName() == name)
            return item;
    return nullptr;
}

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT
private slots:
    void setupItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("onDisk");   // the file as it lies in the folder, or empty
        QTest::addColumn<QString>("expected"); // the name handed to the editor

        QTest::newRow("header, missing")
            << QStringLiteral("mnuSetupHeader") << QString() << QStringLiteral("header.txt");
        QTest::newRow("tags, present")
            << QStringLiteral("mnuSetupHTML") << QStringLiteral("htmltags.txt")
            << QStringLiteral("htmltags.txt");
        // The name on disk wins over the program's own spelling, or a second file would be started
        // beside SIG.TXT where names are case-sensitive.
        QTest::newRow("signature, other case")
            << QStringLiteral("mnuSetupSig") << QStringLiteral("SIG.TXT")
            << QStringLiteral("SIG.TXT");
        QTest::newRow("settings file")
            << QStringLiteral("mnuEditOrnaquilini") << QStringLiteral("Ornaquil.ini")
            << QStringLiteral("Ornaquil.ini");
        // With nothing on disk the name falls back to small letters, unlike the row above, where
        // the file's own spelling is used.
        QTest::newRow("settings file, missing")
            << QStringLiteral("mnuEditOrnaquilini") << QString() << QStringLiteral("ornaquil.ini");
    }

    void setupItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, onDisk);
        QFETCH(QString, expected);

        OddProgramFolder odd;
        // The file has to lie there before the command runs, since the name handed over depends on
        // what is found.
        if (!onDisk.isEmpty())
            Fixture::writeFile(QDir(odd.folder).filePath(onDisk), "x");
        MainView main(odd.forms->frmOrnaquil());
        QAction* action = setupItem(main, item);
        QVERIFY(action);
        action->trigger();

        const QString path = QDir(odd.forms->programFolder()).filePath(expected);
        // The list must hold exactly this one path, with its quotes, spaces and dollar sign as
        // they are, neither escaped nor split.
        QCOMPARE(odd.services.fake.edited, QStringList{path});
        QVERIFY(odd.services.fake.messageBoxes.isEmpty());
        // Handing a missing file over doesn't create it.
        QCOMPARE(QFileInfo::exists(path), !onDisk.isEmpty());
    }

    void editorThatCannotStart()
    {
        Fixture fx;
        MainView& main = fx.start();
        // The editor is made to fail before the command is triggered. The message then has to name
        // the file in the platform's own notation, so that the user can find it.
        fx.fake().editSucceeds = false;
        main.command("mnuSetupSig")->trigger();
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(fx.fake().messageBoxes.first().contains(QDir::toNativeSeparators(
            QDir(fx.forms().programFolder()).filePath(QStringLiteral("sig.txt")))));
    }

    void helpAndUpdate_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("the shell opens it") << true;
        QTest::newRow("nothing opens it: said, naming it") << false;
    }

    void helpAndUpdate()
    {
        QFETCH(bool, opens);
        OddProgramFolder odd;
        odd.services.fake.openSucceeds = opens;
        MainView main(odd.forms->frmOrnaquil());

        main.command("mnuHelpHelp")->trigger();
        // The space, semicolon, quotes and ampersand would be changed by a shell or by cleaning up
        // the address. It has to arrive character for character.
        const QString address = QStringLiteral("http://example.org/a b/Ornaquil?v=1;x=\"2\"&y");
        // Set after the main window was made, so the command must read the address when it is
        // triggered.
        odd.forms->settings().setDownloadPage(address);
        main.command("mnuHelpCheck")->trigger();

        const QString help =
            QDir(odd.forms->programFolder()).filePath(QStringLiteral("ornaquil.htm"));
        // Holds in both rows, as an attempt is recorded even if it fails. The help page comes
        // first because its command was triggered first.
        QCOMPARE(odd.services.fake.opened, (QStringList{help, address}));
        const QStringList& said = odd.services.fake.messageBoxes;
        if (opens) {
            QVERIFY(said.isEmpty());
        } else {
            // Each failed attempt gives one message of its own, in the same order, naming what
            // could not be opened.
            QCOMPARE(said.size(), 2);
            QVERIFY2(said[0].contains(QDir::toNativeSeparators(help)), qPrintable(said[0]));
            QVERIFY2(said[1].contains(address), qPrintable(said[1]));
        }
    }

    // The help page beside the program covers every menu the main window shows.
    void helpPageNamesEveryMenu()
    {
        QFile page(QStringLiteral(ORNAQUIL_RESOURCES "/ornaquil.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Latin-1 gives one character for each byte, so no byte of the page can make the reading
        // fail.
        const QString html = QString::fromLatin1(page.readAll());
        QVERIFY(html.contains(QStringLiteral("<title>"), Qt::CaseInsensitive));

        Fixture fx;
        MainView& main = fx.start();
        QStringList captions;
        // Takes the caption of each visible menu and of the items directly in it. For a submenu
        // its own caption is taken, but not the items inside.
        for (QAction* top : main.menuBar->actions()) {
            if (!top->menu() || !top->isVisible())
                continue;
            captions << top->text();
            for (QAction* item : top->menu()->actions())
                if (!item->isSeparator())
                    captions << item->text();
        }
        // Without this an empty list would let the loop below pass without comparing anything.
        QVERIFY(captions.size() > 20);
        for (QString caption : captions) {
            // The ampersand marks the shortcut letter and isn't shown, so "&File" is looked up as
            // "File". It has to go before the escaping, which would turn it into an entity.
            caption.remove(u'&');
            caption = caption.trimmed();
            QVERIFY2(html.contains(caption.toHtmlEscaped()), qPrintable(caption));
        }
    }
};

ORNAQUIL_TEST(TestSetup)
#include "tst_setup.moc"

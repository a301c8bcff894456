// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The first start's welcome: each way through it, what is in force afterwards and what the
// settings file holds; and the notice of a host folder that isn't there.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/DemoHost.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmWelcome.h"
#include "controls/CheckButton.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "forms/Settings.h"
#include "message/frmWritemessage.h"
#include "platform/modInifile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// HOME for the length of a test, so that the Wine drive looked at is the test's own.
class ScopedHome
{
public:
    explicit ScopedHome(const QString& home) : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
    }
    ~ScopedHome() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

QString ini(const QString& file, const char* section, const char* key)
{
    return modInifile::ReadIni(QString::fromLatin1(section), QString::fromLatin1(key), file);
}

} // namespace

class TestWelcome : public QObject
{
    Q_OBJECT

private slots:
    void firstStart_data()
    {
        QTest::addColumn<bool>("wine");       // a Zendrel under the Wine drive C:
        QTest::addColumn<QString>("choice");  // found, other, demo, skip
        QTest::addColumn<QString>("other");   // the folder typed for "other": a host, or none
        QTest::addColumn<bool>("writable");   // the program folder
        QTest::addColumn<QString>("inForce"); // wine, other, demo, default
        QTest::addColumn<bool>("stays");      // the welcome is still open, nothing stored
        QTest::addColumn<bool>("enter");      // Enter in the last field typed, not a click

        QTest::newRow("found host") << true << "found"
                                    << "" << true << "wine" << false << false;
        QTest::newRow("none found, a folder typed") << false << "other"
                                                    << "host" << true << "other" << false << true;
        QTest::newRow("none found, a folder that isn't there")
            << false << "other"
            << "missing" << true << "default" << true << false;
        QTest::newRow("demo") << false << "demo"
                              << "" << true << "demo" << false << true;
        QTest::newRow("skipped") << true << "skip"
                                 << "" << true << "default" << false << false;
        QTest::newRow("demo in an unwritable folder") << false << "demo"
                                                      << "" << false << "default" << true << false;
    }
    void firstStart()
    {
        QFETCH(bool, wine);
        QFETCH(QString, choice);
        QFETCH(QString, other);
        QFETCH(bool, writable);
        QFETCH(QString, inForce);
        QFETCH(bool, stays);
        QFETCH(bool, enter);
#ifdef Q_OS_UNIX
        if (!writable && ::geteuid() == 0)
            QSKIP("permissions don't bind the super-user");
#else
        if (!writable)
            QSKIP("a folder made read-only through its mode bits; POSIX only");
#endif

        QTemporaryDir home;
        const ScopedHome scopedHome(home.path());
        const QString wineHost = home.filePath(QStringLiteral(".wine/dosdevices/c:/Zendrel"));
        if (wine)
            QVERIFY(QDir().mkpath(wineHost));
        QTemporaryDir otherHost;

        Fixture fx(false);
        Forms& forms = fx.forms();
        QVERIFY(frmWelcome::isFirstStart(forms));
        MainView& w = fx.start();
        const QString defaultHost = forms.hostFolder();
        frmWelcome& welcome = forms.frmWelcome();
        QSignalSpy finished(&welcome, &frmWelcome::finished);
        welcome.show();

        // What is offered: Zendrel where it was found, else the demo.
        QCOMPARE(welcome.optFound->isVisibleTo(&welcome), wine);
        QCOMPARE(welcome.optFound->isChecked(), wine);
        QCOMPARE(welcome.optDemo->isChecked(), !wine);
        if (wine)
            QVERIFY(welcome.optFound->text().contains(QDir::toNativeSeparators(wineHost)));

        QTest::keyClicks(welcome.txtCall, QStringLiteral("pa3xyz"));
        QTest::keyClicks(welcome.txtBBS, QStringLiteral("pi8abc"));
        QCOMPARE(welcome.txtCall->text(), QStringLiteral("PA3XYZ"));
        if (choice == QLatin1String("other")) {
            const QString typed = other == QLatin1String("host")
                                      ? otherHost.path()
                                      : otherHost.filePath(QStringLiteral("gone"));
            QTest::keyClicks(welcome.txtOther, QDir::toNativeSeparators(typed));
            QVERIFY(welcome.optOther->isChecked());
        } else if (choice == QLatin1String("demo")) {
            welcome.optDemo->click();
        }

        const QFile::Permissions before = QFile::permissions(fx.programFolder());
        if (!writable)
            QVERIFY(QFile::setPermissions(fx.programFolder(), QFile::ReadOwner | QFile::ExeOwner));
        if (enter)
            QTest::keyClick(choice == QLatin1String("other") ? welcome.txtOther : welcome.txtBBS,
                            Qt::Key_Return);
        else
            QTest::mouseClick(choice == QLatin1String("skip") ? welcome.cmdSkip : welcome.cmdStart,
                              Qt::LeftButton);
        QFile::setPermissions(fx.programFolder(), before);

        const QString demo = demohost::folderIn(fx.programFolder());
        const QString expected = inForce == QLatin1String("wine")    ? wineHost
                                 : inForce == QLatin1String("other") ? otherHost.path()
                                 : inForce == QLatin1String("demo")  ? demo
                                                                     : defaultHost;
        QCOMPARE(forms.hostFolder(), QDir::cleanPath(expected));
        QCOMPARE(finished.size(), stays ? 0 : 1);
        QCOMPARE(forms.isLoaded<frmWelcome>(), stays);
        QCOMPARE(fx.fake().messageBoxes.size(), stays ? 1 : 0);
        if (stays) {
            QVERIFY(!QFileInfo::exists(fx.iniFile()));
            QVERIFY(!QFileInfo::exists(demo));
            QVERIFY(!QFileInfo::exists(demo + QStringLiteral(".tmp")));
            return;
        }
        if (choice == QLatin1String("skip")) {
            // Nothing is stored: Exit writes the settings as on any start.
            QVERIFY(!QFileInfo::exists(fx.iniFile()));
            QCOMPARE(forms.settings().callsign(), QStringLiteral("callsign@homebbs"));
            return;
        }
        // Stored as the dialogs store them, and in force at once.
        QCOMPARE(ini(fx.iniFile(), "PATH", "ZENDREL"), QDir::toNativeSeparators(expected));
        QCOMPARE(ini(fx.iniFile(), "PERSONAL", "AX25CALL"), QStringLiteral("PA3XYZ@PI8ABC"));
        QCOMPARE(ini(fx.iniFile(), "QUOTE", "TEXT"), QStringLiteral("QUOTE:"));
        QCOMPARE(forms.settings().callsign(), QStringLiteral("PA3XYZ@PI8ABC"));
        QVERIFY(!frmWelcome::isFirstStart(forms));
        if (choice == QLatin1String("demo")) {
            QCOMPARE(w.Dir1->path(), demo + QStringLiteral("/HTMLIB"));
            for (const char* name : {"HTMLIB/sky.jpg", "HTMLIB/dot.jpg", "HTMLIB/board.bmp"})
                QVERIFY2(QImageReader(QDir(demo).filePath(QString::fromLatin1(name))).canRead(),
                         name);
            fx.beginMessage();
            QTRY_COMPARE(forms.frmWritemessage().liAddress->count(), 5);
        }
    }

    // A host folder that isn't there is said in the main window, with a button that opens the
    // host folder dialog; choosing one there takes the notice away.
    void missingHostFolder()
    {
        Fixture fx(false);
        fx.writeIni("[PATH]\r\nZENDREL=/no/such/zendrel\r\n");
        MainView& w = fx.start();
        w.show();
        frmOrnaquil& main = fx.window();
        QVERIFY(main.Frame5->Label3->isVisible());
        QVERIFY(main.Frame5->Label3->text().contains(QStringLiteral("/no/such/zendrel")));
        QVERIFY(main.Frame5->cmdNotice->isVisible());
        QTest::mouseClick(main.Frame5->cmdNotice, Qt::LeftButton);
        frmPath2Zendrel& dialog = fx.forms().frmPath2Zendrel();
        QVERIFY(dialog.isVisible());

        QTemporaryDir host;
        QCOMPARE(dialog.Dir1->setPath(host.path()), DirListBox::SetPathResult::Ok);
        QTest::mouseClick(dialog.Check1, Qt::LeftButton);
        QCOMPARE(fx.forms().hostFolder(), host.path());
        QVERIFY(!main.Frame5->Label3->isVisible());
        QVERIFY(!main.Frame5->cmdNotice->isVisible());
    }
};

ORNAQUIL_TEST(TestWelcome)
#include "tst_welcome.moc"

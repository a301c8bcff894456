// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestHelpers.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/Defaults.h"
#include "app/ReadWrite2INI.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using apptest::absent;
using apptest::ini;
using apptest::nearTwips;

// Tests the settings in both directions: start() reads the INI file into the controls, and
// ReadWrite2INI::SaveSettings writes the controls back. The tests look at the controls themselves,
// so a value counts as read only once it shows there. A file has to be written before start(), and
// positions and sizes are in twips, compared with nearTwips where the rest is compared exactly.
class TestSettings : public QObject
{
    Q_OBJECT

    // Points HOME at a temporary folder for the lifetime of the guard, so the Wine drive that
    // "C:\..." maps to is one the test controls.
    struct ScopedHome
    {
        QTemporaryDir dir;
        // Member initialisers run before the constructor's body, so this holds the old value by
        // the time HOME is changed. On the way out the destructor's body restores HOME before dir
        // removes the folder.
        QByteArray saved = qgetenv("HOME");
        ScopedHome() { qputenv("HOME", dir.path().toUtf8()); }
        ~ScopedHome() { qputenv("HOME", saved); }
        QString wineC() const { return dir.filePath(QStringLiteral(".wine/dosdevices/c:")); }
    };

    // Gives the text colour as the decimal number used for FORECOLOR, with red in the lowest byte:
    // black is 0, pure green 255 * 256 = 65280, pure blue 255 * 65536 = 16711680.
    static QString editorColor(const MainView& w)
    {
        return QString::number(
            defaults::numberFromColor(w.txtSendMessage->palette().color(QPalette::Text)));
    }

private slots:
    void defaultsWithoutFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("finds C:\\Zendrel in Wine's drive C: of a home of its own; POSIX only (on "
              "Windows the default is the system's own C:\\Zendrel, which a test must not make)");
#endif
        Fixture fx(false);
        // Must exist before start(), which is when the default folder is looked up.
        ScopedHome home;
        const QString zendrel = QDir(home.wineC()).filePath(QStringLiteral("Zendrel"));
        // Both folders have to be on disk first: the media folder is expected to be the host
        // folder's htmlib, and a missing media folder would give way to the current one.
        QVERIFY(QDir().mkpath(zendrel + QStringLiteral("/htmlib")));
        MainView& w = fx.start();

        // A twip is 1/1440 inch, so at 96 dpi one pixel is 15 twips and a size that has been
        // through whole pixels may come back slightly changed. 1110 happens to be exactly 74
        // pixels.
        QVERIFY2(nearTwips(w.outerLeft(), 1110), qPrintable(QString::number(w.outerLeft())));
        QVERIFY2(nearTwips(w.outerTop(), 1005), qPrintable(QString::number(w.outerTop())));
        QVERIFY2(nearTwips(w.outerWidth(), 9705), qPrintable(QString::number(w.outerWidth())));
        QVERIFY2(nearTwips(w.outerHeight(), 7035), qPrintable(QString::number(w.outerHeight())));
        // "C:\Zendrel" is the Wine drive's folder, found whatever the case of its parts.
        QCOMPARE(fx.forms().hostFolder(), zendrel);
        QCOMPARE(w.Dir1->path(), zendrel + QStringLiteral("/htmlib"));
        QCOMPARE(w.lblURL->text(), defaults::homepage());
        QCOMPARE(w.lblEmail->text(), defaults::email());
        QCOMPARE(w.lblCall->text(), QStringLiteral("callsign@homebbs"));
        QCOMPARE(w.lblDownloadURL->text(), defaults::downloadPage());
        QCOMPARE(w.txtSendMessage->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w.txtSendMessage->font().pointSizeF(), 9.75);
        QCOMPARE(editorColor(w), QStringLiteral("0"));
        const QStringList faces{QStringLiteral("Arial"), QStringLiteral("Comic Sans MS"),
                                QStringLiteral("Courier"), QStringLiteral("Times New Roman"),
                                QStringLiteral("Verdana")};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.faceItems()[std::size_t(i)]->text(), faces[i]);
        QVERIFY(!QFile::exists(fx.iniFile())); // reading creates nothing
    }

    // Everything read from a file comes back out of the controls: the file is removed before
    // saving, so nothing can pass through unread.
    void roundTrip()
    {
        Fixture fx;
        // 19 + 600 + 4 = 623 characters. The "/end" at the tail shows that a long value is neither
        // cut off nor changed at its far end.
        const QByteArray longUrl = "http://example.net/" + QByteArray(600, 'a') + "/end";
        // Has to be an existing folder. A missing one is replaced by the current folder, as
        // unusableValues checks, and saving would then write that path.
        const QByteArray media = apptest::native(fx.hostFile(QStringLiteral("HTMLIB")));
        struct Row
        {
            const char* section;
            const char* key;
            QByteArray value;
            // True for window positions and sizes, which are compared with nearTwips; the other
            // values must come back character for character.
            bool twips;
        };
        // The sizes, positions, colour and font faces differ from the defaults checked in
        // defaultsWithoutFile, so a setting that was skipped on reading can't pass by luck. HEIGTH
        // is the spelling the program reads and writes, so it has to stay as it is.
        const Row rows[] = {
            {"PATH", "HTMLIB", media, false},
            {"PERSONAL", "URL", longUrl, false},
            {"PERSONAL", "EMAIL", "hans@example.net", false},
            {"PERSONAL", "AX25CALL", "DL1ABC@DB0XYZ.#BAY.DEU.EU", false},
            {"PROGRAM_DONT_CHANGE", "WIDTH", "8400", true},
            {"PROGRAM_DONT_CHANGE", "HEIGTH", "6000", true},
            {"PROGRAM_DONT_CHANGE", "LEFT", "300", true},
            {"PROGRAM_DONT_CHANGE", "TOP", "450", true},
            {"PROGRAM", "URL", "https://updates.example.net/ornaquil", false},
            {"EDITOR", "FONTSIZE", "12.75", false},
            {"EDITOR", "FONTNAME", "Courier New", false},
            {"EDITOR", "FORECOLOR", "16711680", false}, // blue
            {"HTML", "FONTSTYLE_1", "Georgia", false},
            {"HTML", "FONTSTYLE_2", "Tahoma", false},
            {"HTML", "FONTSTYLE_3", "Lucida Console", false},
            {"HTML", "FONTSTYLE_4", "Impact", false},
            {"HTML", "FONTSTYLE_5", "Garamond", false},
        };
        for (const Row& row : rows) {
            modInifile::WriteIni(QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                                 QString::fromUtf8(row.value), fx.iniFile());
        }
        MainView& w = fx.start();
        QCOMPARE(w.lblURL->text().size(), longUrl.size());
        // 16711680 is 0xFF0000, and with blue in the highest of the three bytes that is pure blue;
        // read as the usual RRGGBB it would be red.
        QCOMPARE(w.txtSendMessage->palette().color(QPalette::Text), QColor(0, 0, 255));
        // The face from FONTSTYLE_3 becomes the menu entry's own text, which is also where saving
        // can find it again.
        QCOMPARE(w.command("mnuFontfontstyle3")->text(), QStringLiteral("Lucida Console"));

        QVERIFY(QFile::remove(fx.iniFile()));
        ReadWrite2INI::SaveSettings(fx.forms());
        for (const Row& row : rows) {
            const QString written = ini(fx.iniFile(), row.section, row.key);
            // Names the row in a failure message, since the loop runs inside one test function;
            // the value is cut to 80 characters because of the long URL.
            const QString what = QStringLiteral("%1 %2: %3")
                                     .arg(QString::fromLatin1(row.section),
                                          QString::fromLatin1(row.key), written.left(80));
            if (row.twips)
                QVERIFY2(nearTwips(written.toInt(), row.value.toInt()), qPrintable(what));
            else
                QVERIFY2(written == QString::fromUtf8(row.value), qPrintable(what));
        }
        // Keys with writers of their own are left alone.
        QCOMPARE(ini(fx.iniFile(), "PATH", "ZENDREL"), absent());
        QCOMPARE(ini(fx.iniFile(), "PROGRAM_DONT_CHANGE", "EMAIL"), absent());
        QCOMPARE(ini(fx.iniFile(), "PROGRAM_DONT_CHANGE", "URL"), absent());
        QCOMPARE(ini(fx.iniFile(), "QUOTE", "TEXT"), absent());
    }

    // Each row is a whole INI file, the name of the one value to look at after start(), and what
    // that value should be. The probe names are matched as text in unusableValues(), so a new one
    // needs a branch there.
    void unusableValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        const QByteArray win = "[PROGRAM_DONT_CHANGE]\r\n";
        const QByteArray ed = "[EDITOR]\r\n";
        // A height stored under the right spelling only.
        QTest::newRow("HEIGHT for HEIGTH") << win + "HEIGHT=5000\r\n"
                                           << "height"
                                           << "7035";
        // Unconvertible sizes leave the designed 9585.
        QTest::newRow("WIDTH no number") << win + "WIDTH=wide\r\n"
                                         << "width"
                                         << "9585";
        // An empty value is not the same as a missing key: it gives the designed 9585, whereas
        // without the key the width is 9705.
        QTest::newRow("WIDTH empty") << win + "WIDTH=\r\n"
                                     << "width"
                                     << "9585";
        // Were the comma dropped as a thousands separator, the result would be 9705, so 9585 shows
        // that the text was refused.
        QTest::newRow("WIDTH comma") << win + "WIDTH=9,705\r\n"
                                     << "width"
                                     << "9585";
        QTest::newRow("WIDTH negative") << win + "WIDTH=-100\r\n"
                                        << "width"
                                        << "9585";
        // A well-formed number, but far beyond what an int can hold, so converting the text is not
        // enough and the range matters too.
        QTest::newRow("WIDTH absurd") << win + "WIDTH=1e30\r\n"
                                      << "width"
                                      << "9585";
        // A fraction is accepted and the size used, unlike the rows above: 8400.4 comes out near
        // 8400.
        QTest::newRow("WIDTH with fraction") << win + "WIDTH=8400.4\r\n"
                                             << "width"
                                             << "8400";
        // Position falls back the same way as width: 60 here, against 1110 when the file has no
        // LEFT.
        QTest::newRow("LEFT no number") << win + "LEFT=x\r\n"
                                        << "left"
                                        << "60";
        // Taken, then the window is moved onto the screen, its title bar in reach.
        QTest::newRow("TOP negative") << win + "TOP=-450\r\n"
                                      << "top"
                                      << "0";
        QTest::newRow("FONTSIZE no number") << ed + "FONTSIZE=big\r\n"
                                            << "fontsize"
                                            << "9.75";
        // Converts without trouble, but a font can't have a size of zero, so the default stays.
        QTest::newRow("FONTSIZE zero") << ed + "FONTSIZE=0\r\n"
                                       << "fontsize"
                                       << "9.75";
        QTest::newRow("FONTSIZE fraction") << ed + "FONTSIZE=14.25\r\n"
                                           << "fontsize"
                                           << "14.25";
        QTest::newRow("FONTNAME empty") << ed + "FONTNAME=\r\n"
                                        << "fontname"
                                        << "MS Sans Serif";
        // As a 32-bit pattern this is 0x80000008. The top bit is set, so it is not a plain RGB
        // value and the text stays black.
        QTest::newRow("FORECOLOR system colour") << ed + "FORECOLOR=-2147483640\r\n"
                                                 << "forecolor"
                                                 << "0";
        // 16777216 is 0x1000000, one more than the largest RGB value 0xFFFFFF. Masking it to 24
        // bits would also give 0, the expected black.
        QTest::newRow("FORECOLOR beyond RGB") << ed + "FORECOLOR=16777216\r\n"
                                              << "forecolor"
                                              << "0";
        QTest::newRow("FORECOLOR green") << ed + "FORECOLOR=65280\r\n"
                                         << "forecolor"
                                         << "65280";
        // A missing host folder stays the one in force, and the main window says so.
        QTest::newRow("host folder missing")
            << QByteArray("[PATH]\r\nZENDREL=/no/such/zendrel\r\n") << "host"
            << "/no/such/zendrel";
        // Unlike the host folder above, a missing media folder is not kept. The marker stands for
        // the current folder, which the test function fills in when the row runs.
        QTest::newRow("media folder missing")
            << QByteArray("[PATH]\r\nHTMLIB=/no/such/htmlib\r\n") << "media"
            << "<current>";
        // Blanks around the key and outside the quotes are dropped, while those inside the quotes
        // belong to the value.
        QTest::newRow("quoted with blanks")
            << QByteArray("[PERSONAL]\r\nEMAIL =  \"  me@example.org \"  \r\n") << "email"
            << "  me@example.org ";
    }
    void unusableValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        Fixture fx(false);
        fx.writeIni(file);
        MainView& w = fx.start();
        // Cleaned so that it has the same form as the path it is compared with, without a trailing
        // or doubled separator.
        if (expected == QLatin1String("<current>"))
            expected = QDir::cleanPath(QDir::currentPath());

        const std::map<QString, int> geometry{{QStringLiteral("width"), w.outerWidth()},
                                              {QStringLiteral("height"), w.outerHeight()},
                                              {QStringLiteral("left"), w.outerLeft()},
                                              {QStringLiteral("top"), w.outerTop()}};
        // Geometry probes are compared as numbers with a tolerance and end the test here; the rest
        // are compared as text further down.
        if (auto it = geometry.find(probe); it != geometry.end()) {
            QVERIFY2(nearTwips(it->second, expected.toInt()),
                     qPrintable(QString::number(it->second)));
            return;
        }
        QString actual;
        // Turned into text by the program's own fromNumber, so that the rows can state sizes as
        // they stand in the file, such as 14.25.
        if (probe == QLatin1String("fontsize"))
            actual = ReadWrite2INI::fromNumber(w.txtSendMessage->font().pointSizeF());
        else if (probe == QLatin1String("fontname"))
            actual = w.txtSendMessage->font().family();
        else if (probe == QLatin1String("forecolor"))
            actual = editorColor(w);
        else if (probe == QLatin1String("host"))
            actual = fx.forms().hostFolder();
        else if (probe == QLatin1String("media"))
            actual = w.Dir1->path();
        else if (probe == QLatin1String("email"))
            actual = w.lblEmail->text();
        QCOMPARE(actual, expected);
        // Compared byte for byte, so even a bad value that was replaced by a default on screen
        // stays in the file as the user left it.
        QCOMPARE(Fixture::readFile(fx.iniFile()), file); // reading changed nothing
    }

    // The file must mean the same under any regional settings.
    void numbersIgnoreTheLocale()
    {
        // A default-constructed QLocale is the current default, so it has to be taken before
        // setDefault changes it.
        const QLocale saved;
        // German writes 13.5 as "13,5" and uses the point to group thousands, so code that
        // followed the locale would misread or refuse these values.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A failing QCOMPARE returns from the function at once; the guard still puts the locale
        // back, so later tests are not affected.
        auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
        Fixture fx(false);
        // Both numbers have a decimal point, and 8400.0 also shows that a whole size may be stored
        // with one.
        fx.writeIni("[EDITOR]\r\nFONTSIZE=13.5\r\n[PROGRAM_DONT_CHANGE]\r\nWIDTH=8400.0\r\n");
        MainView& w = fx.start();
        QCOMPARE(w.txtSendMessage->font().pointSizeF(), 13.5);
        QVERIFY(nearTwips(w.outerWidth(), 8400));

        // Still under the German locale, so this covers writing as well as reading.
        ReadWrite2INI::SaveSettings(fx.forms());
        QCOMPARE(ini(fx.iniFile(), "EDITOR", "FONTSIZE"), QStringLiteral("13.5"));
        const QString width = ini(fx.iniFile(), "PROGRAM_DONT_CHANGE", "WIDTH");
        // The width must come out as a plain whole number, with neither a decimal nor a grouping
        // mark, even though it was read as 8400.0. The marks are checked first because toInt()
        // gives 0 for text that contains them.
        QVERIFY2(!width.contains(u'.') && !width.contains(u',') && nearTwips(width.toInt(), 8400),
                 qPrintable(width));
        // A font size without a fraction is written as a whole number.
        QFont font = w.txtSendMessage->font();
        // Set on the control and not through the file, which shows that saving takes the size from
        // the editor's present font: the 13.5 written above is replaced by "12", not "12.0".
        font.setPointSizeF(12);
        w.txtSendMessage->setFont(font);
        ReadWrite2INI::SaveSettings(fx.forms());
        QCOMPARE(ini(fx.iniFile(), "EDITOR", "FONTSIZE"), QStringLiteral("12"));
    }
};

ORNAQUIL_TEST(TestSettings)
#include "tst_settings.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "editor/FaceItems.h"
#include "editor/frmFontstyles.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

// Font size and face: the size buttons and items, the face items and the font face window.

namespace {

// Shows the main window with the editor, so that focus moves can be seen, and puts the
// focus somewhere else first.
void showWithFocusElsewhere(Fixture& fx)
{
    MainView& w = fx.main();
    fx.showEditor();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.widget()));
    w.Option7->setFocus();
    QTRY_VERIFY(w.Option7->hasFocus());
}

void setFaces(MainView& w, const QStringList& names)
{
    const auto items = w.faceItems();
    for (int i = 0; i < 5; ++i)
        faceitems::setCaption(items[std::size_t(i)], names.value(i));
}

} // namespace

class TestFontCommands : public QObject
{
    Q_OBJECT
private slots:
    void sizeCommands_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("editorShown");
        for (bool menu : {false, true}) {
            for (int n : {1, 3, 7}) {
                const char* source = menu ? "menu" : "button";
                QTest::addRow("%s %d", source, n) << menu << n << true;
                QTest::addRow("%s %d, editor hidden", source, n) << menu << n << false;
            }
        }
    }
    // Both sources insert the opening tag only, then focus the editor; with no message
    // being written they do nothing at all.
    void sizeCommands()
    {
        QFETCH(bool, fromMenu);
        QFETCH(int, n);
        QFETCH(bool, editorShown);
        Fixture fx;
        MainView& w = fx.start();
        if (editorShown)
            showWithFocusElsewhere(fx);
        w.txtSendMessage->insertAtCaret(QStringLiteral("x"));

        if (fromMenu)
            w.sizeItems()[std::size_t(n - 1)]->trigger();
        else
            w.sizeButtons()[std::size_t(n - 1)]->click();

        if (editorShown) {
            QCOMPARE(w.editorText(), QStringLiteral("x<FONT SIZE=%1>").arg(n));
            QTRY_VERIFY(w.txtSendMessage->hasFocus());
            // A second use inserts the same tag again: there is no closing size tag.
            w.Option_Click(n);
            QCOMPARE(w.editorText(), QStringLiteral("x<FONT SIZE=%1><FONT SIZE=%1>").arg(n));
        } else {
            QCOMPARE(w.editorText(), QStringLiteral("x"));
        }
    }

    void faceMenu_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("editorShown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << 1 << "Arial" << true << "<FONT FACE=\"Arial\">";
        QTest::newRow("hidden editor still takes it")
            << 3 << "Courier" << false << "<FONT FACE=\"Courier\">";
        QTest::newRow("spaces") << 4 << "Times New Roman" << true
                                << "<FONT FACE=\"Times New Roman\">";
        QTest::newRow("empty name") << 5 << "" << true << "<FONT FACE=\"\">";
        QTest::newRow("ampersand") << 2 << "A&B Sans" << false << "<FONT FACE=\"A&B Sans\">";
        QTest::newRow("double ampersand") << 2 << "Q&&A" << true << "<FONT FACE=\"Q&&A\">";
    }
    // The face items insert their name unchanged, shown or hidden, and leave the focus.
    void faceMenu()
    {
        QFETCH(int, n);
        QFETCH(QString, name);
        QFETCH(bool, editorShown);
        QFETCH(QString, expected);
        Fixture fx;
        MainView& w = fx.start();
        if (editorShown)
            showWithFocusElsewhere(fx);
        QStringList names = {"One", "Two", "Three", "Four", "Five"};
        names[n - 1] = name;
        setFaces(w, names);

        w.faceItems()[std::size_t(n - 1)]->trigger();

        QCOMPARE(w.editorText(), expected);
        if (editorShown)
            QVERIFY(w.Option7->hasFocus());
    }

    // A name with '&' reads as typed in the menu (the caption doubles it so that Qt shows it
    // instead of taking it for an access key) and in the font face window.
    void ampersandShownAsTyped()
    {
        Fixture fx;
        MainView& w = fx.start();
        setFaces(w, {"A&B Sans", "Two", "Three", "Four", "Five"});
        QCOMPARE(w.command("mnuFontFontstyle1")->text(), QStringLiteral("A&&B Sans"));
        QCOMPARE(faceitems::caption(w.command("mnuFontFontstyle1")), QStringLiteral("A&B Sans"));
        QCOMPARE(fx.forms().frmFontstyles().Label1->text(), QStringLiteral("A&B Sans"));
        // A caption set directly, without the helper, is taken as it stands.
        w.command("mnuFontfontstyle2")->setText(QStringLiteral("Plain&Set"));
        QCOMPARE(faceitems::caption(w.command("mnuFontfontstyle2")), QStringLiteral("Plain&Set"));
    }

    void fontstylesWindow_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<bool>("editorShown");
        QTest::newRow("Label1") << 1 << true;
        QTest::newRow("Label3") << 3 << true;
        QTest::newRow("Label5, editor hidden") << 5 << false;
    }
    // The window copies the menu's names; a click inserts the tag, focuses the editor and
    // closes the window; opening it again shows the same names.
    void fontstylesWindow()
    {
        QFETCH(int, label);
        QFETCH(bool, editorShown);
        Fixture fx;
        MainView& w = fx.start();
        if (editorShown)
            showWithFocusElsewhere(fx);
        const QStringList names = {"Courier New", "", "Arial Black", "Times New Roman", "<b>x</b>"};
        setFaces(w, names);

        w.command("mnuPopUpFontstyles")->trigger();
        frmFontstyles* window = fx.forms().loaded<frmFontstyles>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // At most one: choosing the item again shows the same window.
        w.trigger("mnuPopUpFontstyles");
        QCOMPARE(fx.forms().loaded<frmFontstyles>(), window);
        ClickLabel* labels[5] = {window->Label1, window->Label2, window->Label3, window->Label4,
                                 window->Label5};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(labels[i]->text(), names[i]);

        QTest::mouseClick(labels[label - 1], Qt::LeftButton);

        QCOMPARE(w.editorText(), QStringLiteral("<FONT FACE=\"%1\">").arg(names[label - 1]));
        QVERIFY(!fx.forms().isLoaded<frmFontstyles>());
        if (editorShown)
            QTRY_VERIFY(w.txtSendMessage->hasFocus());

        w.trigger("mnuPopUpFontstyles");
        frmFontstyles* again = fx.forms().loaded<frmFontstyles>();
        QVERIFY(again);
        QCOMPARE(again->Label2->text(), QString());
        QCOMPARE(again->Label5->text(), names[4]);
    }

    // The labels keep their own fonts and colours whatever names they show.
    void fontstylesLook()
    {
        Fixture fx;
        MainView& w = fx.start();
        setFaces(w, {"Verdana", "Verdana", "Verdana", "Verdana", "Verdana"});
        frmFontstyles& window = fx.forms().frmFontstyles();
        const ClickLabel* labels[5] = {window.Label1, window.Label2, window.Label3, window.Label4,
                                       window.Label5};
        const char* families[5] = {"Courier", "Comic Sans MS", "Arial", "Times New Roman",
                                   "Verdana"};
        const double points[5] = {9.75, 8.25, 8.25, 8.25, 8.25};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(labels[i]->font().family(), QString::fromLatin1(families[i]));
            QCOMPARE(labels[i]->font().pointSizeF(), points[i]);
        }
        QCOMPARE(window.Label1->backColor(), QColor(192, 192, 192));
        QCOMPARE(window.Label2->backColor(), window.Label5->backColor());
        QCOMPARE(window.windowTitle(), QStringLiteral("Font-styles"));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // A face name changed in the settings file shows after the next start in the menu and in
    // the font face window, and both insert it.
    void changedFaceAfterRestart()
    {
        Fixture fx;
        fx.writeIni(Fixture::readFile(fx.iniFile()) + "[HTML]\r\nFONTSTYLE_2=Lucida Console\r\n");
        MainView& w = fx.start();
        QCOMPARE(faceitems::caption(w.command("mnuFontfontstyle2")),
                 QStringLiteral("Lucida Console"));
        QCOMPARE(faceitems::caption(w.command("mnuFontFontstyle1")), QStringLiteral("Arial"));
        QCOMPARE(faceitems::caption(w.command("mnuFontfontstyle5")), QStringLiteral("Verdana"));

        w.command("mnuFontfontstyle2")->trigger();
        w.trigger("mnuPopUpFontstyles");
        frmFontstyles* window = fx.forms().loaded<frmFontstyles>();
        QVERIFY(window);
        QCOMPARE(window->Label2->text(), QStringLiteral("Lucida Console"));
        window->Label2_Click();
        QCOMPARE(w.editorText(),
                 QStringLiteral("<FONT FACE=\"Lucida Console\"><FONT FACE=\"Lucida Console\">"));
    }
};

ORNAQUIL_TEST(TestFontCommands)
#include "tst_fonts.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using platform::pixelsFromTwips;

namespace {

// What the table dialog inserts when its fields are left alone. The sample text ends with CR LF,
// so comparing this with editorText() checks the line ends too. The fill colours in it, #FF0000
// and #FFFFFF, are the ones the dialog's samples start with.
const QString defaultTable = QStringLiteral(
    "<TABLE BGCOLOR=\"#FF0000\" CELLPADDING=\"5\" CELLSPACING=\"5\" BORDER=\"5\" WIDTH=100%>"
    "<TR><TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000000\" SIZE=\"4\">Your text or image here\r\n"
    "</TD> </TR></TABLE>");

// What the marquee dialog inserts with untouched fields, and also a template: tests build other
// expected texts by replacing "Middle", "Left", "Scroll" or #EBEBEB in a copy. QString::replace
// changes every match, so each of these must stay unique here.
const QString defaultMarquee = QStringLiteral(
    "<FONT COLOR=\"#0000FF\"><MARQUEE WIDTH=100% HEIGHT=5% ALIGN=\"Middle\" HSPACE=\"0\""
    " VSPACE=\"0\" BGCOLOR=\"#EBEBEB\" BEHAVIOR=\"Scroll\" DIRECTION=\"Left\" LOOP=\"0\""
    " SCROLLAMOUNT=\"2\" SCROLLDELAY=\"75\">Your text here\r\n</MARQUEE></FONT>");

// Moves the bars one at a time, so the picker passes through mixed colours on the way and a test
// may look at the result only after the third call. A QScrollBar clamps its value to its range, so
// a value outside it would give a different colour without an error here.
void setBars(const std::array<QScrollBar*, 3>& bars, int r, int g, int b)
{
    bars[0]->setValue(r);
    bars[1]->setValue(g);
    bars[2]->setValue(b);
}

// Sends a real mouse press and release to the widget's centre instead of calling its click
// handler. The QVERIFY returns from this helper alone: a hidden widget is recorded as a failure,
// but the calling test carries on. isHidden() looks at the widget's own hidden state, not at
// whether its window is on screen.
void click(QWidget* w)
{
    QVERIFY(!w->isHidden());
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

// Each test slot builds its own Fixture, so no dialog, colour or text carries over from one slot
// or data row to the next. Qt Test runs a slot once for each row added by the slot with the same
// name plus "_data".
class TestGeneratorWindows : public QObject
{
    Q_OBJECT
private slots:
    // The main window's mixer and its dialogs depend on the editor being shown: the same two
    // clicks insert nothing before showEditor() and one tag each after it.
    void mixerInsertsTheStartupMix()
    {
        Fixture fx;
        MainView& w = fx.start();
        QCOMPARE(w.lblMixer->backColor(), QColor(235, 235, 235));
        QCOMPARE(w.lblBackcolor->backColor(), QColor(235, 235, 235));

        // Hidden editor: nothing.
        w.lblMixer_Click();
        w.lblBackcolor_Click();
        QCOMPARE(w.editorText(), QString());

        fx.showEditor();
        w.lblMixer_Click();
        // 235 is EB in hexadecimal, hence #EBEBEB. The mixer writes its FONT tag without quotes
        // around the colour, while the picker writes its own with them, so the two expected texts
        // can't be shared.
        QCOMPARE(w.editorText(), QStringLiteral("<FONT COLOR=#EBEBEB>"));
        w.lblBackcolor_Click();
        // The second tag lands behind the first, so inserting must not replace what the message
        // already holds.
        QCOMPARE(w.editorText(), QStringLiteral("<FONT COLOR=#EBEBEB><BODY BGCOLOR=\"#EBEBEB\">"));

        // The red bar moves the first two digits only, and tints both swatches.
        w.vslKleur[0]->setValue(10);
        QCOMPARE(w.lblMixer->backColor(), QColor(10, 235, 235));
        QCOMPARE(w.lblBackcolor->backColor(), QColor(10, 235, 235));
        // Emptying the message leaves just the next tag to compare. Its first two digits are 0A
        // because 10 is padded to two hexadecimal digits.
        w.txtSendMessage->setText(QString());
        w.lblMixer_Click();
        QCOMPARE(w.editorText(), QStringLiteral("<FONT COLOR=#0AEBEB>"));
    }

    // A picker opened while no table dialog exists takes the place beside where that dialog would
    // open. Its first colour is 162 in each channel, which is A2 in hexadecimal.
    void freshPickerStartsGreyBesideTheTableDialog()
    {
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.trigger("mnuFontFontcolor");
        auto* picker = fx.forms().loaded<frmColorpicker>();
        QVERIFY(picker);
        QVERIFY(!picker->isHidden());
        QCOMPARE(picker->lblColor->text(), QStringLiteral("COLOR"));
        QCOMPARE(picker->Text1->text(), QStringLiteral("#A2A2A2"));
        QCOMPARE(picker->lblColor->backColor(), QColor(162, 162, 162));
        QVERIFY(!fx.forms().isLoaded<frmTables>()); // placing did not load the table dialog
        // The rectangle is worked out without creating the dialog, which is why the check above
        // can demand that the dialog is still not loaded.
        const QRect tables = frmTables::initialOuterRect(fx.forms());
        // Both sides are turned into pixels first. A window can only stand on whole pixels, so its
        // place read back in twips may differ slightly from the computed one.
        QCOMPARE(pixelsFromTwips(picker->outerLeft()),
                 pixelsFromTwips(tables.left() + tables.width()));
        QCOMPARE(pixelsFromTwips(picker->outerTop()), pixelsFromTwips(tables.top()));

        // One click on the caption label both reports the colour and closes the picker, so the
        // picker pointer must not be used after this line.
        click(picker->lblColor);
        QCOMPARE(w.editorText(), QStringLiteral("<FONT COLOR=\"#A2A2A2\">"));
        QVERIFY(!fx.forms().isLoaded<frmColorpicker>());
    }

    // The picker reports its colour to the window that opened it last: the main window puts a
    // font colour tag into the message, the table and marquee dialogs their fields and samples.
    void pickerGoesToItsOpener_data()
    {
        // The text is a key for the if chain in the test, not a name that is looked up, so a new
        // opener needs a branch there as well.
        QTest::addColumn<QString>("opener"); // the control clicked to open the picker
        QTest::addColumn<bool>("editorShown");
        // Empty for every row opened from a dialog: choosing a colour there fills a field, and the
        // message stays untouched until that dialog's OK.
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<QString>("tablesChanged");  // the one changed field, or empty
        QTest::addColumn<QString>("marqueeChanged"); // the one changed field, or empty
        // Names the sample that takes the new colour. "lblBordercolor" and "Text9" belong to the
        // table dialog, "back" and "fore" stand for the marquee sample's two colours, and an empty
        // text means all four keep their start colours.
        QTest::addColumn<QString>("recoloured");
        QTest::addColumn<QString>("caption");

        QTest::newRow("font colour") << "mnuFontFontcolor" << true << "<FONT COLOR=\"#0AAB05\">"
                                     << ""
                                     << ""
                                     << ""
                                     << "COLOR";
        // With the editor hidden the picker still opens and still closes on the click, but no tag
        // reaches the message.
        QTest::newRow("font colour, editor hidden") << "mnuFontFontcolor" << false << ""
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "COLOR";
        // The sample for the table background is lblBordercolor, in spite of its name. It starts
        // red, like the BGCOLOR in defaultTable.
        QTest::newRow("table background") << "tables Label1" << true << ""
                                          << "Text1"
                                          << ""
                                          << "lblBordercolor"
                                          << "TABLE BGCOLOR";
        QTest::newRow("cell background") << "tables Label3" << true << ""
                                         << "Text6"
                                         << ""
                                         << "Text9"
                                         << "TD BGCOLOR";
        // The cell font colour changes its field alone, so this row also proves that none of the
        // compared samples follows it.
        QTest::newRow("cell font colour") << "tables Label10" << true << ""
                                          << "Text7"
                                          << ""
                                          << ""
                                          << "FONT COLOR";
        QTest::newRow("marquee background") << "marquee lblBGcolor" << true << ""
                                            << ""
                                            << "txtBgcolor"
                                            << "back"
                                            << "Marquee BG-Color";
        QTest::newRow("marquee text colour") << "marquee lblForecolor" << true << ""
                                             << ""
                                             << "txtForecolor"
                                             << "fore"
                                             << "Marquee Fore-Color";
    }
    // Opens the picker twice, from a decoy and then from the row's opener, mixes a colour, clicks
    // it and compares every line edit and sample of both dialogs with its earlier state. The decoy
    // comes from the other dialog: marquee rows use the table dialog first, all other rows the
    // marquee. The font menu's key also begins with "m", so it is excluded by name.
    void pickerGoesToItsOpener()
    {
        QFETCH(QString, opener);
        QFETCH(bool, editorShown);
        QFETCH(QString, editorText);
        QFETCH(QString, tablesChanged);
        QFETCH(QString, marqueeChanged);
        QFETCH(QString, recoloured);
        QFETCH(QString, caption);

        Fixture fx;
        MainView& w = fx.start();
        if (editorShown)
            fx.showEditor();
        // The right-click items are used because they open the dialogs even with a hidden editor.
        // The guarded menu items would leave both pointers null in the row where editorShown is
        // false.
        w.trigger("mnuPopupTables");
        w.trigger("mnuPopUpScrollingtext");
        frmTables* tables = fx.forms().loaded<frmTables>();
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(tables && marquee);
        // The lists are fetched once and kept, so index i means the same field in the texts saved
        // below and in the later comparison. findChildren searches all levels, so the line edits
        // inside the marquee's editable combo boxes are covered too.
        const QList<QLineEdit*> tableFields = tables->findChildren<QLineEdit*>();
        const QList<QLineEdit*> marqueeFields = marquee->findChildren<QLineEdit*>();
        QStringList tableBefore, marqueeBefore;
        for (QLineEdit* f : tableFields)
            tableBefore << f->text();
        for (QLineEdit* f : marqueeFields)
            marqueeBefore << f->text();

        // Another opener first: the last one is the one that hears of the colour.
        if (opener.startsWith(u'm') && opener != QLatin1String("mnuFontFontcolor"))
            tables->Label1_Click();
        else
            marquee->lblBGcolor_Click();
        // The last else takes any opener not named above it, so a misspelt key in a new row would
        // silently test the marquee text colour.
        if (opener == QLatin1String("mnuFontFontcolor"))
            w.trigger("mnuFontFontcolor");
        else if (opener == QLatin1String("tables Label1"))
            tables->Label1_Click();
        else if (opener == QLatin1String("tables Label3"))
            tables->Label3_Click();
        else if (opener == QLatin1String("tables Label10"))
            tables->Label10_Click();
        else if (opener == QLatin1String("marquee lblBGcolor"))
            marquee->lblBGcolor_Click();
        else
            marquee->lblForecolor_Click();
        frmColorpicker* picker = fx.forms().loaded<frmColorpicker>();
        QVERIFY(picker);
        // The caption shows that the open picker has switched to the second opener before any
        // colour is reported.
        QCOMPARE(picker->lblColor->text(), caption);
        // 10, 171 and 5 are 0A, AB and 05 in hexadecimal. Three different values show up swapped
        // channels, and the two small ones need a leading zero.
        setBars(picker->vslKleur, 10, 171, 5);
        click(picker->lblColor);
        QVERIFY(!fx.forms().isLoaded<frmColorpicker>());

        QCOMPARE(w.editorText(), editorText);
        for (int i = 0; i < tableFields.size(); ++i) {
            // The emptiness test matters: a line edit without an object name would otherwise equal
            // an empty tablesChanged and be expected to change.
            const bool changed =
                !tablesChanged.isEmpty() && tableFields[i]->objectName() == tablesChanged;
            QCOMPARE(tableFields[i]->text(), changed ? QStringLiteral("#0AAB05") : tableBefore[i]);
        }
        for (int i = 0; i < marqueeFields.size(); ++i) {
            const bool changed =
                !marqueeChanged.isEmpty() && marqueeFields[i]->objectName() == marqueeChanged;
            QCOMPARE(marqueeFields[i]->text(),
                     changed ? QStringLiteral("#0AAB05") : marqueeBefore[i]);
        }
        const QColor mix(10, 171, 5);
        // The other colours in these four checks are the start colours of the samples: red, white,
        // light grey and blue, the same as in defaultTable and defaultMarquee.
        QCOMPARE(tables->lblBordercolor->backColor(),
                 recoloured == "lblBordercolor" ? mix : QColor(255, 0, 0));
        QCOMPARE(tables->sampleBackground(), recoloured == "Text9" ? mix : QColor(255, 255, 255));
        QCOMPARE(marquee->sampleBackground(), recoloured == "back" ? mix : QColor(235, 235, 235));
        QCOMPARE(marquee->sampleForeground(), recoloured == "fore" ? mix : QColor(0, 0, 255));
    }

    // A picker whose marquee dialog has closed meanwhile fills the next marquee dialog.
    void pickerOutlivesTheMarquee()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuPopUpScrollingtext");
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(marquee);
        marquee->lblBGcolor_Click();
        marquee->cmdCancel_Click();
        // Waits with the event loop running, so a dialog that finishes closing a little later is
        // accepted too.
        QTRY_VERIFY(!fx.forms().isLoaded<frmScrollingtext>());
        frmColorpicker* picker = fx.forms().loaded<frmColorpicker>();
        QVERIFY(picker);
        setBars(picker->vslKleur, 1, 2, 3);
        click(picker->lblColor);
        QVERIFY(!fx.forms().isLoaded<frmColorpicker>());
        // The click came while no marquee dialog was open, so the colour has to be there already
        // when open() returns, without another click.
        frmScrollingtext& next = frmScrollingtext::open(fx.forms());
        QCOMPARE(next.txtBgcolor->text(), QStringLiteral("#010203"));
        QCOMPARE(next.sampleBackground(), QColor(1, 2, 3));
    }

    // Opening the picker from somewhere else while it is showing changes the caption and the
    // receiver, but keeps the window, its bars and its position.
    void retargetingKeepsBarsAndPlace()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuPopupTables");
        frmTables* tables = fx.forms().loaded<frmTables>();
        // Moved away from its opening place, so the picker can only match the edge below if it is
        // placed by the dialog's current position.
        tables->moveOuter(900, 600);
        click(tables->Label1);
        // A QPointer turns null when its object is deleted, so the comparison after the second
        // opening fails if the picker was replaced by a new one.
        QPointer<frmColorpicker> picker = fx.forms().loaded<frmColorpicker>();
        QVERIFY(picker);
        // A new picker stands against the open table dialog's right edge.
        QCOMPARE(pixelsFromTwips(picker->outerLeft()),
                 pixelsFromTwips(tables->outerLeft() + tables->outerWidth()));
        QCOMPARE(pixelsFromTwips(picker->outerTop()), pixelsFromTwips(tables->outerTop()));
        QCOMPARE(picker->lblColor->text(), QStringLiteral("TABLE BGCOLOR"));
        setBars(picker->vslKleur, 1, 2, 3);
        picker->moveOuter(300, 450);
        // Read back instead of reusing 300 and 450, since the window may have settled on the
        // nearest whole pixel.
        const QPoint place(picker->outerLeft(), picker->outerTop());

        w.trigger("mnuFontFontcolor");
        QCOMPARE(fx.forms().loaded<frmColorpicker>(), picker.data());
        QCOMPARE(picker->lblColor->text(), QStringLiteral("COLOR"));
        QCOMPARE(picker->vslKleur[0]->value(), 1);
        QCOMPARE(picker->vslKleur[1]->value(), 2);
        QCOMPARE(picker->vslKleur[2]->value(), 3);
        QCOMPARE(picker->Text1->text(), QStringLiteral("#010203"));
        QCOMPARE(QPoint(picker->outerLeft(), picker->outerTop()), place);
    }

    void pickerKeepsItsSize()
    {
        Fixture fx;
        fx.start();
        // Opened directly with a caption and a place, so no dialog or menu has to take part in a
        // test of the size.
        frmColorpicker& picker =
            frmColorpicker::open(fx.forms(), QStringLiteral("COLOR"), QPoint(600, 900));
        // The outer size includes the window frame, whose thickness may not be known until the
        // window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QSize fixed(pixelsFromTwips(1650), pixelsFromTwips(3400));
        // A lambda, so each check measures the window afresh. At 15 twips to a pixel, for example,
        // the width of 1650 twips is 110 pixels.
        auto outerPx = [&picker] {
            return QSize(pixelsFromTwips(picker.outerWidth()),
                         pixelsFromTwips(picker.outerHeight()));
        };
        QCOMPARE(outerPx(), fixed);

        picker.resize(300, 500);
        QCoreApplication::processEvents();
        QCOMPARE(outerPx(), fixed);

        // Even without the pinned size, a resize is undone.
        picker.setMinimumSize(0, 0);
        // QWIDGETSIZE_MAX is Qt's value for no upper limit. With both limits lifted Qt accepts 300
        // by 500, and the picker itself has to put its size back.
        picker.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        picker.resize(300, 500);
        QTRY_COMPARE(outerPx(), fixed);
    }

    // The table goes in at the caret, but afterwards the caret stands at the end of the whole
    // message and not behind the table.
    void tableDialogInsertsAndEndsAtTheEnd()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuTables");
        QVERIFY(!fx.forms().isLoaded<frmTables>()); // "&Tables" is guarded

        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("Hello\r\nWorld"));
        QTextCursor c = w.txtSendMessage->textCursor();
        // Position 5 lies right behind "Hello", in front of the line break. textCursor() hands out
        // a copy, so the move has no effect until setTextCursor() gives it back.
        c.setPosition(5);
        w.txtSendMessage->setTextCursor(c);
        w.trigger("mnuTables");
        frmTables* tables = fx.forms().loaded<frmTables>();
        QVERIFY(tables && !tables->isHidden());
        click(tables->cmdOK);
        QCOMPARE(w.editorText(),
                 QStringLiteral("Hello") + defaultTable + QStringLiteral("\r\nWorld"));
        QVERIFY(w.txtSendMessage->textCursor().atEnd());
        QVERIFY(!fx.forms().isLoaded<frmTables>());
    }

    void tableDialogFieldsAndBoxes()
    {
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.trigger("mnuPopupTables");
        frmTables* tables = fx.forms().loaded<frmTables>();
        // An emptied field is written as BORDER="" and does not fall back to its default of 5.
        tables->Text3->clear();
        tables->Check1->setChecked(true);
        tables->Check2->setChecked(true);
        // The bare line feed comes out as CR LF. Nothing follows "b" before </TD>, so the break in
        // defaultTable belongs to the sample text and is not added by the dialog.
        tables->Text9->setPlainText(QStringLiteral("a\nb"));
        click(tables->cmdOK);
        QCOMPARE(w.editorText(),
                 QStringLiteral(
                     " <CENTER><TABLE BGCOLOR=\"#FF0000\" CELLPADDING=\"5\" CELLSPACING=\"5\" "
                     "BORDER=\"\""
                     " WIDTH=100%><TR><TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000000\" SIZE=\"4\">"
                     " <CENTER>a\r\nb</TD> </TR></TABLE>"));
    }

    void tableOkWaitsForAnEditor()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuPopupTables"); // the right-click item is not guarded
        frmTables* tables = fx.forms().loaded<frmTables>();
        QVERIFY(tables && !tables->isHidden());
        click(tables->cmdOK);
        // The same pointer still being loaded means the dialog was neither closed nor reopened, so
        // what the user entered is kept until an editor is there.
        QCOMPARE(fx.forms().loaded<frmTables>(), tables);
        QVERIFY(!tables->isHidden());
        QCOMPARE(w.editorText(), QString());
    }

    void pickerClosesWithTheTableDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("CANCEL") << "CANCEL";
        QTest::newRow("close box") << "close box";
    }
    // The third way closes the native window handle, as the frame's close box would, instead of
    // clicking a button. In all three the picker goes with the dialog, unlike with the marquee
    // dialog, which leaves it open.
    void pickerClosesWithTheTableDialog()
    {
        QFETCH(QString, how);
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.trigger("mnuTables");
        frmTables* tables = fx.forms().loaded<frmTables>();
        click(tables->Label3);
        QVERIFY(fx.forms().isLoaded<frmColorpicker>());
        if (how == "OK")
            click(tables->cmdOK);
        else if (how == "CANCEL")
            click(tables->cmdCancel);
        else
            tables->windowHandle()->close();
        QVERIFY(!fx.forms().isLoaded<frmTables>());
        QVERIFY(!fx.forms().isLoaded<frmColorpicker>());
        // OK is the one way out that inserts anything; the other two must leave the message empty.
        QCOMPARE(w.editorText(), how == "OK" ? defaultTable : QString());
    }

    void marqueeDefaultsAndCombos()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuCrollingtext");
        QVERIFY(!fx.forms().isLoaded<frmScrollingtext>()); // "&Marquee" is guarded
        fx.showEditor();
        w.trigger("mnuCrollingtext");
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(marquee && !marquee->isHidden());
        // The boxes start with their attribute names as prompts. When OK finds a prompt still
        // there it writes the default instead: Middle, Scroll and Left, as in defaultMarquee.
        QCOMPARE(marquee->cboAlign->currentText(), QStringLiteral("ALIGN"));
        QCOMPARE(marquee->cboBehavior->currentText(), QStringLiteral("BEHAVIOR"));
        QCOMPARE(marquee->cboDirection->currentText(), QStringLiteral("DIRECTION"));
        click(marquee->cmdOK);
        QCOMPARE(w.editorText(), defaultMarquee);
        QVERIFY(!fx.forms().isLoaded<frmScrollingtext>());

        // Typed texts, even an attribute name in lower case, are written as they stand.
        w.txtSendMessage->setText(QString());
        w.trigger("mnuCrollingtext");
        // OK unloaded the first dialog, so the old pointer is stale and has to be fetched again.
        marquee = fx.forms().loaded<frmScrollingtext>();
        marquee->cboAlign->lineEdit()->clear();
        // Lower-case "align" differs from the prompt "ALIGN" in case alone. It must be written as
        // typed, so the test for an untouched prompt has to be case-sensitive.
        QTest::keyClicks(marquee->cboAlign->lineEdit(), QStringLiteral("align"));
        marquee->cboDirection->setCurrentIndex(1);
        marquee->cboBehavior->lineEdit()->clear();
        QTest::keyClicks(marquee->cboBehavior->lineEdit(), QStringLiteral("slide"));
        // Return in the box must neither turn "slide" into a listed choice nor close the dialog,
        // which is still needed for the click on OK.
        QTest::keyClick(marquee->cboBehavior->lineEdit(), Qt::Key_Return);
        click(marquee->cmdOK);
        QString expected = defaultMarquee;
        expected.replace(QStringLiteral("\"Middle\""), QStringLiteral("\"align\""));
        expected.replace(QStringLiteral("\"Left\""), QStringLiteral("\"Right\""));
        expected.replace(QStringLiteral("\"Scroll\""), QStringLiteral("\"slide\""));
        QCOMPARE(w.editorText(), expected);
    }

    // A start of a listed choice typed into a box is written as typed, not completed from
    // the list; the list still offers every choice.
    void marqueeTypedAsTyped_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // The closing quote is part of the expected text: ALIGN="Middle" doesn't contain
        // ALIGN="Mid" with its quote, so a completed word fails the check.
        QTest::addColumn<QString>("written");
        QTest::newRow("Mid") << "cboAlign"
                             << "Mid"
                             << " ALIGN=\"Mid\"";
        QTest::newRow("T") << "cboAlign"
                           << "T"
                           << " ALIGN=\"T\"";
        QTest::newRow("Sl") << "cboBehavior"
                            << "Sl"
                            << " BEHAVIOR=\"Sl\"";
        QTest::newRow("R") << "cboDirection"
                           << "R"
                           << " DIRECTION=\"R\"";
    }
    void marqueeTypedAsTyped()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.trigger("mnuCrollingtext");
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(marquee);
        auto* combo = marquee->findChild<QComboBox*>(box);
        QVERIFY(combo);
        // Completion needs choices to complete from, so an empty list would let this test pass
        // without proving anything.
        QVERIFY(combo->count() >= 2);
        // Completion works on the box that has the focus, as the user's typing does.
        marquee->activateWindow();
        if (!QTest::qWaitForWindowActive(marquee))
            QSKIP("the window can't be activated here");
        // The window is active by now, so the focus really arrives. Without it the keys would
        // still reach the line edit, but completion would not behave as it does for a user.
        combo->setFocus(Qt::TabFocusReason);
        QVERIFY(combo->hasFocus());
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), typed);
        // Checked before OK as well, which tells a completion during typing from a change made
        // when the text is written.
        QCOMPARE(combo->currentText(), typed);
        click(marquee->cmdOK);
        QVERIFY2(w.editorText().contains(written), qPrintable(w.editorText()));
    }

    // Without an editor OK still replaces the prompts with their defaults, but inserts nothing and
    // stays open. A direction already chosen is kept: "Right" is not reset to "Left".
    void marqueeOkWithoutEditorSettlesOnly()
    {
        Fixture fx;
        MainView& w = fx.start();
        w.trigger("mnuPopUpScrollingtext"); // the right-click item is not guarded
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(marquee && !marquee->isHidden());
        marquee->cboDirection->setEditText(QStringLiteral("Right"));
        click(marquee->cmdOK);
        QCOMPARE(fx.forms().loaded<frmScrollingtext>(), marquee);
        QVERIFY(!marquee->isHidden());
        QCOMPARE(marquee->cboAlign->currentText(), QStringLiteral("Middle"));
        QCOMPARE(marquee->cboBehavior->currentText(), QStringLiteral("Scroll"));
        QCOMPARE(marquee->cboDirection->currentText(), QStringLiteral("Right"));
        QCOMPARE(w.editorText(), QString());
    }

    void marqueeFieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("longest"); // 0: no limit
        QTest::newRow("txtWidth") << "txtWidth" << 3;
        QTest::newRow("txtHeight") << "txtHeight" << 3;
        QTest::newRow("txtHspace") << "txtHspace" << 3;
        QTest::newRow("txtVspace") << "txtVspace" << 3;
        QTest::newRow("txtLoop") << "txtLoop" << 0;
        // Seven characters hold a "#" and six hexadecimal digits. The text colour field has no
        // such limit.
        QTest::newRow("txtBgcolor") << "txtBgcolor" << 7;
        QTest::newRow("txtForecolor") << "txtForecolor" << 0;
        QTest::newRow("txtScrollamount") << "txtScrollamount" << 4;
        QTest::newRow("txtScrolldelay") << "txtScrolldelay" << 4;
    }
    void marqueeFieldLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, longest);
        Fixture fx;
        fx.start();
        frmScrollingtext& marquee = frmScrollingtext::open(fx.forms());
        auto* edit = marquee.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->clear();
        // At 13 characters it is longer than any limit in the table: 3 leaves "#12", 4 leaves
        // "#123" and 7 leaves "#123456". The "#" also shows that the number fields don't filter
        // what is typed.
        const QString typed = QStringLiteral("#123456789012");
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), longest ? typed.left(longest) : typed);
    }

    // Follows one picker through Cancel, a colour reported with no dialog open, a reopened dialog
    // and OK. Neither button of the marquee dialog closes the picker.
    void pickerOutlivesTheMarqueeDialog()
    {
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.trigger("mnuCrollingtext");
        frmScrollingtext* marquee = fx.forms().loaded<frmScrollingtext>();
        marquee->moveOuter(1500, 1200);
        click(marquee->lblBGcolor);
        frmColorpicker* picker = fx.forms().loaded<frmColorpicker>();
        QVERIFY(picker && !picker->isHidden());
        QCOMPARE(picker->lblColor->text(), QStringLiteral("Marquee BG-Color"));
        QCOMPARE(pixelsFromTwips(picker->outerLeft()),
                 pixelsFromTwips(marquee->outerLeft() + marquee->outerWidth()));
        QCOMPARE(pixelsFromTwips(picker->outerTop()), pixelsFromTwips(marquee->outerTop()));
        setBars(picker->vslKleur, 1, 2, 3);

        click(marquee->cmdCancel);
        QVERIFY(!fx.forms().isLoaded<frmScrollingtext>());
        QCOMPARE(fx.forms().loaded<frmColorpicker>(), picker);

        click(picker->lblColor);
        // Reporting the colour loaded the marquee dialog again but left it hidden, so the pointer
        // has to be fetched anew. The menu item then shows this same instance with the colour in
        // place.
        marquee = fx.forms().loaded<frmScrollingtext>();
        QVERIFY(marquee && marquee->isHidden());
        QCOMPARE(marquee->txtBgcolor->text(), QStringLiteral("#010203"));
        QCOMPARE(marquee->sampleBackground(), QColor(1, 2, 3));

        w.trigger("mnuCrollingtext");
        QCOMPARE(fx.forms().loaded<frmScrollingtext>(), marquee);
        QVERIFY(!marquee->isHidden());
        // OK leaves an open picker open as well.
        click(marquee->lblForecolor);
        QVERIFY(fx.forms().isLoaded<frmColorpicker>());
        click(marquee->cmdOK);
        QString expected = defaultMarquee;
        // The background alone is replaced. The picker was opened for the text colour but not
        // clicked, so #0000FF stays in the expected text.
        expected.replace(QStringLiteral("#EBEBEB"), QStringLiteral("#010203"));
        QCOMPARE(w.editorText(), expected);
        QVERIFY(!fx.forms().isLoaded<frmScrollingtext>());
        QVERIFY(fx.forms().isLoaded<frmColorpicker>());
    }
};

ORNAQUIL_TEST(TestGeneratorWindows)
#include "tst_generatorwindows.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "controls/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>

// The editor inside the main window: Enter, the tag commands with their states, the
// right-click menus and the clipboard commands.

namespace {

// The only opening tag here with attributes; its closing tag in the menu test is a plain one.
const QString hrOpen = QStringLiteral("<HR WIDTH=\"100%\" COLOR=\"#000000\">");
const char* const labelNames[] = {"lblC", "lblB", "lblI", "lblU", "lblP"};

// The main window on screen, as the user sees it; focus and mouse need it.
MainView& startShown(Fixture& fx)
{
    MainView& w = fx.start();
    w.show();
    // A window that does not become active only gives a warning, and the test goes on. Later
    // hasFocus() checks depend on it, since a widget has the focus only in the active window, so
    // look for this warning first when they fail.
    if (!QTest::qWaitForWindowActive(w.widget()))
        qWarning("main window not active");
    return w;
}

// Returns null when no label has that object name; use() relies on this to go on to the menu.
ClickLabel* label(MainView& w, const QString& name)
{
    return w.findChild<ClickLabel*>(name);
}

QAction* tagsItem(MainView& w, const QString& name)
{
    for (QAction* a : w.menu("mnuTags")->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Runs a tag command the way the user does: a click on a label-button, or the menu item.
void use(MainView& w, const QString& name)
{
    // Labels are tried first, then menu items. QFAIL marks the test as failed but returns only
    // from this helper, so the calling test runs on after a wrong name.
    if (ClickLabel* l = label(w, name))
        QTest::mouseClick(l, Qt::LeftButton);
    else if (QAction* a = tagsItem(w, name))
        a->trigger();
    else
        QFAIL(qPrintable(QStringLiteral("no command ") + name));
}

// Every state the tag commands keep: the labels' colours and tooltips, the items' captions.
QStringList tagStates(MainView& w)
{
    QStringList states;
    for (const char* name : labelNames) {
        ClickLabel* l = label(w, QString::fromLatin1(name));
        states
            << QStringLiteral("%1 %2 %3").arg(l->objectName(), l->backColor().name(), l->toolTip());
    }
    for (QAction* a : w.menu("mnuTags")->actions())
        states << a->objectName() + QLatin1Char(' ') + a->text();
    return states;
}

// The anchor goes to `from` and the caret to `to`, so from > to makes a backward selection and
// equal values just place the caret. textCursor() returns a copy, which is why the changed cursor
// has to be set again.
void select(EditorBox* box, int from, int to)
{
    QTextCursor c = box->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

// Watches for popup menus opening inside a right-click: notes what the window looked like
// when the first one opened, and closes every one (or picks `choose` from the first).
class PopupWatcher
{
public:
    // Create it before the right-click: the tests read the results straight after the press, so
    // the menu has to be found and closed while that call is still running. The timer can do this
    // because an open menu runs an event loop of its own.
    PopupWatcher(MainView& w, QAction* choose = nullptr) : m_w(w), m_choose(choose)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(10);
    }
    // Stays null if no menu opened, so comparing it with the expected menu also proves that one
    // did.
    QMenu* menu = nullptr;
    // Counts the polls that found a menu open. A value of 1 means that one menu came up and the
    // first attempt to close it worked.
    int opened = 0;
    // Both flags start as true, the state outside a menu, so a test that expects false cannot pass
    // without a menu having opened.
    bool editorEnabled = true;
    bool frameUpdates = true;

private:
    void poll()
    {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open)
            return;
        // Only the first menu is recorded; later ones are closed without overwriting what was
        // noted.
        if (++opened == 1) {
            menu = open;
            editorEnabled = m_w.txtSendMessage->isEnabled();
            frameUpdates = m_w.Frame5->updatesEnabled();
            if (m_choose) {
                // Chooses the item by keyboard, as a user could. Return closes the menu itself,
                // hence the early return without close().
                open->setActiveAction(m_choose);
                QTest::keyClick(open, Qt::Key_Return);
                return;
            }
        }
        // Without this the menu would stay open and the right-click that opened it would not come
        // back.
        open->close();
    }
    MainView& m_w;
    QAction* m_choose;
    QTimer m_timer;
};

// The position is in the target's own coordinates. For the editor, tests pass its viewport, since
// that is the widget of a scroll area that receives the mouse events.
void rightPress(QWidget* target, QPoint pos = QPoint(4, 4))
{
    QTest::mousePress(target, Qt::RightButton, {}, pos);
    QTest::mouseRelease(target, Qt::RightButton, {}, pos);
}

} // namespace

class TestTags : public QObject
{
    Q_OBJECT
private slots:
    // ---- Tag commands -----------------------------------------------------------------------

    void labelButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // False for a command that inserts the same text on every use and never changes its look.
        QTest::addColumn<bool>("toggles");
        QTest::newRow("lblB") << "lblB"
                              << "Bold"
                              << "<B>"
                              << "</B>" << true;
        QTest::newRow("lblC") << "lblC"
                              << "Center"
                              << "<CENTER>"
                              << "</CENTER>" << true;
        QTest::newRow("lblI") << "lblI"
                              << "Italic"
                              << "<I>"
                              << "</I>" << true;
        QTest::newRow("lblU") << "lblU"
                              << "Underline"
                              << "<U>"
                              << "</U>" << true;
        // The Paragraph label never closes: two clicks give two opening tags. The Paragraph item
        // in the Tags menu does toggle, so the two differ on purpose in the expected values.
        QTest::newRow("lblP every click") << "lblP"
                                          << "Paragraph"
                                          << "<P>"
                                          << "<P>" << false;
    }
    void labelButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, toggles);
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        ClickLabel* l = label(w, name);
        QVERIFY(l);
        QCOMPARE(l->backColor(), systemcolors::inactiveBorder());
        QCOMPARE(l->toolTip(), caption);

        // Moves the focus away first, so that finding it in the editor afterwards shows that the
        // command put it there.
        w.Option1->setFocus();
        use(w, name);
        QCOMPARE(w.editorText(), first);
        QCOMPARE(l->backColor(),
                 toggles ? systemcolors::openToggle() : systemcolors::inactiveBorder());
        QCOMPARE(l->toolTip(), toggles ? QStringLiteral("End ") + caption : caption);
        // The open state shows in colour and tooltip only; the label's own text stays the same.
        // The menu items, in contrast, change their text.
        QCOMPARE(l->text(), caption);
        // Retries for a while, because the focus change may need the event loop to run.
        QTRY_VERIFY(w.txtSendMessage->hasFocus());

        w.Option1->setFocus();
        use(w, name);
        QCOMPARE(w.editorText(), first + second);
        // The caret must stand behind everything inserted, for example at 7 after the opening and
        // closing B tags.
        QCOMPARE(w.txtSendMessage->textCursor().position(), QString(first + second).size());
        QCOMPARE(l->backColor(), systemcolors::inactiveBorder());
        QCOMPARE(l->toolTip(), caption);
        QCOMPARE(l->text(), caption);
        QTRY_VERIFY(w.txtSendMessage->hasFocus());
    }

    void tagsMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("Bold") << "mnuTagsBold"
                              << "&Bold"
                              << "<B>"
                              << "</B>" << true;
        QTest::newRow("Center") << "mnuTagsCenter"
                                << "&Center"
                                << "<CENTER>"
                                << "</CENTER>" << true;
        QTest::newRow("Hard Return") << "mnuTagsHR"
                                     << "&Hard Return" << hrOpen << "</HR>" << true;
        QTest::newRow("Italic") << "mnuTagsItalic"
                                << "&Italic"
                                << "<I>"
                                << "</I>" << true;
        QTest::newRow("List") << "mnuTagsLi"
                              << "&List"
                              << "<LI>"
                              << "</LI>" << true;
        QTest::newRow("Paragraph") << "mnuTagsP"
                                   << "&Paragraph"
                                   << "<P>"
                                   << "</P>" << true;
        QTest::newRow("Subscript") << "mnuTagsSUB"
                                   << "&Subscript"
                                   << "<SUB>"
                                   << "</SUB>" << true;
        QTest::newRow("Superscript") << "mnuTagssup"
                                     << "Supe&rscript"
                                     << "<SUP>"
                                     << "</SUP>" << true;
        QTest::newRow("Underline") << "mnuTagsunderline"
                                   << "&Underline"
                                   << "<U>"
                                   << "</U>" << true;
        QTest::newRow("nbsp every use") << "mnuTagsnbsp"
                                        << "&nbsp;"
                                        << "&nbsp;"
                                        << "&nbsp;" << false;
    }
    void tagsMenu()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, toggles);
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        QAction* item = tagsItem(w, name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);

        w.Option1->setFocus();
        use(w, name);
        QCOMPARE(w.editorText(), first);
        QCOMPARE(item->text(), toggles ? QStringLiteral("End ") + caption : caption);
        QTRY_VERIFY(w.txtSendMessage->hasFocus());

        use(w, name);
        QCOMPARE(w.editorText(), first + second);
        QCOMPARE(w.txtSendMessage->textCursor().position(), QString(first + second).size());
        QCOMPARE(item->text(), caption);

        // A third use opens again.
        use(w, name);
        QCOMPARE(w.editorText(), first + second + first);
    }

    // Every item of the Tags menu is reached by a key of its own.
    void tagsMenuAccessKeys()
    {
        Fixture fx;
        MainView& w = startShown(fx);
        QSet<QChar> keys;
        const QList<QAction*> items = w.window().menu("mnuTags")->actions();
        QCOMPARE(items.size(), 10);
        for (const QAction* item : items) {
            const QString text = item->text();
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            keys.insert(text.at(amp + 1).toLower());
        }
        QCOMPARE(keys.size(), items.size());
    }

    void labelAndMenuKeepSeparateStates()
    {
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        use(w, QStringLiteral("lblB"));
        use(w, QStringLiteral("mnuTagsBold"));
        QCOMPARE(w.editorText(), QStringLiteral("<B><B>"));
        QCOMPARE(w.lblB->backColor(), systemcolors::openToggle());
        QCOMPARE(w.command("mnuTagsBold")->text(), QStringLiteral("End &Bold"));
        use(w, QStringLiteral("mnuTagsBold"));
        QCOMPARE(w.editorText(), QStringLiteral("<B><B></B>"));
        QCOMPARE(w.lblB->backColor(), systemcolors::openToggle());
        QCOMPARE(w.lblB->toolTip(), QStringLiteral("End Bold"));
        use(w, QStringLiteral("lblB"));
        QCOMPARE(w.editorText(), QStringLiteral("<B><B></B></B>"));
        QCOMPARE(w.command("mnuTagsBold")->text(), QStringLiteral("&Bold"));
    }

    // A tag takes the place of the selected text; it does not wrap it.
    void tagReplacesSelection()
    {
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("one two\r\nthree"));
        select(w.txtSendMessage, 4, 7);
        use(w, QStringLiteral("lblB"));
        QCOMPARE(w.editorText(), QStringLiteral("one <B>\r\nthree"));
        // The tag starts at 4 and is three characters long, so the caret ends at 7. The replaced
        // word had three characters too, so the second line still runs from 8 to 13 for the next
        // selection.
        QCOMPARE(w.txtSendMessage->textCursor().position(), 7);
        QVERIFY(!w.txtSendMessage->hasSelection());
        select(w.txtSendMessage, 13, 8); // "three", selected backwards
        use(w, QStringLiteral("mnuTagsHR"));
        QCOMPARE(w.editorText(), QStringLiteral("one <B>\r\n") + hrOpen);
    }

    // Covers all five labels and the same ten menu items as tagsMenu_data(); a new tag command
    // needs a row in both places.
    void hiddenEditorIgnoresTagCommands_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : labelNames)
            QTest::newRow(name) << QString::fromLatin1(name);
        for (const char* name :
             {"mnuTagsBold", "mnuTagsCenter", "mnuTagsHR", "mnuTagsItalic", "mnuTagsLi", "mnuTagsP",
              "mnuTagsSUB", "mnuTagssup", "mnuTagsunderline", "mnuTagsnbsp"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void hiddenEditorIgnoresTagCommands()
    {
        QFETCH(QString, name);
        Fixture fx;
        MainView& w = startShown(fx); // the editor is hidden after start-up
        QVERIFY(!w.editorVisible());
        w.txtSendMessage->setText(QStringLiteral("kept"));
        w.Option1->setFocus();
        // Comparing the states matters as much as the text: if a command flipped its state while
        // the editor is hidden, its next visible use would insert a closing tag without an opening
        // one.
        const QStringList before = tagStates(w);
        use(w, name);
        QCOMPARE(tagStates(w), before);
        QCOMPARE(w.editorText(), QStringLiteral("kept"));
        // An ignored command must not pull the focus to the hidden editor either.
        QVERIFY(w.Option1->hasFocus());
    }

    void statesOutliveAQueuedMessage()
    {
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        use(w, QStringLiteral("lblC"));
        use(w, QStringLiteral("mnuTagsItalic"));
        QCOMPARE(w.editorText(), QStringLiteral("<CENTER><I>"));

        // What queueing leaves behind: an empty, hidden editor and the notice.
        w.txtSendMessage->setText(QString());
        w.txtSendMessage->hide();
        w.Label3->show();
        const QStringList open = tagStates(w);
        use(w, QStringLiteral("lblC"));
        use(w, QStringLiteral("mnuTagsItalic"));
        QCOMPARE(tagStates(w), open);
        QVERIFY(w.editorText().isEmpty());

        // The next message closes what the last one left open.
        fx.showEditor();
        use(w, QStringLiteral("lblC"));
        use(w, QStringLiteral("mnuTagsItalic"));
        QCOMPARE(w.editorText(), QStringLiteral("</CENTER></I>"));
        QCOMPARE(w.lblC->backColor(), systemcolors::inactiveBorder());
        QCOMPARE(w.command("mnuTagsItalic")->text(), QStringLiteral("&Italic"));
    }

    // ---- Enter and the send icon ------------------------------------------------------------

    void enter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        // Enter inserts the four characters of the BR tag and a line break, which is one position,
        // so the caret moves on by 5 from the start of the selection.
        QTest::newRow("empty editor") << QString() << 0 << 0 << "<BR>\r\n" << 5;
        // The break already in the text stays behind the new one, which leaves an empty line
        // before World.
        QTest::newRow("end of the first line")
            << "Hello\r\nWorld" << 5 << 5 << "Hello<BR>\r\n\r\nWorld" << 10;
        QTest::newRow("end of the text") << "Hello" << 5 << 5 << "Hello<BR>\r\n" << 10;
        QTest::newRow("mid-word") << "Hello" << 2 << 2 << "He<BR>\r\nllo" << 7;
        QTest::newRow("selection replaced") << "Hello World" << 6 << 11 << "Hello <BR>\r\n" << 11;
        // Positions 1 to 4 cover b, the break and c. They are replaced as one piece, and the caret
        // ends at 1 + 5 = 6.
        QTest::newRow("selection across lines") << "ab\r\ncd" << 1 << 4 << "a<BR>\r\nd" << 6;
    }
    void enter()
    {
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        w.txtSendMessage->setText(start);
        select(w.txtSendMessage, from, to);
        // Setting the text above has already enabled the icon, so it is switched off again to show
        // that Enter alone enables it.
        w.Image1->setEnabled(false);
        QTest::keyClick(w.txtSendMessage, Qt::Key_Return);
        QCOMPARE(w.editorText(), expected);
        QCOMPARE(w.txtSendMessage->textCursor().position(), caret);
        QVERIFY(w.Image1->isEnabled());
    }

    void anyChangeEnablesSendIcon_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("inserted by a command") << "inserted";
        QTest::newRow("set while hidden") << "set";
        QTest::newRow("emptied") << "emptied";
        QTest::newRow("cut") << "cut";
    }
    void anyChangeEnablesSendIcon()
    {
        QFETCH(QString, how);
        Fixture fx;
        MainView& w = startShown(fx);
        QVERIFY(!w.Image1->isEnabled()); // disabled at start-up
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("some text"));
        w.Image1->setEnabled(false); // as a queued message leaves it
        if (how == QLatin1String("typed")) {
            QTest::keyClick(w.txtSendMessage, Qt::Key_A);
        } else if (how == QLatin1String("inserted")) {
            use(w, QStringLiteral("lblP"));
        } else if (how == QLatin1String("set")) {
            w.txtSendMessage->hide();
            w.txtSendMessage->setText(QStringLiteral("other"));
        } else if (how == QLatin1String("emptied")) {
            w.txtSendMessage->setText(QString());
        } else {
            select(w.txtSendMessage, 0, 4);
            w.trigger("mnuPopupCutnPaste");
        }
        QVERIFY(w.Image1->isEnabled());
    }

    // ---- Clipboard commands -----------------------------------------------------------------

    void paste_data()
    {
        QTest::addColumn<QString>("clip"); // "<image>" puts a picture, "<none>" clears it
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "abc"
                              << "xy" << 1 << 1 << "x abcy";
        QTest::newRow("lines") << "one\ntwo\n"
                               << "" << 0 << 0 << " one\r\ntwo\r\n";
        QTest::newRow("CR LF lines") << "one\r\ntwo"
                                     << "" << 0 << 0 << " one\r\ntwo";
        QTest::newRow("over a selection") << "new"
                                          << "old text" << 0 << 3 << " new text";
        QTest::newRow("empty clipboard") << "<none>"
                                         << "xy" << 2 << 2 << "xy ";
        QTest::newRow("picture only") << "<image>"
                                      << "xy" << 0 << 0 << " xy";
    }
    void paste()
    {
        QFETCH(QString, clip);
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clip == QLatin1String("<none>")) {
            clipboard->clear();
        } else if (clip == QLatin1String("<image>")) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            clipboard->setImage(picture);
        } else {
            clipboard->setText(clip);
        }
        w.txtSendMessage->setText(start);
        select(w.txtSendMessage, from, to);
        w.trigger("mnuPopupPaste");
        QCOMPARE(w.editorText(), expected);
        QVERIFY(!w.txtSendMessage->hasSelection());
    }

    void copyAndCut_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        const QString start = QStringLiteral("one two\r\nthree");
        QTest::newRow("copy a word") << false << 4 << 7 << "two" << start;
        QTest::newRow("copy across lines") << false << 4 << 10 << "two\nth" << start;
        QTest::newRow("copy nothing selected") << false << 3 << 3 << "before" << start;
        QTest::newRow("cut a word") << true << 3 << 7 << " two"
                                    << "one\r\nthree";
        QTest::newRow("cut across lines") << true << 7 << 13 << "\nthree"
                                          << "one two";
        QTest::newRow("cut nothing selected") << true << 3 << 3 << "before" << start;
    }
    void copyAndCut()
    {
        QFETCH(bool, cut);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("one two\r\nthree"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        select(w.txtSendMessage, from, to);
        if (cut)
            w.trigger("mnuPopupCutnPaste");
        else
            w.trigger("mnuPopupCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(w.editorText(), text);
    }

    void copyThenPasteKeepsText()
    {
        // Non-breaking spaces and line ends survive the trip through the clipboard.
        Fixture fx;
        MainView& w = fx.start();
        fx.showEditor();
        const QString body = QString::fromUtf16(u"a\u00A0b\r\nc");
        w.txtSendMessage->setText(body);
        select(w.txtSendMessage, 0, 5);
        w.trigger("mnuPopupCopy");
        w.txtSendMessage->moveCaretToEnd();
        w.trigger("mnuPopupPaste");
        QCOMPARE(w.editorText(), body + QLatin1Char(' ') + body);
    }

    // ---- Right-click menus ------------------------------------------------------------------

    void rightClickOnEditor()
    {
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("Qt's minimal platform (the Windows tests') moves no focus between windows");
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("one two"));
        w.txtSendMessage->setFocus();
        QTRY_VERIFY(w.txtSendMessage->hasFocus());
        select(w.txtSendMessage, 4, 7);

        PopupWatcher watcher(w);
        rightPress(w.txtSendMessage->viewport());
        QCOMPARE(watcher.menu, w.menu("mnuPopup"));
        QCOMPARE(watcher.opened, 1);
        QVERIFY(!watcher.editorEnabled);
        QVERIFY(!watcher.frameUpdates);
        QVERIFY(w.txtSendMessage->isEnabled());
        QVERIFY(w.Frame5->updatesEnabled());
        QVERIFY(w.txtSendMessage->hasFocus());
        QCOMPARE(w.txtSendMessage->selectedText(), QStringLiteral("two")); // kept for Copy
    }

    void popupCommandRunsWhileEditorIsDisabled()
    {
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("Qt's minimal platform (the Windows tests') moves no focus between windows");
        Fixture fx;
        MainView& w = startShown(fx);
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("x"));
        w.txtSendMessage->moveCaretToEnd();
        w.txtSendMessage->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        bool enabledDuring = true;
        bool updatesDuring = true;
        connect(w.command("mnuPopupPaste"), &QAction::triggered, this, [&] {
            enabledDuring = w.txtSendMessage->isEnabled();
            updatesDuring = w.Frame5->updatesEnabled();
        });

        PopupWatcher watcher(w, w.command("mnuPopupPaste"));
        rightPress(w.txtSendMessage->viewport());
        QCOMPARE(watcher.menu, w.menu("mnuPopup"));
        QCOMPARE(w.editorText(), QStringLiteral("x pasted"));
        QVERIFY(!enabledDuring);
        QVERIFY(!updatesDuring);
        QVERIFY(w.txtSendMessage->isEnabled());
        QTRY_VERIFY(w.txtSendMessage->hasFocus());
    }

    void rightClickOnFrameOrNotice_data()
    {
        QTest::addColumn<bool>("onNotice");
        QTest::addColumn<bool>("editorShown");
        QTest::newRow("frame border, editor shown") << false << true;
        QTest::newRow("frame, editor hidden") << false << false;
        QTest::newRow("queued notice") << true << false;
    }
    void rightClickOnFrameOrNotice()
    {
        QFETCH(bool, onNotice);
        QFETCH(bool, editorShown);
        Fixture fx;
        MainView& w = startShown(fx);
        if (editorShown)
            fx.showEditor();
        if (onNotice)
            w.Label3->show();
        PopupWatcher watcher(w);
        rightPress(onNotice ? static_cast<QWidget*>(w.Label3) : w.Frame5, QPoint(3, 3));
        QCOMPARE(watcher.menu, w.menu("mnuPopUp1"));
        QCOMPARE(watcher.opened, 1);
        QVERIFY(watcher.editorEnabled); // only the editor's own menu disables it
        QVERIFY(!watcher.frameUpdates);
        QVERIFY(w.Frame5->updatesEnabled());
        QCOMPARE(w.menu("mnuPopUp1")->actions().size(), 1);
        QCOMPARE(w.menu("mnuPopUp1")->actions().at(0)->text(), QStringLiteral("Edit a Message"));
    }

    void otherButtonsOpenNoMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::newRow("editor, left") << "editor" << int(Qt::LeftButton);
        QTest::newRow("editor, middle") << "editor" << int(Qt::MiddleButton);
        QTest::newRow("frame, left") << "frame" << int(Qt::LeftButton);
        QTest::newRow("notice, left") << "notice" << int(Qt::LeftButton);
    }
    void otherButtonsOpenNoMenu()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        Fixture fx;
        MainView& w = startShown(fx);
        QWidget* widget = w.Frame5;
        if (target == QLatin1String("editor")) {
            fx.showEditor();
            widget = w.txtSendMessage->viewport();
        } else if (target == QLatin1String("notice")) {
            w.Label3->show();
            widget = w.Label3;
        } else {
            fx.showEditor();
        }
        // Looks for any popup widget, not just a QMenu as PopupWatcher does, and closes it, so
        // that an unexpected one makes the test fail and not hang.
        bool popupSeen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popupSeen = true;
                popup->close();
            }
        });
        poll.start(10);
        QTest::mouseClick(widget, Qt::MouseButton(button), {}, QPoint(3, 3));
        // Leaves time for several polls, so a popup that opens only after the click has returned
        // is still seen.
        QTest::qWait(50);
        QVERIFY(!popupSeen);
    }
};

ORNAQUIL_TEST(TestTags)
#include "tst_tags.moc"

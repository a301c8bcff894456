// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears: a walk over each window's accessibility tree. Every control a
// user acts on has a name and the role of what it behaves as, and no two controls of one
// window share a name.

#include "EveryWindow.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/ClickLabel.h"
#include "controls/ColourBar.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "controls/FileListBox.h"
#include "preview/frmLivePreview.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <optional>

namespace {

// The role a control must have, by what it is; nothing for what is not acted on.
std::optional<QAccessible::Role> expectedRole(QWidget* widget)
{
    if (auto* label = qobject_cast<ClickLabel*>(widget))
        return label->isClickable() ? std::optional(QAccessible::Button) : std::nullopt;
    if (qobject_cast<ColourBar*>(widget))
        return QAccessible::Slider;
    if (qobject_cast<QRadioButton*>(widget))
        return QAccessible::RadioButton;
    if (qobject_cast<QCheckBox*>(widget))
        return QAccessible::CheckBox;
    if (qobject_cast<QPushButton*>(widget))
        return QAccessible::Button;
    if (qobject_cast<QComboBox*>(widget))
        return QAccessible::ComboBox;
    // A page one only reads is heard as its text, as the toolkit has it.
    if (auto* page = qobject_cast<QTextEdit*>(widget); page && page->isReadOnly())
        return QAccessible::StaticText;
    if (qobject_cast<LivePreviewView*>(widget))
        return QAccessible::StaticText;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
        qobject_cast<QTextEdit*>(widget))
        return QAccessible::EditableText;
    // A list with columns is heard as a tree with columns, as the toolkit's are.
    if (qobject_cast<QTreeView*>(widget))
        return QAccessible::Tree;
    if (qobject_cast<QAbstractItemView*>(widget))
        return QAccessible::List;
    // A label one can move to is heard as its text.
    if (qobject_cast<QLabel*>(widget) && widget->focusPolicy() != Qt::NoFocus)
        return QAccessible::StaticText;
    // Anything else the keyboard stops on is heard as something; a filler is nothing.
    if (widget->focusPolicy() & Qt::TabFocus)
        return QAccessible::NoRole;
    return std::nullopt;
}

// Parts of a compound control (a list's scroll bars and viewport) are heard as that control.
// A combo box's text field is heard on its own, so it needs its name too.
bool insideCompound(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// The role a window must have: the main window and the live preview beside it are frames, a
// message box is an alert, every other window is a dialog.
QList<QAccessible::Role> windowRoles(const QString& window)
{
    if (window.startsWith(QLatin1String("frmOrnaquil")) ||
        window == QLatin1String("frmLivePreview"))
        return {QAccessible::Window};
    if (window.contains(QLatin1Char(' ')))
        return {QAccessible::AlertMessage, QAccessible::Dialog};
    return {QAccessible::Dialog};
}

struct Heard
{
    QWidget* widget;
    QAccessible::Role role;
    QString name;
};

void walk(QAccessibleInterface* node, const QWidget* window, QList<Heard>& heard)
{
    if (!node)
        return;
    QWidget* widget = qobject_cast<QWidget*>(node->object());
    // A dropped-down list is a window of its own, heard as part of its combo box.
    if (widget && widget->window() != window)
        return;
    if (widget && !node->state().invisible && widget->isVisible() && !insideCompound(widget) &&
        expectedRole(widget))
        heard << Heard{widget, node->role(), node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), window, heard);
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::EditableText:
        return QStringLiteral("edit");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::Tree:
        return QStringLiteral("tree");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::NoRole:
        return QStringLiteral("something");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : everywindow::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindow()
    {
        QFETCH(QString, window);
        Fixture fx;
        QWidget* shown = everywindow::open(fx, window);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(root);
        QVERIFY2(windowRoles(window).contains(root->role()), qPrintable(roleName(root->role())));
        QVERIFY(!root->text(QAccessible::Name).trimmed().isEmpty());
        QList<Heard> heard;
        walk(root, shown, heard);
        QVERIFY(!heard.isEmpty());
        QStringList names;
        for (const Heard& h : heard) {
            // The table a reviewer reads: window, role, name, control.
            qInfo("%-20s | %-12s | %-36s | %s", qPrintable(window), qPrintable(roleName(h.role)),
                  qPrintable(h.name), qPrintable(h.widget->objectName()));
            const QString what = h.widget->objectName() + QLatin1Char(' ') + h.name;
            QVERIFY2(!h.name.trimmed().isEmpty(), qPrintable(what));
            const QAccessible::Role expected = *expectedRole(h.widget);
            if (expected == QAccessible::NoRole)
                QVERIFY2(h.role != QAccessible::Client && h.role != QAccessible::NoRole,
                         qPrintable(what));
            else
                QVERIFY2(h.role == expected, qPrintable(what));
            QVERIFY2(!names.contains(h.name), qPrintable(QStringLiteral("twice: ") + h.name));
            names << h.name;
        }
    }

    // Folder and file names are heard as they are, without the blanks of the tree's indent,
    // and typing a name's first letters moves to it.
    void listsReadAndFind()
    {
        Fixture fx;
        for (const char* name : {"HTMLIB/board.bmp", "HTMLIB/sky.jpg", "HTMLIB/sun.gif"})
            Fixture::writeFile(fx.hostFile(QString::fromLatin1(name)), "not a picture");
        MainView& w = fx.start();
        w.show();
        QCOMPARE(w.Dir1->setPath(fx.hostFolder()), DirListBox::SetPathResult::Ok);
        QVERIFY(w.Dir1->subfolderNames().contains(QStringLiteral("Mail")));
        QAccessibleInterface* folders = QAccessible::queryAccessibleInterface(w.Dir1);
        QVERIFY(folders && folders->childCount() > 3);
        for (int i = 0; i < folders->childCount(); ++i) {
            const QString name = folders->child(i)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.startsWith(u' '), qPrintable(name));
        }
        w.Dir1->setFocus();
        QTest::keyClicks(w.Dir1, QStringLiteral("ma"));
        QCOMPARE(w.Dir1->currentItem()->text(), QStringLiteral("Mail"));
        QCOMPARE(w.Dir1->selectedPath(), fx.hostFile(QStringLiteral("Mail")));

        QCOMPARE(w.Dir1->setPath(fx.hostFile(QStringLiteral("HTMLIB"))),
                 DirListBox::SetPathResult::Ok);
        QTRY_COMPARE(w.File1->model()->rowCount(w.File1->rootIndex()), 3);
        w.File1->setFocus();
        QTest::keyClicks(w.File1, QStringLiteral("su"));
        QCOMPARE(w.File1->currentIndex().data().toString(), QStringLiteral("sun.gif"));
    }

    // The live preview's page is read as text, through the interface a screen reader reads a
    // document by; and the message editor is one text control, its drawing area no second
    // thing that holds the focus.
    void pageAndEditorRead()
    {
        Fixture fx;
        QWidget* preview = everywindow::open(fx, QStringLiteral("frmLivePreview"));
        auto* page = preview->findChild<LivePreviewView*>();
        QVERIFY(page);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(page);
        QVERIFY(heard && heard->textInterface());
        QAccessibleTextInterface* text = heard->textInterface();
        QVERIFY(text->characterCount() > 0);
        QVERIFY(text->text(0, text->characterCount()).contains(QStringLiteral("A link to read")));

        MainView& w = fx.main();
        if (QGuiApplication::platformName() == QLatin1String("minimal"))
            QSKIP("the editor takes focus only in the active window, and Qt's minimal platform "
                  "(the Windows tests') activates no window");
        w.widget()->activateWindow();
        w.txtSendMessage->setFocus();
        QTRY_VERIFY(w.txtSendMessage->hasFocus());
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(w.txtSendMessage);
        QCOMPARE(editor->role(), QAccessible::EditableText);
        QCOMPARE(editor->text(QAccessible::Name), QStringLiteral("Message"));
        QVERIFY(editor->state().focused);
        for (int i = 0; i < editor->childCount(); ++i)
            QVERIFY2(!editor->child(i)->state().focused, qPrintable(QString::number(i)));
    }

    // A toggle label-button is heard as pressed while its tag is open.
    void togglePressed()
    {
        Fixture fx;
        everywindow::open(fx, QStringLiteral("frmOrnaquil"));
        MainView& w = fx.main();
        QAccessibleInterface* bold = QAccessible::queryAccessibleInterface(w.lblB);
        QVERIFY(bold);
        QCOMPARE(bold->text(QAccessible::Name), QStringLiteral("Bold"));
        QVERIFY(bold->state().checkable);
        QVERIFY(!bold->state().checked);
        // The screen reader's own "press" runs the click's handler.
        bold->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(bold->state().checked);
        QCOMPARE(bold->text(QAccessible::Description), QStringLiteral("End Bold"));
        QCOMPARE(w.editorText(), QStringLiteral("<B>"));
        // The paragraph button is no toggle.
        QVERIFY(!QAccessible::queryAccessibleInterface(w.lblP)->state().checkable);
    }
};

ORNAQUIL_TEST(TestAccessibility)
#include "tst_accessibility.moc"

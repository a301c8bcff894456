// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys as a user presses them: each key of the window's table of commands
// runs its command, and only that one, while a message is being written. Two commands given the
// same key would run neither.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void keyRunsItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("key");
        for (const frmOrnaquil::MenuRow& row : frmOrnaquil::menuTable()) {
            if (row.kind == frmOrnaquil::Kind::Command && !row.key.isEmpty())
                QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.key;
        }
    }
    void keyRunsItsCommand()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, key);
        Fixture fx;
        MainView& w = fx.start();
        w.show();
        fx.showEditor();
        w.widget()->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.widget(); }));
        w.txtSendMessage->setFocus();

        // Every command of the window is watched, so a key that runs another one shows.
        std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> spies;
        QAction* mine = nullptr;
        for (QAction* action : w.widget()->findChildren<QAction*>()) {
            if (action->objectName().startsWith(QLatin1String("mnu")) &&
                w.window().command(action->objectName()) == action) {
                spies.emplace_back(action,
                                   std::make_unique<QSignalSpy>(action, &QAction::triggered));
                if (action->objectName() == name)
                    mine = action;
            }
        }
        QVERIFY(mine);
        QVERIFY(mine->isEnabled());
        QTest::keySequence(w.txtSendMessage, key);
        for (const auto& [action, spy] : spies)
            QVERIFY2(spy->count() == (action == mine ? 1 : 0), qPrintable(action->objectName()));
    }
};

ORNAQUIL_TEST(TestCommands)
#include "tst_commands.moc"

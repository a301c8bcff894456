// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The live preview opened from the main window follows the message being written, header
// template included, and stands in where the desktop can't open the preview page.

#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "preview/frmLivePreview.h"

#include <QAction>
#include <QDir>
#include <QTest>

// Starts the program through a Fixture and begins a message before using either preview command.
// The first test types while the live preview is open and reads its text back, and the second
// makes the desktop's open fail and answers the question that follows. Both get the preview from
// the main window, so they also check which window it holds.
class TestLiveFollow : public QObject
{
    Q_OBJECT
private slots:
    void followsTheTyping()
    {
        Fixture fx;
        // Written before start(). The subject placeholder takes the message's subject, and H3 is a
        // block of its own, so the plain text has a line break between subject and body.
        Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")), "<H3><subject></H3>");
        MainView& main = fx.start();
        fx.beginMessage(QStringLiteral("Field day"));
        QTest::keyClicks(main.txtSendMessage, QStringLiteral("Meet at <B>noon</B>"));
        QCOMPARE(main.command("mnuLivePreview")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+L")));
        main.command("mnuLivePreview")->trigger();
        frmLivePreview* live = fx.window().livePreview();
        QVERIFY(live && live->isVisible());
        QTRY_COMPARE(live->txtPage->toPlainText(), QStringLiteral("Field day\nMeet at noon"));

        QTest::keyClicks(main.txtSendMessage, QStringLiteral(" sharp"));
        // The text is polled because the preview may lag behind the keys; the limit is a multiple
        // of pauseMs, so it stretches if that pause is lengthened.
        QTRY_COMPARE_WITH_TIMEOUT(live->txtPage->toPlainText(),
                                  QStringLiteral("Field day\nMeet at noon sharp"),
                                  frmLivePreview::pauseMs * 5);
        // One window, brought forward again.
        main.command("mnuLivePreview")->trigger();
        QCOMPARE(fx.window().livePreview(), live);
    }

    void insteadOfTheBrowser_data()
    {
        QTest::addColumn<bool>("takeLive");
        QTest::newRow("live preview") << true;
        QTest::newRow("close") << false;
    }
    void insteadOfTheBrowser()
    {
        QFETCH(bool, takeLive);
        Fixture fx;
        MainView& main = fx.start();
        fx.beginMessage();
        // Both fakes must be set before the command runs, since the failed open leads straight to
        // the question.
        fx.fake().openSucceeds = false;
        fx.fake().answers = {takeLive};
        main.trigger("mnuPreview"); // the page written, then opened
        QCOMPARE(fx.fake().asked.size(), 1);
        QVERIFY2(fx.fake().asked.first().contains(
                     QDir::toNativeSeparators(fx.hostFile(QStringLiteral("Temp/preview.htm")))),
                 qPrintable(fx.fake().asked.first()));
        QCOMPARE(fx.window().livePreview() != nullptr, takeLive);
    }
};

ORNAQUIL_TEST(TestLiveFollow)
#include "tst_livefollow.moc"

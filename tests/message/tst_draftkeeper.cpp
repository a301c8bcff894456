// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// When the draft reaches the disk, and that it goes when the message does.

#include "TestRegistry.h"

#include "message/DraftKeeper.h"

#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QSaveFile writes to a temporary file and puts it in place in commit(), so a failed write leaves
// an earlier draft as it was.
bool save(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

// Nothing comes back either when the file can't be opened or when its content isn't a whole draft.
std::optional<Draft::Content> read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Draft::parse(f.readAll());
}

} // namespace

class TestDraftKeeper : public QObject
{
    Q_OBJECT
private slots:
    void writtenAfterThePause()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(Draft::fileName());
        Draft::Content now;
        now.body = QStringLiteral("first");
        // Captures now by reference, so the keeper gets the body as it is when it asks; the change
        // to "second" below relies on this. The content is declared before the keeper and so
        // outlives it.
        DraftKeeper keeper(
            path, [&] { return std::optional<Draft::Content>(now); }, save);
        keeper.changed();
        QVERIFY(!QFile::exists(path));
        // Runs the event loop while it waits, so timers can fire, and allows three times the pause
        // before it gives up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), DraftKeeper::pauseMs * 3);
        keeper.waitForDone();
        QCOMPARE(read(path)->body, QStringLiteral("first"));
        // The test never sets this time, so a valid one shows that it is filled in on the way to
        // the disk.
        QVERIFY(read(path)->written.isValid());

        now.body = QStringLiteral("second");
        keeper.writeNow();
        keeper.waitForDone();
        QCOMPARE(read(path)->body, QStringLiteral("second"));

        keeper.discard();
        keeper.waitForDone();
        QVERIFY(!QFile::exists(path));
    }

    void nothingWhileNoMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(Draft::fileName());
        // The supplier returns no content, so even an explicit writeNow() must leave the folder
        // without a file.
        DraftKeeper keeper(
            path, [] { return std::optional<Draft::Content>(); }, save);
        keeper.writeNow();
        keeper.waitForDone();
        QVERIFY(!QFile::exists(path));
    }

    void failureSaidOnce()
    {
        QTemporaryDir dir;
        // QSaveFile doesn't create missing folders, so each save to this path fails.
        const QString path = dir.filePath(QStringLiteral("no/such/folder/") + Draft::fileName());
        Draft::Content now;
        DraftKeeper keeper(
            path, [&] { return std::optional<Draft::Content>(now); }, save);
        QSignalSpy failed(&keeper, &DraftKeeper::writeFailed);
        for (int i = 0; i < 3; ++i) {
            keeper.writeNow();
            keeper.waitForDone();
            // Lets events posted to this thread arrive in each round, so that a repeated failure
            // signal would be counted.
            QCoreApplication::processEvents();
        }
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
    }
};

ORNAQUIL_TEST(TestDraftKeeper)
#include "tst_draftkeeper.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Where the program keeps its files: beside itself, or in the user's data folder seeded from
// the installed data folder (or from a read-only copy's own folder).
class TestProgramFolder : public QObject
{
    Q_OBJECT

    static void write(const QString& path, const QByteArray& bytes)
    {
        // WriteOnly empties a file that already exists, and the destructor of QFile closes this
        // one, so the bytes are on disk when the helper returns. A failed check here marks the
        // test as failed but by default leaves only this helper, not its caller.
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // The marker keeps an absent file apart from an empty one, and a failing comparison then
        // shows which it was.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void setReadOnly(const QString& folder, bool readOnly)
    {
        // Only the owner's write bit is taken away. Read and execute stay, so the folder can still
        // be listed and entered, but no entry can be created in it or removed from it.
        const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(folder, readOnly ? rw & ~QFile::WriteOwner : rw);
    }

private slots:
    void choose_data()
    {
        // installed: a data folder lies where an installation puts it beside the bin folder.
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("ownWritable");
        QTest::addColumn<bool>("userCreatable");
        // The user has his own "Sig.txt" in the per-user folder already.
        QTest::addColumn<bool>("userHasSig");
        QTest::addColumn<QString>("expected"); // "own", "user" or "failed"
        QTest::newRow("writable own folder") << false << true << true << false << "own";
        QTest::newRow("read-only own folder: user folder made, seeded from the copy")
            << false << false << true << false << "user";
        QTest::newRow("read-only installation: user's own file kept")
            << true << false << true << true << "user";
        // An installed data folder outweighs a writable own folder: the same writable folder
        // without one gives "own" in the first row.
        QTest::newRow("installation whose bin folder is writable")
            << true << true << true << false << "user";
        // The folder above the user's is read-only here, so nothing can be made below it.
        QTest::newRow("user folder can't be made") << true << false << false << false << "failed";
    }
    void choose()
    {
        QFETCH(bool, installed);
        QFETCH(bool, ownWritable);
        QFETCH(bool, userCreatable);
        QFETCH(bool, userHasSig);
        QFETCH(QString, expected);
#ifdef Q_OS_UNIX
        // The effective user id is the one that counts for file access. Rows that make nothing
        // read-only still run as root.
        if ((!ownWritable || !userCreatable) && geteuid() == 0)
            QSKIP("root writes into read-only folders; run the tests as an ordinary user");
#else
        if (!ownWritable || !userCreatable)
            QSKIP("a folder made read-only through its mode bits; POSIX only");
#endif

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The temporary path may itself lead through a symbolic link. Resolving it first gives one
        // spelling for the paths compared as text below.
        const QString root = QDir(temp.path()).canonicalPath();
        const QString own = root + QStringLiteral("/prefix/bin");
        const QString data = platform::installedDataFolder(own);
        const QString home = root + QStringLiteral("/home");
        const QString user = home + QStringLiteral("/.local/share/Ornaquil");
        QVERIFY(QDir().mkpath(own));
        QVERIFY(QDir().mkpath(home));
        write(own + QStringLiteral("/ornaquil"), "program");
        // The files to seed from lie in just one place: the installed data folder if the row has
        // one, else beside the program.
        const QString source = installed ? data : own;
        QVERIFY(QDir().mkpath(source));
        // Each file holds its own name, such as "default header.txt" for header.txt, so a copy put
        // under the wrong name shows up.
        for (const QString& name : platform::seededFiles())
            write(source + QLatin1Char('/') + name, "default " + name.toUtf8());
        if (userHasSig) {
            QVERIFY(QDir().mkpath(user));
            // The capital S matters: this name differs only in case from the seeded "sig.txt".
            write(user + QStringLiteral("/Sig.txt"), "73 de my own signature");
        }
        // Listed once the setup is complete, so a later difference can only come from the calls
        // under test.
        const QStringList ownBefore = QDir(own).entryList(QDir::AllEntries | QDir::Hidden);
        // The folders are locked last, because the steps above still have to create files in them.
        setReadOnly(own, !ownWritable);
        setReadOnly(home, !userCreatable);
        // Runs on each way out, also when a check fails and returns early. Being declared after
        // the temporary folder it is destroyed first, so the folders are writable again before
        // their removal.
        auto restore = qScopeGuard([&] {
            setReadOnly(own, false);
            setReadOnly(home, false);
        });

        const platform::ProgramFolderChoice choice =
            platform::chooseProgramFolder(own, installed ? data : QString(), user);

        // Nothing is ever written into the program's own folder unless it is the one in use.
        if (expected != QStringLiteral("own"))
            QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::Hidden), ownBefore);
        if (expected == QStringLiteral("own")) {
            QCOMPARE(choice.folder, own);
            QVERIFY(choice.failedToCreate.isEmpty());
            // Choosing the own folder must not create the user's folder as a side effect.
            QVERIFY(!QFileInfo::exists(user));
            return;
        }
        // The user's folder is named even when it could not be made; failedToCreate alone tells
        // the two outcomes apart.
        QCOMPARE(choice.folder, user);
        if (expected == QStringLiteral("failed")) {
            QCOMPARE(choice.failedToCreate, user);
            QVERIFY(!QFileInfo::exists(user));
            return;
        }
        QVERIFY(choice.failedToCreate.isEmpty());
        for (const QString& name : platform::seededFiles()) {
            // No lower-case copy is expected next to the user's "Sig.txt", so on a case-sensitive
            // file system read() would give "<missing>" here.
            if (name == QStringLiteral("sig.txt") && userHasSig)
                continue;
            const QString copy = user + QLatin1Char('/') + name;
            QCOMPARE(read(copy), "default " + name.toUtf8());
            QVERIFY(QFile::permissions(copy).testFlag(QFile::WriteOwner));
        }
        if (userHasSig) {
            QCOMPARE(read(user + QStringLiteral("/Sig.txt")), QByteArray("73 de my own signature"));
            // The list is searched with case respected, so this finds a second file that differs
            // from the user's only in case.
            QVERIFY(!QDir(user).entryList().contains(QStringLiteral("sig.txt")));
        }

        // A second start finds the folder made and replaces nothing the user changed.
        write(user + QStringLiteral("/header.txt"), "my header");
        // Same arguments as before, but now the folder exists and its header.txt no longer holds
        // the seeded text.
        QCOMPARE(platform::chooseProgramFolder(own, installed ? data : QString(), user).folder,
                 user);
        QCOMPARE(read(user + QStringLiteral("/header.txt")), QByteArray("my header"));
    }
};

ORNAQUIL_TEST(TestProgramFolder)
#include "tst_programfolder.moc"

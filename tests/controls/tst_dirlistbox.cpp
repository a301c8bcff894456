// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list reads its subfolders on a worker thread, with its own walk and sort; what it
// lists must be what the toolkit's sorted folder listing gives.

#include "TestRegistry.h"

#include "controls/DirListBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QStringList directoryListing(const QString& folder,
                             QDir::SortFlags sort = QDir::Name | QDir::IgnoreCase)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, sort);
}

QStringList lowered(QStringList names)
{
    for (QString& name : names)
        name = name.toLower();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The same names in the same order as the toolkit's listing; names equal but for case, which
// the toolkit's sort leaves in no particular order, in the order the folder gives them.
void compareListings(const QString& folder, const QStringList& ours)
{
    const QStringList expected = directoryListing(folder);
    QCOMPARE(lowered(ours), lowered(expected));
    QCOMPARE(sorted(ours), sorted(expected));
    const QStringList folderOrder = directoryListing(folder, QDir::Unsorted);
    for (qsizetype i = 1; i < ours.size(); ++i) {
        if (ours.at(i).toLower() == ours.at(i - 1).toLower())
            QVERIFY(folderOrder.indexOf(ours.at(i - 1)) < folderOrder.indexOf(ours.at(i)));
    }
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestDirListBox : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_root;

private slots:
    void sameAsDirectoryListing()
    {
#ifndef Q_OS_UNIX
        QSKIP("names that differ in case only or end in a dot need a POSIX file system");
#endif
        const QString tricky = m_root.filePath(QStringLiteral("tricky"));
        QDir().mkpath(tricky);
        const char* const folders[] = {
            "A", "a", "b", "B", "Zeta", "alpha", "sp ace", " lead", "trailing.", "x.y.z", "_", "-",
            "0", "9", ".hidden", "..dots",
            // beyond ASCII: lower case, case folding and UTF-16 order disagree here
            "\xC5\xBF"
            "a",
            "sb", "\xC3\x9F", "ss", "\xCF\x82", "\xCF\x83", "\xCE\xA3", "\xC3\x84", "\xC3\xA4rger",
            "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1",
            "\xE2\x84\xAA"
            "elvin",
            "\xC4\xB0", "i"};
        for (const char* name : folders)
            QVERIFY(QDir(tricky).mkdir(QString::fromUtf8(name)));
        // No folders: files, a broken link, a pipe. A link to a folder is one.
        touch(QDir(tricky).filePath(QStringLiteral("file")));
        touch(QDir(tricky).filePath(QStringLiteral("Folder.txt")));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(QDir(tricky).filePath(QStringLiteral("alpha")),
                            QDir(tricky).filePath(QStringLiteral("Link"))));
        QVERIFY(QFile::link(QDir(tricky).filePath(QStringLiteral("gone")),
                            QDir(tricky).filePath(QStringLiteral("broken"))));
        QVERIFY(QFile::link(QDir(tricky).filePath(QStringLiteral("file")),
                            QDir(tricky).filePath(QStringLiteral("filelink"))));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(QDir(tricky).filePath(QStringLiteral("pipe"))).constData(),
                     0600),
            0);
#endif
        const QStringList ours = DirListBox::readSubfolders(tricky);
        compareListings(tricky, ours);
        if (QTest::currentTestFailed())
            return;

        DirListBox list;
        QCOMPARE(list.setPath(tricky), DirListBox::SetPathResult::Ok);
        QCOMPARE(list.subfolderNames(), ours);
        // Each entry moves into its own folder.
        const int first = int(list.count() - ours.size());
        for (int i = 0; i < ours.size(); ++i)
            QCOMPARE(list.item(first + i)->data(Qt::UserRole).toString(),
                     QDir(tricky).filePath(ours.at(i)));
    }

    // The list never shows the subfolders of a folder it has left, however late their reading
    // ends, and shows a large folder's without waiting for them.
    void leftFolderNeverShown()
    {
#ifdef Q_OS_WIN
        QSKIP("making its 25 000 entries takes Wine longer than a test function may run");
#endif
        const QString big = m_root.filePath(QStringLiteral("big"));
        const QString small = m_root.filePath(QStringLiteral("small"));
        QDir().mkpath(big);
        QDir().mkpath(QDir(small).filePath(QStringLiteral("only")));
        for (int i = 0; i < 20000; ++i)
            touch(QDir(big).filePath(QStringLiteral("picture %1.jpg").arg(i)));
        for (int i = 0; i < 5000; ++i)
            QVERIFY(QDir(big).mkdir(QStringLiteral("album %1").arg(i)));

        DirListBox list;
        list.show();
        QCOMPARE(list.setPath(big), DirListBox::SetPathResult::Ok);
        QCOMPARE(list.setPath(small), DirListBox::SetPathResult::Ok);
        QCOMPARE(list.subfolderNames(), QStringList{QStringLiteral("only")});
        QTest::qWait(300);
        QCOMPARE(list.subfolderNames(), QStringList{QStringLiteral("only")});
        QCOMPARE(list.currentItem()->data(Qt::UserRole).toString(), QDir::cleanPath(small));

        // Left while its subfolders are being added: none of them stays.
        QCOMPARE(list.setPath(big), DirListBox::SetPathResult::Ok);
        // One round of the event loop at a time, until the first slice is in.
        QElapsedTimer waited;
        waited.start();
        while (list.count() < 2000 && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        QVERIFY(list.count() >= 2000 && list.count() < 5000);
        QCOMPARE(list.setPath(small), DirListBox::SetPathResult::Ok);
        QTest::qWait(100);
        QCOMPARE(list.subfolderNames(), QStringList{QStringLiteral("only")});

        // Shown without waiting: the folder's own line is there at once, its subfolders follow.
        QCOMPARE(list.setPath(big), DirListBox::SetPathResult::Ok);
        QCOMPARE(list.currentItem()->data(Qt::UserRole).toString(), QDir::cleanPath(big));
        QTRY_COMPARE(list.subfolderNames().size(), 5000);
        QCOMPARE(list.currentItem()->data(Qt::UserRole).toString(), QDir::cleanPath(big));
    }
};

ORNAQUIL_TEST(TestDirListBox)
#include "tst_dirlistbox.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The file list reads its folder on a worker thread, with its own name test and sort; what it
// shows must be what the toolkit's sorted folder listing gives.

#include "TestRegistry.h"

#include "controls/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QString mediaPattern = QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid");

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

QStringList directoryListing(const QString& folder, const QString& pattern,
                             QDir::SortFlags sort = QDir::Name | QDir::IgnoreCase)
{
    QDir dir(folder);
    dir.setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(sort);
    return dir.entryList();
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

// The toolkit's listing and ours have the same names, in the same order, except that names
// equal but for case, which the toolkit's sort leaves in no particular order, come in the
// order the folder gives them.
void compareListings(const QString& folder, const QString& pattern, const QStringList& ours)
{
    const QStringList expected = directoryListing(folder, pattern);
    QCOMPARE(lowered(ours), lowered(expected));
    QCOMPARE(sorted(ours), sorted(expected));
    const QStringList folderOrder = directoryListing(folder, pattern, QDir::Unsorted);
    for (qsizetype i = 1; i < ours.size(); ++i) {
        if (ours.at(i).toLower() == ours.at(i - 1).toLower())
            QVERIFY(folderOrder.indexOf(ours.at(i - 1)) < folderOrder.indexOf(ours.at(i)));
    }
}

} // namespace

class TestFileListBox : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_root;
    QString m_tricky;

private slots:
    void initTestCase()
    {
        m_tricky = m_root.filePath(QStringLiteral("tricky"));
        QDir().mkpath(m_tricky);
        const char* const names[] = {
            // case, and names that differ only in case
            "A.jpg", "a.jpg", "b.jpg", "B.JPG", "Zeta.Gif", "alpha.WAV", "Mid.mId",
            // dots and several extensions
            "x.jpg.txt", "x.txt.jpg", "photo.JPG.bak", "photo.bak.JPG", "a.b.c.wav", "jpg",
            "x.jpgx", "x.jp", "trailing.", "noext", "..jpg", ".hidden.gif", "sp ace.bmp",
            " lead.ico", "readme.txt", "Notes.TXT",
            // beyond ASCII: lower case, case folding and UTF-16 order disagree here
            "\xC5\xBF"
            "a.jpg",
            "sb.jpg", "t.jpg", "\xC3\x9F.jpg", "ss.jpg", "\xCF\x82.jpg", "\xCF\x83.gif",
            "\xCE\xA3.bmp", "\xC3\x84.gif", "\xC3\xA4rger.gif", "\xC3\xA9t\xC3\xA9.bmp", "Eta.bmp",
            "\xF0\x9F\x98\x80.jpg", "\xEF\xBC\xA1.jpg", "\xEF\xBD\x81x.jpg",
            "\xE2\x84\xAA"
            "elvin.mid",
            "x.M\xC4\xB0"
            "D",
            "x.m\xC4\xB1"
            "d",
            "\xC4\xB0.ico", "i.ico",
            "y.\xE2\x84\xAA"
            "k",
            "photo.\xEF\xBC\xAA\xEF\xBC\xB0\xEF\xBC\xA7"};
        for (const char* name : names)
            touch(QDir(m_tricky).filePath(QString::fromUtf8(name)));
        // No files: a folder, a link to it, a broken link, a pipe. A link to a file is one.
        QDir(m_tricky).mkdir(QStringLiteral("folder.jpg"));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(QDir(m_tricky).filePath(QStringLiteral("folder.jpg")),
                            QDir(m_tricky).filePath(QStringLiteral("dirlink.gif"))));
        QVERIFY(QFile::link(QDir(m_tricky).filePath(QStringLiteral("gone")),
                            QDir(m_tricky).filePath(QStringLiteral("broken.jpg"))));
        QVERIFY(QFile::link(QDir(m_tricky).filePath(QStringLiteral("a.jpg")),
                            QDir(m_tricky).filePath(QStringLiteral("Link.jpg"))));
        QCOMPARE(
            ::mkfifo(
                QFile::encodeName(QDir(m_tricky).filePath(QStringLiteral("pipe.wav"))).constData(),
                0600),
            0);
#endif
    }

    void sameAsDirectoryListing_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("media browser") << mediaPattern;
        QTest::newRow("text files") << QStringLiteral("*.txt");
        QTest::newRow("every name with a dot") << QStringLiteral("*.*");
        QTest::newRow("everything") << QStringLiteral("*");
        QTest::newRow("wildcards inside") << QStringLiteral("?.JPG;photo.*;x.jp?");
        QTest::newRow("empty entries and a blank") << QStringLiteral(";*.GIF;; *.ico;");
        QTest::newRow("extension beyond ASCII") << QStringLiteral("*.mİd;*.k");
        QTest::newRow("nothing matches") << QStringLiteral("*.png");
    }

    void sameAsDirectoryListing()
    {
        QFETCH(QString, pattern);
        const QStringList ours = FileListBox::readFolder(m_tricky, pattern);
        compareListings(m_tricky, pattern, ours);
        if (QTest::currentTestFailed())
            return;

        FileListBox list;
        list.setPattern(pattern);
        QVERIFY(list.setPath(m_tricky));
        QCOMPARE(list.fileNames(), ours);
    }

    // Many names, none equal to another but for case (whose order the toolkit leaves open).
    void manyNamesSameOrder()
    {
        const QString folder = m_root.filePath(QStringLiteral("many"));
        QDir().mkpath(folder);
        const QList<QString> pieces = {
            QStringLiteral("a"),    QStringLiteral("B"),     QStringLiteral("z"),
            QStringLiteral("_"),    QStringLiteral("-"),     QStringLiteral(" "),
            QStringLiteral("0"),    QStringLiteral("9"),     QStringLiteral("."),
            QString::fromUtf8("é"), QString::fromUtf8("É"),  QString::fromUtf8("ß"),
            QString::fromUtf8("ſ"), QString::fromUtf8("Ω"),  QString::fromUtf8("ж"),
            QString::fromUtf8("😀"), QString::fromUtf8("ａ"), QString::fromUtf8("中")};
        const QStringList extensions = {"jpg", "JPG", "Gif", "wav", "MID", "txt", "ico", "bmp.x"};
        QRandomGenerator random(11);
        QSet<QString> lower;
        while (lower.size() < 3000) {
            QString name;
            const int length = 1 + int(random.bounded(8));
            for (int i = 0; i < length; ++i)
                name += pieces.at(int(random.bounded(int(pieces.size()))));
            name += u'.' + extensions.at(int(random.bounded(int(extensions.size()))));
            if (name.startsWith(u'.') || lower.contains(name.toLower()))
                continue;
            lower.insert(name.toLower());
            touch(QDir(folder).filePath(name));
        }
        const QStringList expected = directoryListing(folder, mediaPattern);
        QVERIFY(expected.size() > 2000);
        QCOMPARE(FileListBox::readFolder(folder, mediaPattern), expected);
    }

    // The list never shows the names of a folder it has left, however late their reading ends.
    void leftFolderNeverShown()
    {
#ifdef Q_OS_WIN
        QSKIP("making its 25 000 entries takes Wine longer than a test function may run");
#endif
        const QString big = m_root.filePath(QStringLiteral("big"));
        const QString small = m_root.filePath(QStringLiteral("small"));
        QDir().mkpath(big);
        QDir().mkpath(small);
        for (int i = 0; i < 20000; ++i)
            touch(QDir(big).filePath(QStringLiteral("picture %1.jpg").arg(i)));
        touch(QDir(small).filePath(QStringLiteral("only.gif")));

        FileListBox list;
        list.setPattern(mediaPattern);
        list.show();
        QVERIFY(list.setPath(big));
        QVERIFY(list.setPath(small));
        QCOMPARE(list.fileNames(), QStringList{QStringLiteral("only.gif")});
        QTest::qWait(300);
        QCOMPARE(list.fileNames(), QStringList{QStringLiteral("only.gif")});

        // Shown without waiting: the window goes on while the names come.
        QVERIFY(list.setPath(big));
        QTRY_COMPARE(list.model()->rowCount(), 20000);
        QVERIFY(list.setFileName(QStringLiteral("picture 12345.jpg")));
        QCOMPARE(list.fileName(), QStringLiteral("picture 12345.jpg"));
    }

    void followsTheFolderFromTheMove()
    {
        // Files coming and going just after the list moves to a folder, while it is read, and
        // later, are all seen.
        const QString folder = m_root.filePath(QStringLiteral("followed"));
        QDir().mkpath(folder);
        for (int i = 0; i < 2000; ++i)
            touch(QDir(folder).filePath(QStringLiteral("old %1.jpg").arg(i)));
        FileListBox list;
        list.setPattern(mediaPattern);
        list.show();
        QVERIFY(list.setPath(folder));
        touch(QDir(folder).filePath(QStringLiteral("early.gif")));
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("old 7.jpg"))));
        const auto listed = [&list](const QString& name) {
            return list.model()
                ->match(list.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly)
                .size();
        };
        QTRY_COMPARE(listed(QStringLiteral("early.gif")), 1);
        QTRY_COMPARE(listed(QStringLiteral("old 7.jpg")), 0);
        QCOMPARE(list.model()->rowCount(), 2000);
        touch(QDir(folder).filePath(QStringLiteral("late.wav")));
        QTRY_COMPARE(listed(QStringLiteral("late.wav")), 1);
    }
};

ORNAQUIL_TEST(TestFileListBox)
#include "tst_filelistbox.moc"

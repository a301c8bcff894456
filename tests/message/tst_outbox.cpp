// The outgoing folder listed, and messages taken back out of it.

#include "TestRegistry.h"

#include "message/Outbox.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces a file that exists but doesn't make missing folders, so the callers create those first.
// A failed check in here returns only from this helper: the test is marked as failed but runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, so comparing the result with non-empty bytes also
// proves that the file is there.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only the start of a message: four header lines, the number line, a blank line and the opening of
// the page. Some tests store it under a name that doesn't match its number.
const QByteArray kOurs("P\r\nDL1ABC\r\nDB0XYZ.#BAY\r\nHello:HTM\r\nG1234569\r\n\r\n<HTML>\r\n");

} // namespace

// Each test works on real files in temporary folders of its own, which vanish when it ends.
// Listing reports entries and an error text; withdrawing reports a result, the path the file was
// moved to and an error text.
class TestOutbox : public QObject
{
    Q_OBJECT
private slots:
    void listing()
    {
        QTemporaryDir dir;
        const QString send = dir.filePath(QStringLiteral("SEND"));
        QVERIFY(QDir().mkpath(send));
        write(send + QStringLiteral("/G1234569.txt"), kOurs);
        // The length is given because the bytes begin with a zero, where a plain C string would
        // end. Two control bytes and seven letters make 9.
        write(send + QStringLiteral("/notes.bin"), QByteArray("\x00\x01garbage", 9));
        const auto l = Outbox::list(send);
        QVERIFY(l.error.isEmpty());
        QCOMPARE(l.entries.size(), 2);
        // The order of the entries isn't part of the check, so each one is recognised by its name.
        for (const auto& e : l.entries) {
            if (e.fileName == QStringLiteral("G1234569.txt")) {
                QVERIFY(e.head);
                QCOMPARE(e.head->header.title, QStringLiteral("Hello"));
                QCOMPARE(e.size, kOurs.size());
            } else {
                QCOMPARE(e.fileName, QStringLiteral("notes.bin"));
                // A file without the host's header lines is still listed with its size, only
                // without a head.
                QVERIFY(!e.head);
                QCOMPARE(e.size, 9);
            }
        }
        QCOMPARE(read(send + QStringLiteral("/notes.bin")).size(), 9);

        // A missing folder also gives no entries, so the error text is what tells it from an empty
        // one.
        const auto missing = Outbox::list(dir.filePath(QStringLiteral("nowhere")));
        QVERIFY(missing.entries.isEmpty());
        QVERIFY(missing.error.contains(QStringLiteral("does not exist")));
    }

    void withdrawNeverReplaces()
    {
        QTemporaryDir dir;
        const QString send = dir.filePath(QStringLiteral("Mail/SEND"));
        const QString withdrawn = dir.filePath(QStringLiteral("prog/Withdrawn"));
        QVERIFY(QDir().mkpath(send));
        QVERIFY(QDir().mkpath(withdrawn));
        write(withdrawn + QStringLiteral("/G1234569.txt"), "older");
        // With the plain name and "(2)" both taken, the next free name is "(3)".
        write(withdrawn + QStringLiteral("/G1234569 (2).txt"), "older too");
        const QString queued = send + QStringLiteral("/G1234569.txt");
        write(queued, kOurs);

        const auto w = Outbox::withdraw(queued, withdrawn);
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(w.movedTo, withdrawn + QStringLiteral("/G1234569 (3).txt"));
        QVERIFY(!QFile::exists(queued));
        QCOMPARE(read(w.movedTo), kOurs);
        QCOMPARE(read(withdrawn + QStringLiteral("/G1234569.txt")), QByteArray("older"));
    }

    void withdrawMakesItsFolder()
    {
        QTemporaryDir dir;
        const QString queued = dir.filePath(QStringLiteral("G1.txt"));
        write(queued, kOurs);
        const auto w = Outbox::withdraw(queued, dir.filePath(QStringLiteral("a/Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(read(w.movedTo), kOurs);
    }

    void takenByTheHostFirst()
    {
        QTemporaryDir dir;
        // The file was never there, which to the caller looks the same as a host that was quicker.
        // That is a result of its own and names the file.
        const auto w = Outbox::withdraw(dir.filePath(QStringLiteral("SEND/G1.txt")),
                                        dir.filePath(QStringLiteral("Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Gone));
        QVERIFY(w.error.contains(QStringLiteral("G1.txt")));
    }

    // The program folder on another file system than the host's: copied over, the outgoing
    // folder never holding part of it.
    void acrossFileSystems()
    {
        QTemporaryDir host;
        const QString shm = QStringLiteral("/dev/shm");
        // Two folders on the same device would be served by a plain rename, and the copying would
        // not be tested.
        if (!QFileInfo(shm).isWritable() ||
            QStorageInfo(shm).device() == QStorageInfo(host.path()).device())
            QSKIP("needs a second, writable file system at /dev/shm");
        QTemporaryDir program(shm + QStringLiteral("/ornaquil-test-XXXXXX"));
        const QString send = host.filePath(QStringLiteral("Mail/SEND"));
        QVERIFY(QDir().mkpath(send));
        const QString queued = send + QStringLiteral("/G77.txt");
        write(queued, kOurs);
        const auto w = Outbox::withdraw(queued, program.filePath(QStringLiteral("Withdrawn")));
        QCOMPARE(int(w.result), int(Outbox::Result::Withdrawn));
        QCOMPARE(read(w.movedTo), kOurs);
        QVERIFY(!QFile::exists(queued));
        // A temporary copy left beside the outgoing folder would show up here. SEND itself is a
        // folder and isn't counted.
        QCOMPARE(QDir(host.filePath(QStringLiteral("Mail"))).entryList(QDir::Files).size(), 0);
    }

    void numberedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        // Number 1 stands for the name unchanged. From 2 on, the number goes in front of the
        // extension, and a dot at the very start doesn't begin one.
        QTest::newRow("first") << "G1.txt" << 1 << "G1.txt";
        QTest::newRow("second") << "G1.txt" << 2 << "G1 (2).txt";
        QTest::newRow("no extension") << "README" << 3 << "README (3)";
        QTest::newRow("hidden") << ".x" << 2 << ".x (2)";
    }
    void numberedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, n);
        QFETCH(QString, result);
        QCOMPARE(Outbox::numberedName(name, n), result);
    }
};

ORNAQUIL_TEST(TestOutbox)
#include "tst_outbox.moc"

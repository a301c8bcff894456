// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A write that fails part way reports the system's reason, not an unknown error, and a file
// being replaced stays as it was.

#include "TestRegistry.h"
#include "platform/DurableFile.h"
#include "platform/ProfileFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#endif

#ifdef Q_OS_UNIX
namespace {

// Files of this process can't grow beyond `bytes` while it lives: a write takes what fits and
// the rest fails, as on a disk that fills up.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{bytes, m_saved.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace
#endif

class TestDurableFile : public QObject
{
    Q_OBJECT
private slots:
#ifdef Q_OS_UNIX
    void failedWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("code");
        // A device that is always full refuses the first byte.
        QTest::newRow("full device") << "/dev/full" << ENOSPC;
        // A size limit takes what fits, then refuses the rest, as a disk that fills up does.
        QTest::newRow("taken in part") << "limited" << EFBIG;
    }
    void failedWriteSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(int, code);
        QTemporaryDir dir;
        QString path = where;
        rlimit saved{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previousHandler);
        });
        if (where == QLatin1String("limited")) {
            path = dir.filePath(QStringLiteral("Message.txt"));
            const rlimit small{4096, saved.rlim_max};
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        QString error;
        QVERIFY(!platform::writeDurably(path, QByteArray(10000, 'x'), &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(code)));
    }

    // Replacing a file on a disk with no room left: whatever the size of the new file (a few
    // bytes that sit in a buffer until the end, or more than any buffer), the old file stays
    // whole, the failure says why, and nothing is left beside it.
    void replaceOnAFullDiskKeepsTheOld_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("newSize");
        for (const char* kind : {"settings", "draft"}) {
            QTest::addRow("%s, small", kind) << kind << 3000;
            QTest::addRow("%s, large", kind) << kind << 300000;
        }
    }
    void replaceOnAFullDiskKeepsTheOld()
    {
        QFETCH(QString, kind);
        QFETCH(int, newSize);
        QTemporaryDir dir;
        const QString path =
            dir.filePath(kind == QLatin1String("settings") ? QStringLiteral("Ornaquil.ini")
                                                           : QStringLiteral("Ornaquil.draft"));
        const QByteArray old = "[PATH]\r\nZENDREL=C:\\Zendrel\r\n[EDITOR]\r\nFONTSIZE=10\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        bool written = true;
        QString error;
        {
            const FileSizeLimit full(1024);
            QVERIFY(full.isSet());
            if (kind == QLatin1String("settings")) {
                written = platform::writePrivateProfileString(
                    "EDITOR", "FONTNAME", QByteArray(newSize, 'f'), path, &error);
            } else {
                const auto failed = platform::writeAtomically(path, QByteArray(newSize, 'd'));
                written = !failed;
                if (failed)
                    error = failed->reason;
            }
        }
        QVERIFY(!written);
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
    }
#endif
};

ORNAQUIL_TEST(TestDurableFile)
#include "tst_durablefile.moc"

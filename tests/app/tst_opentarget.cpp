// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a file or an address: what reaches the desktop, and what is said instead.

#include "TestRegistry.h"
#include "app/RealServices.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real services, with the message box recorded instead of shown.
class RecordingServices : public app::RealServices
{
public:
    // Kept in order and compared as a whole list, so a second, unexpected box fails a row just as
    // a missing one does.
    QStringList messageBoxes;
    void messageBox(const QString& text) override { messageBoxes << text; }
};

} // namespace

// Registers itself as Qt's handler for the schemes under test, so that a URL passed to
// QDesktopServices lands in m_handed and nothing is launched. Each row then calls open() on fresh
// services and checks three things together: the result, the URLs handed over and the boxes shown.
class TestOpenTarget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by all rows, since Qt Test runs them on one object; the test function clears it
    // before each call.
    QList<QUrl> m_handed; // what the desktop was asked to open

    // Returns the full path of a new file in the temporary folder. A failed write ends the run
    // through qFatal, because the rows built from the path would be meaningless without the file.
    QString makeFile(const char* name, const QByteArray& bytes, bool executable)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

public slots:
    // Called by Qt through its name, given as a string to setUrlHandler, so it has to stay a slot
    // with this name and a single QUrl parameter.
    void handle(const QUrl& url) { m_handed << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Schemes that open() must refuse are registered too: if one slipped through, it would be
        // recorded here and fail the count, not reach the real desktop.
        for (const char* scheme : {"http", "https", "ftp", "mailto", "file", "javascript", "sftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handle");
    }
    // URL handlers belong to the whole process and would otherwise outlive this object. The list
    // has to match the one in initTestCase.
    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "ftp", "mailto", "file", "javascript", "sftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void opensWhatTheAddressSays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("handed"); // the URL the desktop gets, or empty
        QTest::addColumn<QString>("said");   // the message box, or empty
        const QString page = makeFile("page.htm", "<HTML></HTML>", false);
        // Marked executable on purpose: its row expects it to open, so the permission alone must
        // not make a file count as a program.
        const QString sound = makeFile("sound.wav", "RIFF\0\0\0\0WAVE", true);
#ifdef Q_OS_WIN
        const QString script = makeFile("run.bat", "@echo hello\r\n", true);
#else
        const QString script = makeFile("run.sh", "#!/bin/sh\necho hello\n", true);
#endif
        // The reverse case: no execute permission is added, yet the row expects a refusal, because
        // a desktop entry can start a command.
        const QString entry = makeFile("app.desktop", "[Desktop Entry]\nExec=xterm\n", false);
        // Only the path is built; no file is made there.
        const QString missing = m_dir.filePath(QStringLiteral("gone.htm"));

        QTest::newRow("www.") << "www.qsl.net/pa3xyz"
                              << "http://www.qsl.net/pa3xyz"
                              << "";
        QTest::newRow("blank") << "   "
                               << ""
                               << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // The blank is percent-encoded on the way, so "a b" arrives as "a%20b".
        QTest::newRow("http") << "http://example.org/a b"
                              << "http://example.org/a%20b"
                              << "";
        // QUrl lower-cases the scheme, so the expected text differs from the input.
        QTest::newRow("https, upper case") << "HTTPS://example.org/"
                                           << "https://example.org/"
                                           << "";
        QTest::newRow("ftp") << "ftp://ftp.example.org/f"
                             << "ftp://ftp.example.org/f"
                             << "";
        QTest::newRow("mailto") << "mailto:pa3xyz@example.org?Subject=Ornaquil"
                                << "mailto:pa3xyz@example.org?Subject=Ornaquil"
                                << "";
        QTest::newRow("page") << page << QUrl::fromLocalFile(page).toString() << "";
        QTest::newRow("page as file URL")
            << QUrl::fromLocalFile(page).toString() << QUrl::fromLocalFile(page).toString() << "";
        QTest::newRow("executable sound") << sound << QUrl::fromLocalFile(sound).toString() << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << ""
                                    << "Ornaquil doesn't open this address: javascript:alert(1)";
        QTest::newRow("other scheme") << "sftp://example.org/x"
                                      << ""
                                      << "Ornaquil doesn't open this address: sftp://example.org/x";
        QTest::newRow("missing file")
            << missing << "" << QDir::toNativeSeparators(missing) + " can't be found.";
        // A file URL is no way round the check on programs. The message repeats the address as it
        // was given, while the desktop entry below, given as a path, is shown with native
        // separators.
        QTest::newRow("program as file URL")
            << QUrl::fromLocalFile(script).toString() << ""
            << "Ornaquil doesn't open programs: " + QUrl::fromLocalFile(script).toString();
        QTest::newRow("desktop entry")
            << entry << ""
            << "Ornaquil doesn't open programs: " + QDir::toNativeSeparators(entry);
    }
    void opensWhatTheAddressSays()
    {
        QFETCH(QString, text);
        QFETCH(QString, handed);
        QFETCH(QString, said);
        m_handed.clear();
        RecordingServices services;
        QCOMPARE(services.open(text),
                 handed.isEmpty() ? platform::OpenResult::Told : platform::OpenResult::Opened);
        // Checked before first() is used below, which needs a non-empty list.
        QCOMPARE(m_handed.size(), handed.isEmpty() ? 0 : 1);
        // FullyEncoded keeps "%20" visible; the default form of toString() would show a blank and
        // not match.
        if (!handed.isEmpty())
            QCOMPARE(m_handed.first().toString(QUrl::FullyEncoded), handed);
        QCOMPARE(services.messageBoxes, said.isEmpty() ? QStringList() : QStringList{said});
    }
};

ORNAQUIL_TEST(TestOpenTarget)
#include "tst_opentarget.moc"

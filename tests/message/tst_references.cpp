// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Media references in a message body, and which of them the host's folders lack.

#include "TestRegistry.h"

#include "message/References.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The folder in m_host is filled once and then only read, so the rows don't depend on their order.
// It is removed together with the test object.
class TestReferences : public QObject
{
    Q_OBJECT
    QTemporaryDir m_host;

private slots:
    // Qt Test runs this once before the first test. The files stay empty, since only their names
    // and places matter.
    void initTestCase()
    {
        QVERIFY(m_host.isValid());
        QDir dir(m_host.path());
        for (const char* f : {"HTMLIB/Sky.JPG", "HTMLIB/my picture.gif", "HTMLWAV/hello.wav",
                              "HTMLMID/tune.mid", "HTMLIB/sub/deep.png"}) {
            const QString path = dir.filePath(QString::fromUtf8(f));
            // Opening a file for writing doesn't create its folder, so the path is made first.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // "found" lists the references in the order of the text, and "missing" those of them that the
    // host folder lacks.
    void lookedUp_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missing");
        // A bare ../ or another folder behind it is not a media reference, so nothing is looked
        // up.
        QTest::newRow("none") << "Plain text, ../ and ../OTHER/x.jpg" << QStringList()
                              << QStringList();
        // The name keeps the case typed in the body, although the file is called Sky.JPG.
        QTest::newRow("present, other case") << R"(<IMG SRC="../HTMLIB/sky.jpg">)"
                                             << QStringList{"../HTMLIB/sky.jpg"} << QStringList();
        QTest::newRow("missing picture")
            << R"(<IMG SRC="../HTMLIB/gone.jpg" ALT="x">)" << QStringList{"../HTMLIB/gone.jpg"}
            << QStringList{"../HTMLIB/gone.jpg"};
        QTest::newRow("name with blanks")
            << R"(<IMG SRC="../HTMLIB/my picture.gif">)" << QStringList{"../HTMLIB/my picture.gif"}
            << QStringList();
        // The folder comes back in its fixed upper-case spelling and the file name as typed:
        // ../htmlwav/HELLO.WAV becomes ../HTMLWAV/HELLO.WAV. Single quotes work like double ones.
        QTest::newRow("sound and typed folder case")
            << "<BGSOUND SRC=\"../htmlwav/HELLO.WAV\"><EMBED SRC='../HTMLMID/none.mid'>"
            << QStringList{"../HTMLWAV/HELLO.WAV", "../HTMLMID/none.mid"}
            << QStringList{"../HTMLMID/none.mid"};
        // Without quotes the blank ends the name, so BORDER=0 isn't part of it.
        QTest::newRow("unquoted") << "<IMG SRC=../HTMLIB/Sky.JPG BORDER=0>"
                                  << QStringList{"../HTMLIB/Sky.JPG"} << QStringList();
        // A reference that stops after the folder is still reported, and counts as missing
        // although the folder exists.
        QTest::newRow("no name") << R"(<IMG SRC="../HTMLIB/">)" << QStringList{"../HTMLIB/"}
                                 << QStringList{"../HTMLIB/"};
        QTest::newRow("subfolder") << R"(<IMG SRC="../HTMLIB/sub/deep.png">)"
                                   << QStringList{"../HTMLIB/sub/deep.png"} << QStringList();
        // HTMLWAV/hello.wav does exist, but a path that leaves its media folder through ".."
        // counts as missing.
        QTest::newRow("climbs out") << R"(<IMG SRC="../HTMLIB/../HTMLWAV/hello.wav">)"
                                    << QStringList{"../HTMLIB/../HTMLWAV/hello.wav"}
                                    << QStringList{"../HTMLIB/../HTMLWAV/hello.wav"};
        // With no closing quote, the line's end closes the name, so "next line" stays out of it.
        QTest::newRow("quote left open at the line's end")
            << "<IMG SRC=\"../HTMLIB/Sky.JPG\r\nnext line" << QStringList{"../HTMLIB/Sky.JPG"}
            << QStringList();
        // The editor's own text, as the check before queueing reads it.
        QTest::newRow("quote left open, editor's line break")
            << QStringLiteral("<IMG SRC=\"../HTMLIB/Sky.JPG\u2029next line")
            << QStringList{"../HTMLIB/Sky.JPG"} << QStringList();
        // U+2029 ends an unquoted name too; otherwise "next" would become part of it.
        QTest::newRow("unquoted, editor's line break")
            << QStringLiteral("<IMG SRC=../HTMLIB/gone.jpg\u2029next")
            << QStringList{"../HTMLIB/gone.jpg"} << QStringList{"../HTMLIB/gone.jpg"};
        // Long bodies are searched a block at a time: a reference is found wherever it starts
        // or ends, across a block's edge and at the body's very end.
        for (const int at : {0, 61, 62, 63, 64, 65, 127, 200}) {
            // For 63 the filler is 64 characters long, so the tag starts at index 64 and the
            // second reference at 64 + 30 + 64 = 158, running to the last character of the body.
            const QString filler = QString(at, u'.') + u' ';
            QTest::addRow("after %d characters", at)
                << filler + QStringLiteral("<IMG SRC=\"../HTMLIB/Sky.JPG\"> ") + filler +
                       QStringLiteral("../HTMLWAV/gone.wav")
                << QStringList{"../HTMLIB/Sky.JPG", "../HTMLWAV/gone.wav"}
                << QStringList{"../HTMLWAV/gone.wav"};
        }
    }
    void lookedUp()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);
        // The same list serves both halves of the test, so the missing references are picked from
        // exactly what was found.
        const auto refs = references::findReferences(body);
        QStringList texts;
        for (const auto& r : refs)
            texts << r.text();
        QCOMPARE(texts, found);
        texts.clear();
        for (const auto& r : references::missingReferences(refs, m_host.path()))
            texts << r.text();
        QCOMPARE(texts, missing);
    }
};

ORNAQUIL_TEST(TestReferences)
#include "tst_references.moc"

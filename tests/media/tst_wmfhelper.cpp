// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The metafile helper program is held to the memory and processor-time limits it is started
// with, not only to the wall clock that the program watches from outside.

#include "PictureFiles.h"
#include "TestRegistry.h"
#include "platform/HelperProcess.h"

#include <QTest>

namespace {

// Runs one drawing of `metafile` at `target` through the helper, as the media browser does,
// with the helper's own limits given; true when the pixels came back.
bool draw(const QByteArray& metafile, QSize target, int cpuSeconds, qint64 memoryBytes)
{
    const QString program = platform::helperProgram(QStringLiteral("ornaquil-wmf"));
    platform::HelperProcess helper(program,
                                   {QStringLiteral("--cpu"), QString::number(cpuSeconds),
                                    QStringLiteral("--memory"), QString::number(memoryBytes)},
                                   120000);
    const quint64 length = quint64(metafile.size());
    qint32 natural[2] = {0, 0};
    if (!helper.write(reinterpret_cast<const char*>(&length), sizeof length) ||
        !helper.write(metafile.constData(), metafile.size()) ||
        !helper.read(reinterpret_cast<char*>(natural), sizeof natural))
        return false;
    const qint32 size[2] = {qint32(target.width()), qint32(target.height())};
    QByteArray pixels(qsizetype(target.width()) * target.height() * 4, Qt::Uninitialized);
    return helper.write(reinterpret_cast<const char*>(size), sizeof size) &&
           helper.read(pixels.data(), pixels.size()) && helper.finish();
}

} // namespace

class TestWmfHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (platform::helperProgram(QStringLiteral("ornaquil-wmf")).isEmpty())
            QSKIP("built without the metafile helper");
    }

    void heldToItsLimits_data()
    {
        QTest::addColumn<QByteArray>("metafile");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("cpuSeconds");
        QTest::addColumn<qint64>("memoryBytes");
        QTest::addColumn<bool>("drawn");
        const QByteArray small = picturefiles::wmf(QSize(64, 48), Qt::blue);
        const qint64 mb = 1024 * 1024;
        QTest::newRow("small drawing") << small << QSize(64, 48) << 2 << 512 * mb << true;
        // 4096 x 4096 pixels are 64 MB on their own.
        QTest::newRow("past the memory limit")
            << small << QSize(4096, 4096) << 2 << 48 * mb << false;
        QTest::newRow("large drawing within the memory limit")
            << small << QSize(4096, 4096) << 2 << 512 * mb << true;
        // Some seconds of drawing: done when given the time, stopped after one second of it.
        const QByteArray costly = picturefiles::wmfRepainted(QSize(1024, 1024), 800);
        QTest::newRow("costly drawing within the processor time")
            << costly << QSize(1024, 1024) << 60 << 512 * mb << true;
        QTest::newRow("past the processor time")
            << costly << QSize(1024, 1024) << 1 << 512 * mb << false;
    }
    void heldToItsLimits()
    {
        QFETCH(QByteArray, metafile);
        QFETCH(QSize, target);
        QFETCH(int, cpuSeconds);
        QFETCH(qint64, memoryBytes);
        QFETCH(bool, drawn);
        QCOMPARE(draw(metafile, target, cpuSeconds, memoryBytes), drawn);
    }
};

ORNAQUIL_TEST(TestWmfHelper)
#include "tst_wmfhelper.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the browser's pictures: every format whole, cut short and garbled, and decoding at
// the size the thumbnail needs.

#include "PictureFiles.h"
#include "TestRegistry.h"
#include "media/PictureChecks.h"
#include "media/PictureLoader.h"

#include <QTest>

using media::decodePicture;

namespace {

void put32(QByteArray& out, qsizetype at, quint32 value)
{
    for (int b = 0; b < 4; ++b)
        out[at + b] = char((value >> (8 * b)) & 0xFF);
}

// A 54-byte BMP header (file and info header, no pixels) with the given fields.
QByteArray bmpHeader(quint32 headerSize, qint32 width, qint32 height, int bitCount)
{
    QByteArray bytes(54, char(0));
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, 54);
    put32(bytes, 10, 54); // pixels right after the header
    put32(bytes, 14, headerSize);
    put32(bytes, 18, quint32(width));
    put32(bytes, 22, quint32(height));
    bytes[26] = 1; // planes
    bytes[28] = char(bitCount);
    return bytes;
}

bool formatAvailable(const QString& extension)
{
    return extension != QLatin1String("wmf") || media::wmfSupported();
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void wholePictureLoads_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "bmp" << QSize(120, 60);
        QTest::newRow("ico") << "ico" << QSize(48, 32);
        QTest::newRow("gif") << "gif" << QSize(90, 30);
        QTest::newRow("jpg") << "jpg" << QSize(160, 120);
        QTest::newRow("wmf") << "wmf" << QSize(200, 100);
    }
    void wholePictureLoads()
    {
        QFETCH(QString, extension);
        QFETCH(QSize, size);
        if (!formatAvailable(extension))
            QSKIP("built without WMF support");
        const QColor fill(200, 30, 30);
        const auto picture = decodePicture(picturefiles::make(extension, size, fill));
        QVERIFY(picture);
        QCOMPARE(picture->size, size);
        QCOMPARE(picture->image.size(), size);
        // The middle of the picture carries the fill (JPEG and detail dots aside).
        const QColor middle =
            picture->image.pixelColor(size.width() / 2 + 1, size.height() / 2 + 1);
        QVERIFY2(qAbs(middle.red() - fill.red()) < 40 && qAbs(middle.green() - fill.green()) < 40 &&
                     qAbs(middle.blue() - fill.blue()) < 40 && middle.alpha() == 255,
                 qPrintable(middle.name(QColor::HexArgb)));
    }

    void brokenPictureRefused_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("damage");
        for (const char* ext : {"bmp", "ico", "gif", "jpg", "wmf"}) {
            for (const char* damage : {"truncated", "corrupt", "last byte missing", "empty"})
                QTest::addRow("%s %s", ext, damage)
                    << QString::fromLatin1(ext) << QString::fromLatin1(damage);
        }
    }
    void brokenPictureRefused()
    {
        QFETCH(QString, extension);
        QFETCH(QString, damage);
        const QByteArray whole = picturefiles::make(extension, QSize(160, 120));
        QByteArray bytes;
        if (damage == QLatin1String("truncated"))
            bytes = picturefiles::truncated(whole);
        else if (damage == QLatin1String("corrupt"))
            bytes = picturefiles::corrupt(whole);
        else if (damage == QLatin1String("last byte missing"))
            bytes = whole.left(whole.size() - 1);
        if (extension == QLatin1String("gif") && damage == QLatin1String("last byte missing"))
            QVERIFY(decodePicture(bytes)); // only the trailer is lost: the image is whole
        else
            QVERIFY(!decodePicture(bytes));
    }

    // A JPEG declaring more than a thumbnail may cost to decode is refused from its markers
    // before the decoder starts; one laid out like a real photograph is still shown.
    void costlyJpegRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("components");
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("shown");
        QTest::newRow("24 megapixels, 10 scans") << QSize(6000, 4000) << 3 << 10 << true << true;
        QTest::newRow("30000 x 30000 progressive")
            << QSize(30000, 30000) << 3 << 1 << true << false;
        QTest::newRow("30000 x 30000 progressive, 4 components")
            << QSize(30000, 30000) << 4 << 1 << true << false;
        QTest::newRow("46000 x 46000 progressive")
            << QSize(46000, 46000) << 3 << 1 << true << false;
        QTest::newRow("20000 x 20000, 1000 scans")
            << QSize(20000, 20000) << 1 << 1000 << true << false;
        QTest::newRow("24 megapixels, 1000 scans")
            << QSize(6000, 4000) << 3 << 1000 << true << false;
        QTest::newRow("46000 x 46000 baseline") << QSize(46000, 46000) << 3 << 1 << false << false;
    }
    void costlyJpegRefused()
    {
        QFETCH(QSize, size);
        QFETCH(int, components);
        QFETCH(int, scans);
        QFETCH(bool, progressive);
        QFETCH(bool, shown);
        const QByteArray bytes = picturefiles::jpegDeclaring(size, components, scans, progressive);
        const auto picture = decodePicture(bytes, [](const QSize&) { return QSize(150, 100); });
        QCOMPARE(bool(picture), shown);
        if (picture)
            QCOMPARE(picture->size, size);
    }

    // Header fields chosen so that the sizes computed from them pass 64 bits: such a file
    // can't be whole, and the check says so without undefined arithmetic.
    void overflowingHeaderRefused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bmp 0x7fffffff squared, 32 bits")
            << "bmp" << bmpHeader(40, 0x7fffffff, 0x7fffffff, 32);
        QTest::newRow("bmp top-down 0x7fffffff x -0x80000000, 32 bits")
            << "bmp" << bmpHeader(40, 0x7fffffff, -0x7fffffff - 1, 32);
        QTest::newRow("bmp header size 0xffffffff") << "bmp" << bmpHeader(0xffffffffu, 1, 1, 32);
        QByteArray metafile = picturefiles::wmf(QSize(20, 10), Qt::blue);
        put32(metafile, 22 + 18, 0xffffffffu); // the first record's length in words
        QTest::newRow("wmf record of 0xffffffff words") << "wmf" << metafile;
    }
    void overflowingHeaderRefused()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        if (format == QLatin1String("bmp"))
            QVERIFY(!media::checks::bmpComplete(bytes));
        else
            QVERIFY(!media::checks::wmfComplete(bytes));
    }

    void decodedAtTheSizeAskedFor_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("jpg") << "jpg";
        QTest::newRow("bmp") << "bmp";
        QTest::newRow("wmf") << "wmf";
    }
    void decodedAtTheSizeAskedFor()
    {
        QFETCH(QString, extension);
        if (!formatAvailable(extension))
            QSKIP("built without WMF support");
        const QByteArray bytes = picturefiles::make(extension, QSize(1800, 1200));
        QSize asked;
        const auto picture = decodePicture(bytes, [&](const QSize& size) {
            asked = size;
            return QSize(150, 100);
        });
        QVERIFY(picture);
        QCOMPARE(asked, QSize(1800, 1200));
        QCOMPARE(picture->size, QSize(1800, 1200));
        QCOMPARE(picture->image.size(), QSize(150, 100));
    }

    // The ellipse's inside is filled, not only its outline drawn.
    void metafileEllipseIsFilled()
    {
        if (!formatAvailable(QStringLiteral("wmf")))
            QSKIP("built without WMF support");
        const auto picture =
            decodePicture(picturefiles::wmfEllipse(QSize(120, 80), QColor(0, 160, 0)));
        QVERIFY(picture);
        QCOMPARE(picture->image.pixelColor(60, 40), QColor(0, 160, 0));
        QCOMPARE(picture->image.pixelColor(30, 40), QColor(0, 160, 0));
        QCOMPARE(picture->image.pixelColor(3, 3), QColor(Qt::white));
    }

    // A metafile that makes libwmf crash costs the picture, not the program.
    void metafileThatCrashesTheDecoder()
    {
        if (!formatAvailable(QStringLiteral("wmf")))
            QSKIP("built without WMF support");
#ifdef Q_OS_WIN
        // The system's own metafile player draws it (without the brush): nothing to refuse.
        decodePicture(picturefiles::wmfUsingDeletedBrush());
#else
        QVERIFY(!decodePicture(picturefiles::wmfUsingDeletedBrush()));
#endif
        QVERIFY(
            decodePicture(picturefiles::wmf(QSize(20, 10), Qt::blue))); // and the next one shows
    }

    // Damage inside a metafile that still looks whole never brings the program down: each
    // garbled file is either refused or a sound picture no larger than asked for, and the
    // decoder shows the next whole file as before.
    void garbledMetafileRefusedOrSound()
    {
        if (!formatAvailable(QStringLiteral("wmf")))
            QSKIP("built without WMF support");
        const QSize asked(150, 100);
        const QByteArray whole = picturefiles::wmf(QSize(64, 48), Qt::blue);
        bool someRefused = false;
        for (int round = 0; round < 100; ++round) {
            const auto picture = decodePicture(picturefiles::garbled(whole, round),
                                               [asked](const QSize&) { return asked; });
            if (!picture) {
                someRefused = true;
                continue;
            }
            QVERIFY2(!picture->image.isNull(), qPrintable(QString::number(round)));
            QVERIFY2(picture->size.isValid(), qPrintable(QString::number(round)));
            QVERIFY2(picture->image.width() <= asked.width() &&
                         picture->image.height() <= asked.height(),
                     qPrintable(QString::number(round)));
        }
        // The damage this makes is of the kind a decoder has to notice.
        QVERIFY(someRefused);
        const auto after = decodePicture(whole);
        QVERIFY(after);
        QCOMPARE(after->size, QSize(64, 48));
    }
};

ORNAQUIL_TEST(TestPictureLoader)
#include "tst_pictures.moc"

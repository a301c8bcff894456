// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's arithmetic and texts: thumbnail sizes, the kinds of names, the tags and notices.

#include "TestRegistry.h"
#include "media/MediaTags.h"
#include "media/Thumbnail.h"
#include "platform/Twips.h"

#include <QTest>

// These functions work on plain values, so no window and no Fixture is needed. The window tests
// rely on the same numbers and texts, so a change here will show there as well.
class TestMediaText : public QObject
{
    Q_OBJECT
private slots:
    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("twice as high") << QSize(100, 200) << QSize(1400, 2800);
        QTest::newRow("square") << QSize(300, 300) << QSize(2250, 2250);
        QTest::newRow("twice as wide") << QSize(400, 200) << QSize(2250, 1125);
        // The limit is inclusive: at full width this picture is exactly 2800 high and is left
        // alone. One unit more, in the next row, and the width gives way: 2250 * 2800 / 2801 is
        // about 2249.2, so 2249.
        QTest::newRow("exactly 2800 high stays") << QSize(2250, 2800) << QSize(2250, 2800);
        QTest::newRow("just over 2800") << QSize(2250, 2801) << QSize(2249, 2800);
        // The height works out at 2250 / 6000, less than one. It is kept at 1, so that the
        // thumbnail doesn't vanish.
        QTest::newRow("a line") << QSize(6000, 1) << QSize(2250, 1);
        // No picture gives an invalid size, which differs from 0 x 0: a default QSize is -1 x -1.
        QTest::newRow("no picture") << QSize(0, 0) << QSize();
    }
    void thumbnailSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QCOMPARE(media::thumbnailSize(picture), thumbnail);
    }

    // A big picture is decoded at the thumbnail's pixel size, a small one at its own.
    void decodeSize()
    {
        const QSize thumb = media::thumbnailSize(QSize(6000, 4000));
        const QSize big = media::decodeSize(QSize(6000, 4000), thumb, 1.0);
        QCOMPARE(big, QSize(platform::pixelsFromTwips(2250), platform::pixelsFromTwips(1500)));
        // The third argument is the screen's pixel ratio: twice the ratio needs twice the pixels
        // each way for the same size in twips.
        QCOMPARE(media::decodeSize(QSize(6000, 4000), thumb, 2.0), big * 2);
        // The thumbnail of 40 x 20 is 2250 x 1125 twips, more than the picture has to offer.
        // Decoding it larger would add no detail, so it keeps its own size.
        QCOMPARE(media::decodeSize(QSize(40, 20), media::thumbnailSize(QSize(40, 20)), 1.0),
                 QSize(40, 20));
    }

    void tags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("sound");
        QTest::newRow("blanks") << "my old dog.gif"
                                << "<IMG SRC=\"../HTMLIB/my old dog.gif\">\r\n"
                                << "";
        QTest::newRow("nothing selected") << ""
                                          << "<IMG SRC=\"../HTMLIB/\">\r\n"
                                          << "";
        QTest::newRow("mid in lower case")
            << "tune.mid"
            << "<IMG SRC=\"../HTMLIB/tune.mid\">\r\n"
            << "<EMBED SRC=\"../HTMLMID/tune.mid\" HIDDEN=\"true\" AUTOSTART=\"true\" "
               "LOOP=\"false\">\r\n";
        QTest::newRow("wave with blanks")
            << "Big Ben.WAV"
            << "<IMG SRC=\"../HTMLIB/Big Ben.WAV\">\r\n"
            << "<EMBED SRC=\"../HTMLWAV/Big Ben.WAV\" HIDDEN=\"true\" AUTOSTART=\"true\" "
               "LOOP=\"false\">\r\n";
        // The last three letters decide and a dot isn't required, so a file named just "wav"
        // counts as a sound. By the same rule "song.midi" in the next row doesn't, as it ends in
        // "idi".
        QTest::newRow("wav without a dot")
            << "wav"
            << "<IMG SRC=\"../HTMLIB/wav\">\r\n"
            << "<EMBED SRC=\"../HTMLWAV/wav\" HIDDEN=\"true\" AUTOSTART=\"true\" "
               "LOOP=\"false\">\r\n";
        QTest::newRow("midi is no mid") << "song.midi"
                                        << "<IMG SRC=\"../HTMLIB/song.midi\">\r\n"
                                        << "";
    }
    void tags()
    {
        QFETCH(QString, name);
        QFETCH(QString, image);
        QFETCH(QString, sound);
        // imageTag() doesn't look at the kind of file, so a sound's name gets an image tag too.
        // soundTag() answers with an empty text for whatever isn't a sound, and the caller can
        // take that as nothing to insert.
        QCOMPARE(media::imageTag(name), image);
        QCOMPARE(media::soundTag(name), sound);
    }

    void notices()
    {
        // The whole text is compared, since the user reads it as it stands. Folder and kind must
        // change together, HTMLMID with midi and HTMLWAV with wave.
        QCOMPARE(media::soundFolderMadeMessage(media::SoundKind::Midi),
                 QStringLiteral("Ornaquil made a folder called HTMLMID in your Zendrel folder.\r\n"
                                "You don't have any midi-files there at the moment, Ornaquil "
                                "returns to images."));
        QCOMPARE(media::soundFolderMadeMessage(media::SoundKind::Wave),
                 QStringLiteral("Ornaquil made a folder called HTMLWAV in your Zendrel folder.\r\n"
                                "You don't have any wave-files there at the moment, Ornaquil "
                                "returns to images."));
    }
};

ORNAQUIL_TEST(TestMediaText)
#include "tst_mediatext.moc"

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The media browser in the main window: start-up state, file clicks with the thumbnail and the
// sound panel, the sound folder switch and the way back, the tags, the speaker, damaged
// pictures, and the file list following its folder.

#include "Fixture.h"
#include "MainView.h"
#include "PictureFiles.h"
#include "TestRegistry.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/EditorBox.h"
#include "controls/FileListBox.h"
#include "media/PictureLoader.h"
#include "platform/Twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// Paths are compared as text throughout, so a doubled separator or a ".." in an expected path
// would fail a test although both sides name the same folder.
QString clean(const QString& path)
{
    return QDir::cleanPath(path);
}

// Clicks a listed file the way the user does: the list's selection moves to it.
bool choose(MainView& w, const QString& name)
{
    // The list is read afresh first, so a file written after the window started is found and the
    // row looked up below is not a stale one.
    w.File1->refresh();
    const int row = int(w.File1->fileNames().indexOf(name));
    // indexOf gives -1 for a name that isn't listed. Returning false makes the caller's QVERIFY
    // fail at that point, before an invalid index is selected.
    if (row < 0)
        return false;
    // The selection model reports a change of the current row only when the row differs, so
    // choosing the file that is already current is no second click.
    // clickOnTheSelectedFileShowsItAgain uses the mouse for that reason.
    w.File1->selectionModel()->setCurrentIndex(w.File1->model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect);
    // Pictures are decoded apart from the click. Without this wait the checks after choose() could
    // still see the thumbnail from before.
    w.waitForPicture();
    return w.File1->fileName() == name;
}

// isHidden() reads the widget's own flag, while isVisible() is also false as long as the window
// around it isn't shown. With isHidden() the check holds for a window that was never put on
// screen.
bool picturePanel(const MainView& w)
{
    return !w.imgImage->isHidden() && w.Image2->isHidden() && w.Image3->isHidden() &&
           w.lblSounds->isHidden();
}

// The exact reverse of picturePanel() in all four widgets. With a mixture of the two, both
// functions return false, so a panel switched halfway passes neither check.
bool soundPanel(const MainView& w)
{
    return w.imgImage->isHidden() && !w.Image2->isHidden() && !w.Image3->isHidden() &&
           !w.lblSounds->isHidden();
}

// Sounds is a submenu and Images a plain command, so the submenu is judged by its menuAction().
// Both halves are tested because the two entries take turns: with both or neither visible, this
// and imagesMenuShown() are false.
bool soundsMenuShown(const MainView& w)
{
    return w.menu("mnuSounds")->menuAction()->isVisible() && !w.command("mnuImages")->isVisible();
}

bool imagesMenuShown(const MainView& w)
{
    return !w.menu("mnuSounds")->menuAction()->isVisible() && w.command("mnuImages")->isVisible();
}

void putPicture(Fixture& fx, const QString& relative, QSize size, QColor fill = QColor(200, 30, 30))
{
    // The part after the last dot, in lower case, picks the format to make: "HTMLWAV/odd one.gif"
    // gives "gif". The file keeps the name as it was passed.
    const QString extension = relative.section(u'.', -1).toLower();
    Fixture::writeFile(fx.hostFile(relative), picturefiles::make(extension, size, fill));
}

// One pixel from the centre tells which picture is shown, since the tests give their pictures
// clearly different fills. A null pixmap has no such pixel, so check for one before calling this.
QColor middleOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Each test function builds its own Fixture and starts the window from it, so folders, recorded
// message boxes and opened files don't carry over. Files the window should list from the start are
// written before fx.start(). The functions ending in _data supply the rows for the test of the
// same name.
class TestMediaBrowser : public QObject
{
    Q_OBJECT
private slots:
    void startsOnThePictureFolder()
    {
        Fixture fx;
        MainView& w = fx.start();
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLIB"))));
        QCOMPARE(w.File1->path(), w.Dir1->path());
        // The drive box has to agree with the folder list from the start, not only after the user
        // picks a drive.
        QCOMPARE(w.Drive1->drive(), w.Drive1->driveOf(w.Dir1->path()));
        QVERIFY(picturePanel(w));
        // The picture panel is up although no picture has been chosen, so its thumbnail is still
        // empty.
        QVERIFY(w.imgImage->pixmap().isNull());
        QVERIFY(soundsMenuShown(w));
        QCOMPARE(w.File1->pattern(), QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid"));

        // Choosing the drive the folder is on keeps the folder.
        w.Drive1_Change();
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLIB"))));
    }

    // A drive without a medium: the folder list stays, nothing is said.
    void driveNotReady()
    {
        Fixture fx;
        MainView& w = fx.start();
        // This folder is not created, so its path stands in the drive list as an entry that can't
        // be opened.
        const QString missing = QDir(fx.programFolder()).filePath(QStringLiteral("no medium"));
        w.Drive1->addItem(missing);
        w.Drive1->setCurrentIndex(w.Drive1->count() - 1);
        // The handler is called directly, so the step is certain to run whatever setting the index
        // may have triggered.
        w.Drive1_Change();
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLIB"))));
        QCOMPARE(w.File1->path(), w.Dir1->path());
        QVERIFY(fx.fake().messageBoxes.isEmpty());

        // A drive that is there: the list moves to it.
        w.Drive1->setItemText(w.Drive1->count() - 1, fx.programFolder());
        // Only the entry's text changed and the index is the same as before, so the handler has to
        // be called by hand again.
        w.Drive1_Change();
        QCOMPARE(w.Dir1->path(), clean(fx.programFolder()));
        QCOMPARE(w.File1->path(), clean(fx.programFolder()));
    }

    // Ten files go in and seven come out: h.png, i.jpeg and j.txt match none of the patterns,
    // "jpeg" not being "jpg". The content is a bare "x" because the list goes by the name alone.
    void listMatchesThePatternInAnyCase()
    {
        Fixture fx;
        for (const char* name : {"a.BMP", "b.Ico", "c.wmf", "d.GIF", "e.jpg", "f.WAV", "g.mid",
                                 "h.png", "i.jpeg", "j.txt"})
            Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/") + QLatin1String(name)), "x");
        MainView& w = fx.start();
        QCOMPARE(w.File1->fileNames(),
                 QStringList({"a.BMP", "b.Ico", "c.wmf", "d.GIF", "e.jpg", "f.WAV", "g.mid"}));
    }

    // Thumbnail sizes are in twips, in a box 2250 wide and 2800 high. A picture of 200 x 400 would
    // be 4500 high at full width, so the height is cut to 2800 and the width follows as 1400.
    // Small pictures are enlarged: the 32 x 32 icon fills the whole width.
    void pictureShowsItsThumbnail_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("twice as high") << "tall.jpg" << QSize(200, 400) << QSize(1400, 2800);
        QTest::newRow("square") << "square.bmp" << QSize(300, 300) << QSize(2250, 2250);
        QTest::newRow("twice as wide") << "wide.gif" << QSize(400, 200) << QSize(2250, 1125);
        QTest::newRow("icon") << "small.ico" << QSize(32, 32) << QSize(2250, 2250);
        QTest::newRow("metafile") << "drawing.wmf" << QSize(200, 100) << QSize(2250, 1125);
    }
    void pictureShowsItsThumbnail()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QSize, thumbnail);
        // A build without metafile support can't show the drawing, so that row is skipped before a
        // window is started for it.
        if (file.endsWith(QLatin1String(".wmf")) && !media::wmfSupported())
            QSKIP("built without WMF support");
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/") + file, size, QColor(20, 40, 220));
        MainView& w = fx.start();
        // Coming from the sound panel with the Images menu offered.
        w.Image2->show();
        // The panel and the menu are set by hand to the opposite of what is expected below.
        // Otherwise the checks would pass on the start-up state even if the click changed nothing.
        w.Image3->show();
        w.lblSounds->show();
        w.imgImage->hide();
        w.command("mnuImages")->setVisible(true);
        w.menu("mnuSounds")->menuAction()->setVisible(false);

        QVERIFY(choose(w, file));
        QVERIFY(picturePanel(w));
        QVERIFY(soundsMenuShown(w));
        // The top left corner stays at 300, 300 twips for all shapes; width and height alone
        // depend on the picture.
        QCOMPARE(w.imgImage->geometry(),
                 platform::pixelRectFromTwips(300, 300, thumbnail.width(), thumbnail.height()));
        QVERIFY(!w.Picture2->pixmap().isNull());
        // Picture2 holds the decoded picture but stays hidden; what the user sees is imgImage.
        QVERIFY(w.Picture2->isHidden());
        const QColor middle = middleOf(w.imgImage->pixmap());
        // The fill is 20, 40, 220. The wide margins leave room for the losses of JPEG and of
        // scaling, yet the default red fill of putPicture() could not pass.
        QVERIFY2(middle.blue() > 180 && middle.red() < 80, qPrintable(middle.name()));
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLIB"))));
    }

    // A 24-megapixel photograph is decoded at thumbnail size, not at its own.
    void largePhotographDecodedSmall()
    {
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/photo.jpg"), QSize(6000, 4000));
        MainView& w = fx.start();
        QVERIFY(choose(w, QStringLiteral("photo.jpg")));
        // The full width of 2250 gives a height of 2250 * 4000 / 6000 = 1500, which is below the
        // limit of 2800.
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 2250, 1500));
        const QSize held = w.Picture2->pixmap().size();
        // The picture kept must have at least the thumbnail's pixel width, or it would look
        // coarse, and at most twice that, which allows for a screen with a pixel ratio of 2. A
        // full decode, 6000 pixels wide, is far outside.
        QVERIFY2(held.width() <= 2 * platform::pixelsFromTwips(2250) &&
                     held.width() >= platform::pixelsFromTwips(2250),
                 qPrintable(QStringLiteral("%1x%2").arg(held.width()).arg(held.height())));
    }

    // The rows mix upper and lower case to show that the extension is matched without regard to
    // it, and offer either menu entry beforehand to show that a click on a sound leaves the menu
    // alone.
    void soundShowsTheSoundPanel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("imagesOffered");
        QTest::newRow("MID, Sounds offered") << "TUNE.MID" << false;
        QTest::newRow("mid, Images offered") << "tune.mid" << true;
        QTest::newRow("Wav, Sounds offered") << "Bell.Wav" << false;
        QTest::newRow("WAV, Images offered") << "BELL.WAV" << true;
    }
    void soundShowsTheSoundPanel()
    {
        QFETCH(QString, file);
        QFETCH(bool, imagesOffered);
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/first.jpg"), QSize(40, 20));
        // The same four bytes serve for the mid files too: the sound panel is chosen by the file's
        // name, not by its content.
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/") + file), "RIFF");
        MainView& w = fx.start();
        // A picture comes first so that the thumbnail has a place of its own, 2250 x 1125 twips
        // for 40 x 20, which can be compared after the sound is clicked.
        QVERIFY(choose(w, QStringLiteral("first.jpg")));
        const QRect thumbnail = w.imgImage->geometry();
        w.command("mnuImages")->setVisible(imagesOffered);
        w.menu("mnuSounds")->menuAction()->setVisible(!imagesOffered);

        QVERIFY(choose(w, file));
        QVERIFY(soundPanel(w));
        // Both entries are checked against the row, since the click must neither offer Images nor
        // bring back Sounds.
        QCOMPARE(imagesMenuShown(w), imagesOffered);
        QCOMPARE(soundsMenuShown(w), !imagesOffered);
        // The thumbnail is hidden at this point but must keep its place and size.
        QCOMPARE(w.imgImage->geometry(), thumbnail);
    }

    void pictureInASoundFolderBringsBackSounds()
    {
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLWAV/odd one.gif"), QSize(60, 30));
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLWAV/bell.wav")), "RIFF");
        MainView& w = fx.start();
        // HTMLWAV already exists because files were written into it, so the command goes straight
        // there and has no message to show.
        w.trigger("mnuSoundsWave");
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLWAV"))));
        QCOMPARE(w.File1->fileNames(), QStringList({"bell.wav", "odd one.gif"}));
        // The command alone switches the panel and the menu; no sound has been clicked yet.
        QVERIFY(soundPanel(w));
        QVERIFY(imagesMenuShown(w));
        QVERIFY(fx.fake().messageBoxes.isEmpty());

        QVERIFY(choose(w, QStringLiteral("odd one.gif")));
        QVERIFY(picturePanel(w));
        QVERIFY(soundsMenuShown(w));
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 2250, 1125));
        // Only the panel and the menu go back to pictures. The folder list stays in the sound
        // folder, where the clicked picture lies.
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLWAV"))));
    }

    // The message is compared in full, line break included. The rows differ in the folder's name
    // and in the word for the kind of file.
    void missingSoundFolderIsMade_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("wave") << false << "HTMLWAV"
                              << "Ornaquil made a folder called HTMLWAV in your Zendrel folder.\r\n"
                                 "You don't have any wave-files there at the moment, Ornaquil "
                                 "returns to images.";
        QTest::newRow("midi") << true << "HTMLMID"
                              << "Ornaquil made a folder called HTMLMID in your Zendrel folder.\r\n"
                                 "You don't have any midi-files there at the moment, Ornaquil "
                                 "returns to images.";
    }
    void missingSoundFolderIsMade()
    {
        QFETCH(bool, midi);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        Fixture fx;
        MainView& w = fx.start();
        const QString pictures = clean(fx.hostFile(QStringLiteral("HTMLIB")));
        // One call for both rows, needed twice below: once while the folder is missing and once
        // when it exists.
        auto sounds = [&] { midi ? w.trigger("mnuSoundsMidi") : w.trigger("mnuSoundsWave"); };

        sounds();
        QVERIFY(QFileInfo(fx.hostFile(folder)).isDir());
        QCOMPARE(fx.fake().messageBoxes, QStringList{message});
        // The new folder is empty, so the lists stay with the pictures. The panel and the menu
        // have switched to sounds all the same, as the two checks further down show.
        QCOMPARE(w.Dir1->path(), pictures);
        QCOMPARE(w.File1->path(), pictures);
        QVERIFY(soundPanel(w));
        QVERIFY(imagesMenuShown(w));

        // Going back to images offers the Sounds menu again, as it would have to be for a user to
        // pick the sound folder a second time.
        w.trigger("mnuImages");
        QVERIFY(soundsMenuShown(w));
        // Now the folder exists. It is still empty, but that no longer matters: the lists move
        // into it, and the count of message boxes stays at the one from the first call.
        sounds();
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(folder)));
        QCOMPARE(w.File1->path(), clean(fx.hostFile(folder)));
        QVERIFY(w.File1->fileNames().isEmpty());
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
    }

    void imagesAfterSounds()
    {
        Fixture fx;
        // Making the folder beforehand keeps this test off the path where the program creates it
        // and shows a message.
        QDir(fx.hostFolder()).mkdir(QStringLiteral("HTMLMID"));
        MainView& w = fx.start();
        w.trigger("mnuSoundsMidi");
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLMID"))));
        w.trigger("mnuImages");
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLIB"))));
        // The file list has to follow the folder list; if only one of them moved, the names shown
        // would belong to another folder.
        QCOMPARE(w.File1->path(), w.Dir1->path());
        QVERIFY(soundsMenuShown(w));
        QVERIFY(soundPanel(w)); // until a picture is clicked
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    // The host folder went away: the sound folder can't be made; the message names it.
    void soundFolderThatCannotBeMade()
    {
        Fixture fx;
        MainView& w = fx.start();
        // The host folder is a separate one, so it can be removed without touching the fixture's
        // own. It exists while the setting is made and goes away just before the command.
        const QString gone = QDir(fx.programFolder()).filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(gone));
        fx.forms().settings().setHostFolder(gone);
        // The lists still show the fixture's picture folder, since changing the setting moves
        // nothing by itself here. This is where they must stay.
        const QString listed = w.Dir1->path();
        QVERIFY(QDir(gone).removeRecursively());

        w.trigger("mnuSoundsWave");
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        // The message shows the path as the platform writes it, with backslashes on Windows, so
        // the expected path is converted before the search.
        QVERIFY2(fx.fake().messageBoxes.first().contains(
                     QDir::toNativeSeparators(QDir(gone).filePath(QStringLiteral("HTMLWAV")))),
                 qPrintable(fx.fake().messageBoxes.first()));
        // The attempt must not create the missing host folder on the way to its subfolder.
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(w.Dir1->path(), listed);
    }

    void pictureFolderMissingOnTheWayBack()
    {
        Fixture fx;
        QDir(fx.hostFolder()).mkdir(QStringLiteral("HTMLWAV"));
        MainView& w = fx.start();
        w.trigger("mnuSoundsWave");
        // The picture folder is removed while the lists stand in HTMLWAV, so the loss first shows
        // when the way back is taken.
        QVERIFY(QDir(fx.hostFile(QStringLiteral("HTMLIB"))).removeRecursively());
        w.trigger("mnuImages");
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY2(fx.fake().messageBoxes.first().contains(
                     QDir::toNativeSeparators(fx.hostFile(QStringLiteral("HTMLIB")))),
                 qPrintable(fx.fake().messageBoxes.first()));
        // The lists remain in the sound folder, which can still be read, yet the menu changes back
        // to Sounds as on a successful return.
        QCOMPARE(w.Dir1->path(), clean(fx.hostFile(QStringLiteral("HTMLWAV"))));
        QVERIFY(soundsMenuShown(w));
    }

    void tags_data()
    {
        QTest::addColumn<QString>("file");     // chosen in HTMLIB; empty: nothing chosen
        QTest::addColumn<QString>("click");    // "thumbnail" or "pen"
        QTest::addColumn<bool>("writing");     // a message is being written
        QTest::addColumn<QString>("inserted"); // the editor's text afterwards
        QTest::addColumn<bool>("thumbnailHidden");
        const QString embedMid = QStringLiteral(
            "<EMBED SRC=\"../HTMLMID/old tune.mid\" HIDDEN=\"true\" AUTOSTART=\"true\" "
            "LOOP=\"false\">\r\n");
        // Blanks in a name go into the tag as they are, without any escaping.
        QTest::newRow("thumbnail, name with blanks")
            << "my dog.gif"
            << "thumbnail" << true << "<IMG SRC=\"../HTMLIB/my dog.gif\">\r\n"
            << false;
        // With nothing chosen the thumbnail still inserts a tag, one that ends after the folder.
        // The pen does nothing in that case, as the last row shows.
        QTest::newRow("thumbnail, nothing chosen")
            << ""
            << "thumbnail" << true << "<IMG SRC=\"../HTMLIB/\">\r\n"
            << false;
        QTest::newRow("thumbnail, no message") << "my dog.gif"
                                               << "thumbnail" << false << "" << false;
        QTest::newRow("pen, mid in lower case") << "old tune.mid"
                                                << "pen" << true << embedMid << true;
        QTest::newRow("pen, wave")
            << "Bell.WAV"
            << "pen" << true
            << "<EMBED SRC=\"../HTMLWAV/Bell.WAV\" HIDDEN=\"true\" AUTOSTART=\"true\" "
               "LOOP=\"false\">\r\n"
            << true;
        // The pen hides the thumbnail for a sound even when there is no message to write into;
        // only the tag is left out.
        QTest::newRow("pen, no message") << "old tune.mid"
                                         << "pen" << false << "" << true;
        QTest::newRow("pen, a picture") << "my dog.gif"
                                        << "pen" << true << "" << false;
        QTest::newRow("pen, nothing chosen") << ""
                                             << "pen" << true << "" << false;
    }
    // Both clicks go through the same steps, so each row also shows what its click must leave
    // alone: the text when no message is open, and the thumbnail when it was the one clicked.
    void tags()
    {
        QFETCH(QString, file);
        QFETCH(QString, click);
        QFETCH(bool, writing);
        QFETCH(QString, inserted);
        QFETCH(bool, thumbnailHidden);
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/my dog.gif"), QSize(40, 40));
        // The sounds lie in HTMLIB, yet their tags point to HTMLMID and HTMLWAV: the folder in a
        // tag follows from the extension, not from where the file was chosen.
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/old tune.mid")), "MThd");
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/Bell.WAV")), "RIFF");
        MainView& w = fx.start();
        if (writing)
            fx.showEditor();
        if (!file.isEmpty())
            QVERIFY(choose(w, file));
        // Choosing a sound has already hidden the thumbnail. It is shown again here, so that
        // finding it hidden at the end is the work of the pen's click.
        w.imgImage->show();

        if (click == QLatin1String("thumbnail"))
            w.imgImage_Click();
        else
            w.Image3_Click();
        QCOMPARE(w.editorText(), inserted);
        QCOMPARE(w.imgImage->isHidden(), thumbnailHidden);
    }

    void tagReplacesTheSelection()
    {
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/dog.gif"), QSize(40, 40));
        MainView& w = fx.start();
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("see here\r\nbye"));
        QTextCursor cursor = w.txtSendMessage->textCursor();
        // The first call drops any selection and sets the anchor at 4, the second moves only the
        // position to 8. In "see here" those are the bounds of the last word.
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor); // "here"
        w.txtSendMessage->setTextCursor(cursor);
        QVERIFY(choose(w, QStringLiteral("dog.gif")));
        // A real mouse click on the label, so its connection to the handler is tested as well,
        // which calling imgImage_Click() directly would pass over.
        QTest::mouseClick(w.imgImage, Qt::LeftButton);
        // The tag brings its own line break and the one after "here" stays, hence the empty line
        // before "bye". Choosing the file must not have disturbed the selection in the editor.
        QCOMPARE(w.editorText(), QStringLiteral("see <IMG SRC=\"../HTMLIB/dog.gif\">\r\n\r\nbye"));
    }

    void speakerPlaysFromTheHostsSoundFolder_data()
    {
        QTest::addColumn<QString>("file");            // chosen in HTMLIB; empty: nothing chosen
        QTest::addColumn<QString>("hostSoundFolder"); // made under the host first, if any
        QTest::addColumn<QString>("opened"); // below the host folder; empty: nothing opened
        QTest::newRow("midi") << "Tune.MID"
                              << ""
                              << "HTMLMID/Tune.MID";
        QTest::newRow("wave with blanks") << "big ben.wav"
                                          << ""
                                          << "HTMLWAV/big ben.wav";
        // A folder that exists in another case is used under its own name: with "htmlmid" on disk
        // the path opened is htmlmid/Tune.MID, not HTMLMID/Tune.MID.
        QTest::newRow("folder in lower case") << "Tune.MID"
                                              << "htmlmid"
                                              << "htmlmid/Tune.MID";
        QTest::newRow("a picture") << "dog.gif"
                                   << ""
                                   << "";
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "";
    }
    void speakerPlaysFromTheHostsSoundFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, hostSoundFolder);
        QFETCH(QString, opened);
        Fixture fx;
        // All files are put in HTMLIB only, so a path below HTMLMID or HTMLWAV shows that the
        // speaker builds it from the host folder and the kind of sound, not from the folder
        // listed.
        for (const char* name : {"Tune.MID", "big ben.wav", "dog.gif"})
            Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/") + QLatin1String(name)), "x");
        if (!hostSoundFolder.isEmpty())
            QDir(fx.hostFolder()).mkdir(hostSoundFolder);
        MainView& w = fx.start();
        if (!file.isEmpty())
            QVERIFY(choose(w, file));
        // The fake platform records what would be opened, so nothing is played here and a missing
        // file at that path doesn't matter.
        w.Image2_Click();
        if (opened.isEmpty())
            QVERIFY(fx.fake().opened.isEmpty());
        else
            QCOMPARE(fx.fake().opened, QStringList{clean(fx.hostFile(opened))});
    }

    // A file that can't be shown leaves the picture before it, at that picture's proportions.
    void damagedPictureKeepsThePrevious_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        // Five formats with two kinds of damage give ten rows; the three added below need a
        // particular format or treatment.
        for (const char* ext : {"bmp", "ico", "gif", "jpg", "wmf"}) {
            for (const char* damage : {"truncated", "corrupt"})
                QTest::addRow("%s %s", damage, ext)
                    << QStringLiteral("bad.") + QLatin1String(ext) << QString::fromLatin1(damage);
        }
        QTest::newRow("unreadable jpg") << "bad.jpg"
                                        << "unreadable";
        QTest::newRow("empty gif") << "bad.gif"
                                   << "empty";
        QTest::newRow("garbled wmf") << "bad.wmf"
                                     << "garbled";
    }
    void damagedPictureKeepsThePrevious()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/good.jpg"), QSize(400, 200), QColor(20, 200, 20));
        const QString extension = file.section(u'.', -1);
        // The damaged file comes from a narrow, high, blue picture, while the good one is wide and
        // green. If any of it got through, both size and colour would give it away.
        const QByteArray whole = picturefiles::make(extension, QSize(100, 300), Qt::blue);
        // For the "empty" row none of the branches below applies, so the file is written with no
        // bytes at all.
        QByteArray bytes;
        if (damage == QLatin1String("truncated"))
            bytes = picturefiles::truncated(whole);
        else if (damage == QLatin1String("corrupt"))
            bytes = picturefiles::corrupt(whole);
        else if (damage == QLatin1String("unreadable"))
            bytes = whole;
        else if (damage == QLatin1String("garbled")) {
            // Only this row needs the decoder itself to pick its damage. The other wmf rows run
            // without metafile support too, since they expect no picture anyway.
            if (!media::wmfSupported())
                QSKIP("built without WMF support");
            // Damage inside that the decoder notices: the file still looks whole.
            for (int round = 0; round < 100 && bytes.isEmpty(); ++round) {
                // Some damage still decodes, so the rounds are tried in turn until the decoder
                // refuses one. With no refusal in 100 rounds the check after the loop fails,
                // rather than the test going on with an empty file.
                const QByteArray candidate = picturefiles::garbled(whole, round);
                if (!media::decodePicture(candidate))
                    bytes = candidate;
            }
            QVERIFY(!bytes.isEmpty());
        }
        const QString badPath = fx.hostFile(QStringLiteral("HTMLIB/") + file);
        Fixture::writeFile(badPath, bytes);
        if (damage == QLatin1String("unreadable")) {
            // Taking away the permissions doesn't stop every user, root for one. The trial opening
            // finds that out, and the row is skipped because the file would simply load.
            QFile::setPermissions(badPath, QFileDevice::Permissions());
            QFile probe(badPath);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("permissions don't keep this user from reading");
        }
        MainView& w = fx.start();

        // Nothing shown yet: the thumbnail stays empty.
        QVERIFY(choose(w, file));
        // choose() succeeds although the picture doesn't load: the selection moves in any case,
        // and the picture panel comes up with nothing in it.
        QVERIFY(picturePanel(w));
        QVERIFY(w.imgImage->pixmap().isNull());
        QVERIFY(w.Picture2->pixmap().isNull());

        QVERIFY(choose(w, QStringLiteral("good.jpg")));
        // The picture and its place are noted while all is well, and serve as the measure after
        // the failure.
        const QImage good = w.Picture2->pixmap().toImage();
        const QRect placed = w.imgImage->geometry();
        QCOMPARE(placed, platform::pixelRectFromTwips(300, 300, 2250, 1125));

        w.Image2->show(); // even from the sound panel
        w.command("mnuImages")->setVisible(true);
        w.menu("mnuSounds")->menuAction()->setVisible(false);
        // This is a true change of row, since good.jpg was chosen in between, so the damaged file
        // is tried a second time.
        QVERIFY(choose(w, file));
        QCOMPARE(w.Picture2->pixmap().toImage(), good);
        // Both the picture held and the one on display must be untouched. Clearing either would
        // leave the two out of step.
        QCOMPARE(w.imgImage->pixmap().toImage(), good);
        QCOMPARE(w.imgImage->geometry(), placed);
        QVERIFY(picturePanel(w));
        QVERIFY(soundsMenuShown(w));
        // A damaged picture is passed over in silence, however it was damaged.
        QVERIFY(fx.fake().messageBoxes.isEmpty());
    }

    void latestClickWins()
    {
        // Clicks quicker than the pictures are decoded: the thumbnail ends on the last one, and
        // a sound clicked after a picture keeps the sound panel when the picture is ready.
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/a.jpg"), QSize(3000, 3000), QColor(200, 30, 30));
        putPicture(fx, QStringLiteral("HTMLIB/b.jpg"), QSize(3000, 1500), QColor(20, 40, 220));
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/c.wav")), "RIFF");
        MainView& w = fx.start();
        // Like choose(), but without the refresh and the wait, so the next selection can arrive
        // while the picture before it is still being decoded.
        const auto select = [&w](const QString& name) {
            const int row = int(w.File1->fileNames().indexOf(name));
            w.File1->selectionModel()->setCurrentIndex(w.File1->model()->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect);
        };
        select(QStringLiteral("a.jpg"));
        select(QStringLiteral("b.jpg"));
        select(QStringLiteral("a.jpg"));
        select(QStringLiteral("b.jpg"));
        w.waitForPicture();
        // The shapes tell the two apart: a.jpg is square and would be 2250 x 2250, b.jpg is twice
        // as wide as high and gives 2250 x 1125. The colour check then confirms that the content
        // matches the size.
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 2250, 1125));
        QVERIFY(middleOf(w.imgImage->pixmap()).blue() > 180);

        select(QStringLiteral("a.jpg"));
        // The sound is chosen while a.jpg may still be on its way. Its late result must not bring
        // back the picture panel, nor resize the hidden thumbnail, which keeps the shape of b.jpg.
        select(QStringLiteral("c.wav"));
        w.waitForPicture();
        QVERIFY(soundPanel(w));
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 2250, 1125));
    }

    void clickOnTheSelectedFileShowsItAgain()
    {
        // The picture changed on disk after it was shown: clicking it again shows the new one.
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/a.gif"), QSize(200, 100), QColor(200, 30, 30));
        MainView& w = fx.start();
        QWidget* window = w.File1->window();
        window->show();
        // The click below goes to a position inside the list, so the window must be on screen and
        // its rows laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(choose(w, QStringLiteral("a.gif")));
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 2250, 1125));
        // The same name gets another shape and colour, so the old picture can't be mistaken for
        // the new one: 200 x 100 gave 2250 x 1125, while 100 x 200 gives 1400 x 2800.
        putPicture(fx, QStringLiteral("HTMLIB/a.gif"), QSize(100, 200), QColor(20, 40, 220));

        const QRect row = w.File1->visualRect(w.File1->model()->index(0, 0));
        // The row is already selected, so the selection doesn't change. The click itself has to
        // load the file again.
        QTest::mouseClick(w.File1->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(w.File1->selectionModel()->isSelected(w.File1->model()->index(0, 0)));
        w.waitForPicture();
        QCOMPARE(w.imgImage->geometry(), platform::pixelRectFromTwips(300, 300, 1400, 2800));
        QVERIFY(middleOf(w.imgImage->pixmap()).blue() > 180);
    }

    void fileListFollowsItsFolder()
    {
        Fixture fx;
        putPicture(fx, QStringLiteral("HTMLIB/kept.gif"), QSize(10, 10));
        MainView& w = fx.start();
        QVERIFY(choose(w, QStringLiteral("kept.gif")));

        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/Arrived.JPG")), "x");
        Fixture::writeFile(fx.hostFile(QStringLiteral("HTMLIB/ignored.txt")), "x");
        // No refresh is asked for here. News of a changed folder arrives through the event loop,
        // so the comparison is repeated until it holds or time runs out. The text file must not
        // show up.
        QTRY_COMPARE(w.File1->fileNames(), QStringList({"Arrived.JPG", "kept.gif"}));
        // "Arrived.JPG" sorts before "kept.gif" and pushes it from row 0 to row 1. The selection
        // has to follow the name, not the row number.
        QCOMPARE(w.File1->fileName(), QStringLiteral("kept.gif"));

        QVERIFY(QFile::remove(fx.hostFile(QStringLiteral("HTMLIB/Arrived.JPG"))));
        QTRY_COMPARE(w.File1->fileNames(), QStringList({"kept.gif"}));
        QCOMPARE(w.File1->fileName(), QStringLiteral("kept.gif"));
    }

    void folderListTellsMissingFromUnusable()
    {
        Fixture fx;
        MainView& w = fx.start();
        const QString pictures = clean(fx.hostFile(QStringLiteral("HTMLIB")));
        Fixture::writeFile(fx.hostFile(QStringLiteral("notafolder")), "x");
        // An empty path counts as missing, just like a folder that doesn't exist, while a path
        // that exists but is a file gives Failed. Callers can thus tell a folder to be made from
        // one that can't be used.
        QCOMPARE(w.Dir1->setPath(fx.hostFile(QStringLiteral("nowhere"))),
                 DirListBox::SetPathResult::NotFound);
        QCOMPARE(w.Dir1->setPath(QString()), DirListBox::SetPathResult::NotFound);
        QCOMPARE(w.Dir1->setPath(fx.hostFile(QStringLiteral("notafolder"))),
                 DirListBox::SetPathResult::Failed);
        // After three refusals both lists still stand where they were; a refused path must leave
        // nothing half changed.
        QCOMPARE(w.Dir1->path(), pictures);
        QCOMPARE(w.File1->path(), pictures);
        QCOMPARE(w.Dir1->setPath(fx.hostFile(QStringLiteral("Mail/SEND"))),
                 DirListBox::SetPathResult::Ok);
        // Setting the folder list's path is enough: the file list follows without a call of its
        // own.
        QCOMPARE(w.File1->path(), clean(fx.hostFile(QStringLiteral("Mail/SEND"))));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included after the class.
ORNAQUIL_TEST(TestMediaBrowser)
#include "tst_browser.moc"

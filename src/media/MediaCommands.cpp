// The media browser of the main window (drive, folder and file lists, the thumbnail and the
// sound panel, the switch between the host's picture and sound folders) and the commands of
// its thumbnail, speaker and pen.

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "media/MediaTags.h"
#include "media/PictureLoader.h"
#include "media/Thumbnail.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

namespace {

// Picture2 holds the last picture loaded; the size of the picture it came from is kept beside
// it, since the pixmap itself was decoded at thumbnail size.
const char* const pictureSizeProperty = "pictureSize";

QString hostFolder(Forms& forms)
{
    return forms.frmPath2Zendrel().Dir1->path();
}

// A file of a folder: the name as it is, or the entry of that name without regard to case.
// The name is never taken apart, so one that holds separators can't lead elsewhere.
QString fileIn(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!name.contains(u'/') && !name.contains(u'\\') && !QFileInfo::exists(dir.filePath(name))) {
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}

} // namespace

// ---- Browser --------------------------------------------------------------------------------

void frmOrnaquil::Drive1_Change()
{
    // Staying on the drive that holds the folder keeps the folder: that is the drive's
    // current folder.
    if (Drive1->driveOf(Dir1->path()) == Drive1->drive())
        return;
    Dir1->setPath(Drive1->drive()); // a drive that isn't ready leaves the folder as it was
}

void frmOrnaquil::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void frmOrnaquil::File1_Click()
{
    const QString folder = Dir1->path();
    const QString path =
        folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + File1->fileName();

    if (media::soundKind(path) != media::SoundKind::None) {
        imgImage->hide();
        Image2->show();
        Image3->show();
        lblSounds->show();
        return;
    }
    Image2->hide();
    Image3->hide();
    lblSounds->hide();

    const double pixelRatio = imgImage->devicePixelRatioF();
    const auto fit = [pixelRatio](const QSize& pictureSize) {
        return media::decodeSize(pictureSize, media::thumbnailSize(pictureSize), pixelRatio);
    };
    if (const std::optional<media::Picture> picture = media::loadPicture(path, fit)) {
        Picture2->setPixmap(QPixmap::fromImage(picture->image));
        Picture2->setProperty(pictureSizeProperty, picture->size);
    }
    // A file that could not be loaded leaves the previous picture in Picture2.

    const QSize thumbnail = media::thumbnailSize(Picture2->property(pictureSizeProperty).toSize());
    imgImage->hide();
    if (thumbnail.isValid()) {
        place(imgImage, 300, 300, thumbnail.width(), thumbnail.height());
        imgImage->setPixmap(Picture2->pixmap());
    } else {
        // Nothing loaded yet: the thumbnail stays empty.
        imgImage->move(platform::twips(300), platform::twips(300));
    }
    imgImage->show();

    mnuSounds->menuAction()->setVisible(true);
    mnuImages->setVisible(false);
}

namespace {

void soundFolderSwitch(frmOrnaquil& w, media::SoundKind kind)
{
    w.imgImage->hide();
    w.Image2->show();
    w.Image3->show();
    w.lblSounds->show();
    w.mnuImages->setVisible(true);
    w.mnuSounds->menuAction()->setVisible(false);

    const QString folder = platform::joinPath(hostFolder(w.forms()), media::soundFolder(kind));
    if (w.Dir1->setPath(folder) != DirListBox::SetPathResult::NotFound)
        return; // listed, or a failure other than a missing folder: nothing to say
    // The browser's folder stays where it was, with the sound panel and the Images menu.
    if (QDir().mkdir(folder))
        platform::services().messageBox(media::soundFolderMadeMessage(kind));
    else
        platform::services().messageBox(media::soundFolderNotMadeMessage(kind, folder));
}

} // namespace

void frmOrnaquil::mnuSoundsMidi_Click()
{
    soundFolderSwitch(*this, media::SoundKind::Midi);
}

void frmOrnaquil::mnuSoundsWave_Click()
{
    soundFolderSwitch(*this, media::SoundKind::Wave);
}

void frmOrnaquil::mnuImages_Click()
{
    mnuSounds->menuAction()->setVisible(true);
    mnuImages->setVisible(false);
    const QString folder = platform::joinPath(hostFolder(forms()), media::pictureFolder());
    if (Dir1->setPath(folder) == DirListBox::SetPathResult::NotFound)
        platform::services().messageBox(media::pictureFolderMissingMessage(folder));
    // The panel stays: the picture panel comes back with the next picture clicked.
}

// ---- Tags and playing -----------------------------------------------------------------------

void frmOrnaquil::imgImage_Click()
{
    insertGuarded(media::imageTag(File1->fileName()));
}

void frmOrnaquil::Image3_Click()
{
    const QString tag = media::soundTag(File1->fileName());
    if (tag.isEmpty())
        return;
    imgImage->hide();
    insertGuarded(tag);
}

void frmOrnaquil::Image2_Click()
{
    const QString name = File1->fileName();
    const media::SoundKind kind = media::soundKind(name);
    if (name.isEmpty() || kind == media::SoundKind::None)
        return;
    // Always the host's sound folder, whichever folder the browser shows.
    const QString folder = platform::joinPath(hostFolder(forms()), media::soundFolder(kind));
    platform::services().open(fileIn(folder, name)); // a failure is not reported
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MediaBrowser.h"

#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "forms/Form.h"
#include "forms/MessageText.h"
#include "forms/WindowRegistry.h"
#include "media/MediaTags.h"
#include "media/PictureLoader.h"
#include "media/Thumbnail.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <optional>
#include <utility>

namespace {

// Picture2 holds the last picture loaded; the size of the picture it came from is kept beside
// it, since the pixmap itself was decoded at thumbnail size.
const char* const pictureSizeProperty = "pictureSize";

// Marks a widget as one of the window's controls, in the order they are made.
template <class W> W* control(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("elasticControl", true);
    return widget;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                 int h)
{
    auto* box = control(new QGroupBox(caption, parent), name);
    Form::place(box, l, t, w, h);
    return box;
}

ClickLabel* iconLabel(QWidget* parent, const char* name, const QString& resource, int l, int t,
                      const QString& accessibleName)
{
    auto* label = control(new ClickLabel(QString(), parent), name);
    Form::place(label, l, t, 615, 615);
    label->setPicture(QIcon(resource));
    label->setAccessibleName(accessibleName);
    label->hide();
    return label;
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

struct MediaBrowser::Load
{
    QString path;
    double pixelRatio = 1;
    std::optional<media::Picture> picture; // filled by the worker
    bool dropped = false;                  // the sound panel came meanwhile: not shown
};

MediaBrowser::~MediaBrowser()
{
    // The worker answers to this object: it has to be done first.
    m_next.reset();
    m_pool.waitForDone();
}

MediaBrowser::MediaBrowser(WindowRegistry& windows, MessageText& message, QWidget* parent)
    : QWidget(parent), m_windows(windows), m_message(message)
{
    m_pool.setMaxThreadCount(1);
    setObjectName(QStringLiteral("MediaBrowser"));
    buildLists();
    buildThumbnail();

    connect(imgImage, &ClickLabel::clicked, this, &MediaBrowser::imgImage_Click);
    connect(Image2, &ClickLabel::clicked, this, &MediaBrowser::Image2_Click);
    connect(Image3, &ClickLabel::clicked, this, &MediaBrowser::Image3_Click);
    connect(Drive1, &DriveListBox::changed, this, &MediaBrowser::Drive1_Change);
    connect(Dir1, &DirListBox::changed, this, &MediaBrowser::Dir1_Change);
    connect(File1, &FileListBox::clicked, this, &MediaBrowser::File1_Click);
}

void MediaBrowser::buildLists()
{
    Frame1 = frame(this, "Frame1", tr("Drive:"), 120, 240, 1815, 735);
    Drive1 = control(new DriveListBox(Frame1), "Drive1");
    Drive1->setAccessibleName(tr("Drive"));
    Form::place(Drive1, 120, 300, 1575, 315);
    Frame2 = frame(this, "Frame2", tr("Folder:"), 120, 960, 1815, 1815);
    Dir1 = control(new DirListBox(Frame2), "Dir1");
    Dir1->setAccessibleName(tr("Folder"));
    Form::place(Dir1, 120, 240, 1575, 1455);
    Frame3 = frame(this, "Frame3", tr("Files:"), 120, 2880, 1815, 3255);
    File1 = control(new FileListBox(Frame3), "File1");
    File1->setAccessibleName(tr("Files"));
    File1->setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid"));
    Form::place(File1, 120, 240, 1575, 2895);
}

void MediaBrowser::buildThumbnail()
{
    // The picture panel and the sound panel share the frame.
    Frame4 = frame(this, "Frame4", tr("Thumbnail"), 2040, 240, 2895, 2535);
    Picture1 = control(new QLabel(Frame4), "Picture1");
    Form::place(Picture1, 120, 240, 255, 255);
    Picture1->hide();
    Picture2 = control(new QLabel(Frame4), "Picture2");
    Form::place(Picture2, 480, 240, 255, 255);
    Picture2->hide();
    imgImage = control(new ClickLabel(QString(), Frame4), "imgImage");
    Form::place(imgImage, 120, 240, 1065, 1005);
    imgImage->setScaledContents(true);
    imgImage->setToolTip(tr("Click to paste the image"));
    imgImage->setAccessibleName(tr("Paste the image"));
    Image2 = iconLabel(Frame4, "Image2", QStringLiteral(":/icons/speaker.png"), 600, 600,
                       tr("Play the sound"));
    Image3 = iconLabel(Frame4, "Image3", QStringLiteral(":/icons/pen.png"), 1800, 600,
                       tr("Paste the sound tag"));
    lblSounds = control(new QLabel(tr("Select a file and click the speaker to listen. "
                                      "Click the pen to paste the tag."),
                                   Frame4),
                        "lblSounds");
    Form::place(lblSounds, 480, 1440, 1905, 720);
    lblSounds->setWordWrap(true);
    lblSounds->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Four lines of the hint have to fit its designed height.
    lblSounds->setFont(classiclook::designFont(7.5));
    lblSounds->hide();
}

void MediaBrowser::setFolderMenus(QAction* images, QAction* sounds)
{
    m_images = images;
    m_sounds = sounds;
}

void MediaBrowser::showSoundPanel()
{
    // A picture clicked before this must not take the frame back when it is ready.
    m_next.reset();
    if (m_loading)
        m_loading->dropped = true;
    imgImage->hide();
    Image2->show();
    Image3->show();
    lblSounds->show();
}

void MediaBrowser::hideSoundPanel()
{
    Image2->hide();
    Image3->hide();
    lblSounds->hide();
}

void MediaBrowser::showImagesMenu(bool images)
{
    if (m_sounds)
        m_sounds->setVisible(!images);
    if (m_images)
        m_images->setVisible(images);
}

// ---- Browser --------------------------------------------------------------------------------

void MediaBrowser::Drive1_Change()
{
    // Staying on the drive that holds the folder keeps the folder: that is the drive's
    // current folder.
    if (Drive1->driveOf(Dir1->path()) == Drive1->drive())
        return;
    Dir1->setPath(Drive1->drive()); // a drive that isn't ready leaves the folder as it was
}

void MediaBrowser::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void MediaBrowser::File1_Click()
{
    const QString folder = Dir1->path();
    const QString path =
        folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + File1->fileName();

    if (media::soundKind(path) != media::SoundKind::None) {
        showSoundPanel();
        return;
    }
    hideSoundPanel();

    auto load = std::make_shared<Load>();
    load->path = path;
    load->pixelRatio = imgImage->devicePixelRatioF();
    // Every click counts, the same file again too: a picture replaced on disk shows anew.
    m_next = load;
    if (!m_loading)
        startLoad();
}

void MediaBrowser::startLoad()
{
    m_loading = std::exchange(m_next, nullptr);
    m_pool.start([this, load = m_loading] {
        const double pixelRatio = load->pixelRatio;
        const auto fit = [pixelRatio](const QSize& pictureSize) {
            return media::decodeSize(pictureSize, media::thumbnailSize(pictureSize), pixelRatio);
        };
        load->picture = media::loadPicture(load->path, fit);
        QMetaObject::invokeMethod(
            this, [this, load] { loadDone(load); }, Qt::QueuedConnection);
    });
}

void MediaBrowser::loadDone(const std::shared_ptr<Load>& load)
{
    if (load != m_loading)
        return;
    m_loading.reset();
    if (m_next) {
        // Clicked again meanwhile: only the latest click is shown.
        startLoad();
        return;
    }
    if (load->dropped) {
        emit pictureShown();
        return;
    }
    if (load->picture) {
        Picture2->setPixmap(QPixmap::fromImage(load->picture->image));
        Picture2->setProperty(pictureSizeProperty, load->picture->size);
    }
    // A file that could not be loaded leaves the previous picture in Picture2.
    showPicture();
    emit pictureShown();
}

void MediaBrowser::showPicture()
{
    const QSize thumbnail = media::thumbnailSize(Picture2->property(pictureSizeProperty).toSize());
    imgImage->hide();
    if (thumbnail.isValid()) {
        Form::place(imgImage, 300, 300, thumbnail.width(), thumbnail.height());
        imgImage->setPixmap(Picture2->pixmap());
    } else {
        // Nothing loaded yet: the thumbnail stays empty.
        imgImage->move(platform::pixelsFromTwips(300), platform::pixelsFromTwips(300));
    }
    imgImage->show();

    showImagesMenu(false);
}

void MediaBrowser::soundFolderSwitch(int kindValue)
{
    const auto kind = media::SoundKind(kindValue);
    showSoundPanel();
    showImagesMenu(true);

    const QString folder = platform::joinPath(m_windows.hostFolder(), media::soundFolder(kind));
    if (Dir1->setPath(folder) != DirListBox::SetPathResult::NotFound)
        return; // listed, or a failure other than a missing folder: nothing to say
    // The browser's folder stays where it was, with the sound panel and the Images menu.
    if (QDir().mkdir(folder))
        platform::services().messageBox(media::soundFolderMadeMessage(kind));
    else
        platform::services().messageBox(media::soundFolderNotMadeMessage(kind, folder));
}

void MediaBrowser::mnuSoundsMidi_Click()
{
    soundFolderSwitch(int(media::SoundKind::Midi));
}

void MediaBrowser::mnuSoundsWave_Click()
{
    soundFolderSwitch(int(media::SoundKind::Wave));
}

void MediaBrowser::mnuImages_Click()
{
    showImagesMenu(false);
    const QString folder = platform::joinPath(m_windows.hostFolder(), media::pictureFolder());
    if (Dir1->setPath(folder) == DirListBox::SetPathResult::NotFound)
        platform::services().messageBox(media::pictureFolderMissingMessage(folder));
    // The panel stays: the picture panel comes back with the next picture clicked.
}

void MediaBrowser::showHostFolder(const QString& folder)
{
    showImagesMenu(false);
    if (Dir1->setPath(platform::joinPath(folder, media::pictureFolder())) !=
        DirListBox::SetPathResult::Ok)
        Dir1->setPath(folder); // one that doesn't exist leaves the list where it is
}

// ---- Tags and playing -----------------------------------------------------------------------

void MediaBrowser::imgImage_Click()
{
    m_message.insertGuarded(media::imageTag(File1->fileName()));
}

void MediaBrowser::Image3_Click()
{
    const QString tag = media::soundTag(File1->fileName());
    if (tag.isEmpty())
        return;
    imgImage->hide();
    m_message.insertGuarded(tag);
}

void MediaBrowser::Image2_Click()
{
    const QString name = File1->fileName();
    const media::SoundKind kind = media::soundKind(name);
    if (name.isEmpty() || kind == media::SoundKind::None)
        return;
    // Always the host's sound folder, whichever folder the browser shows.
    const QString folder = platform::joinPath(m_windows.hostFolder(), media::soundFolder(kind));
    platform::services().open(fileIn(folder, name)); // a failure is not reported
}

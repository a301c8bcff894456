// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's media browser (Frames 1 to 4): drive, folder and file lists down the left,
// and the thumbnail frame, where the picture panel and the sound panel take turns. The
// thumbnail, speaker and pen insert or play what is chosen; the Images and Sounds menus switch
// between the host's picture and sound folders.

#include <QThreadPool>
#include <QWidget>

#include <memory>

class ClickLabel;
class DirListBox;
class DriveListBox;
class FileListBox;
class MessageText;
class QAction;
class QGroupBox;
class QLabel;
class WindowRegistry;

class MediaBrowser : public QWidget
{
    Q_OBJECT
public:
    MediaBrowser(WindowRegistry& windows, MessageText& message, QWidget* parent = nullptr);
    ~MediaBrowser() override;

    QGroupBox* Frame1 = nullptr; // "Drive:"
    DriveListBox* Drive1 = nullptr;
    QGroupBox* Frame2 = nullptr; // "Folder:"
    DirListBox* Dir1 = nullptr;
    QGroupBox* Frame3 = nullptr; // "Files:"
    FileListBox* File1 = nullptr;

    QGroupBox* Frame4 = nullptr;    // "Thumbnail"
    ClickLabel* imgImage = nullptr; // the thumbnail
    ClickLabel* Image2 = nullptr;   // speaker
    ClickLabel* Image3 = nullptr;   // pen
    QLabel* lblSounds = nullptr;
    QLabel* Picture1 = nullptr; // hidden picture boxes; Picture2 holds the last picture loaded
    QLabel* Picture2 = nullptr;

    // The menu-bar entries that switch folders: "&Images" and "&Sounds". Only one shows.
    void setFolderMenus(QAction* images, QAction* sounds);

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void imgImage_Click();
    void Image2_Click();
    void Image3_Click();
    void mnuSoundsMidi_Click();
    void mnuSoundsWave_Click();
    void mnuImages_Click();
    // A new host folder: its picture folder is listed, or the folder itself when it has none.
    void showHostFolder(const QString& folder);

    // Pictures are decoded away from the window; the thumbnail follows when one is ready, and
    // only the file clicked last is shown.
    bool isLoadingPicture() const { return m_loading != nullptr; }

signals:
    // The thumbnail now shows what the last click asked for (or kept the previous picture).
    void pictureShown();

private:
    struct Load;
    void startLoad();
    void loadDone(const std::shared_ptr<Load>& load);
    void showPicture();
    void buildLists();
    void buildThumbnail();
    void showSoundPanel();
    void hideSoundPanel();
    void showImagesMenu(bool images);
    void soundFolderSwitch(int kind);

    WindowRegistry& m_windows;
    MessageText& m_message;
    QAction* m_images = nullptr;
    QAction* m_sounds = nullptr;
    // The picture being decoded, and the one clicked after it, which replaces any clicked in
    // between: stepping through a folder decodes no picture nobody waits for.
    std::shared_ptr<Load> m_loading;
    std::shared_ptr<Load> m_next;
    QThreadPool m_pool;
};

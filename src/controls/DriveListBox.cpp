// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/DriveListBox.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    // The drives are read once, here. Filling the empty box selects its first entry, and since
    // nothing is connected yet, that raises no changed().
    addItems(drives());
    connect(this, &QComboBox::activated, this, [this](int) { emit changed(); });
}

QStringList DriveListBox::drives()
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& info : QDir::drives())
        roots << QDir::fromNativeSeparators(info.absolutePath());
#else
    roots << QStringLiteral("/");
    // The system's own mounts (processes, devices, run-time state, snap packages) are no
    // place for pictures and sounds.
    static const QStringList systemFolders{QStringLiteral("/proc"), QStringLiteral("/sys"),
                                           QStringLiteral("/dev"), QStringLiteral("/run"),
                                           QStringLiteral("/snap")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The root "/" is already in the list, and a volume mounted twice at one path is listed
        // once.
        if (!volume.isValid() || !volume.isReady() || roots.contains(root))
            continue;
        const bool system =
            std::any_of(systemFolders.begin(), systemFolders.end(), [&root](const QString& folder) {
                // The added slash limits the match to whole folder names: "/dev/shm" is left out,
                // "/development" is not.
                return root == folder || root.startsWith(folder + u'/');
            });
        if (!system)
            roots << root;
    }
    // Sorting starts at the second entry so that "/" stays first.
    std::sort(roots.begin() + 1, roots.end());
#endif
    return roots;
}

QString DriveListBox::drive() const
{
    return currentText();
}

QString DriveListBox::driveOf(const QString& path) const
{
    const int index = indexOfDrive(path);
    return index < 0 ? QString() : itemText(index);
}

// Gives the row in the list, or -1 for an empty path or one that no listed root holds.
int DriveListBox::indexOfDrive(const QString& path) const
{
    if (path.isEmpty())
        return -1;
    const QString wanted = QDir::fromNativeSeparators(QDir::cleanPath(path));
    // The longest root that holds the path: a mount point inside "/" is a drive of its own.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // With "/" and "/media/usb" listed, "/media/usb/a" is held by both and the longer root
        // wins. "/media/usb2" is held by "/" alone, because a slash is added before comparing. "/"
        // itself already ends in one and must not get a second.
        const bool holds =
            wanted.compare(root, Qt::CaseInsensitive) == 0 ||
            wanted.startsWith(root.endsWith(u'/') ? root : root + u'/', Qt::CaseInsensitive);
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

bool DriveListBox::setDrive(const QString& path)
{
    const int best = indexOfDrive(path);
    if (best < 0)
        return false;
    // QComboBox emits activated() only for the user's choices, so changed() is raised here by
    // hand. A path on the current drive returns true without a signal.
    if (best != currentIndex()) {
        setCurrentIndex(best);
        emit changed();
    }
    return true;
}

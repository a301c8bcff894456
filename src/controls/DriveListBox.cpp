#include "controls/DriveListBox.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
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
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !roots.contains(root))
            roots << root;
    }
    std::sort(roots.begin() + 1, roots.end());
#endif
    return roots;
}

QString DriveListBox::drive() const
{
    return currentText();
}

bool DriveListBox::setDrive(const QString& path)
{
    const QString wanted = QDir::fromNativeSeparators(QDir::cleanPath(path));
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        const bool holds = wanted.compare(root, Qt::CaseInsensitive) == 0 ||
                           wanted.startsWith(root.endsWith(u'/') ? root : root + u'/',
                                             Qt::CaseInsensitive);
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best < 0)
        return false;
    if (best != currentIndex()) {
        setCurrentIndex(best);
        emit changed();
    }
    return true;
}

#include "controls/FileListBox.h"

#include <QDir>
#include <QFileInfo>

FileListBox::FileListBox(QWidget* parent) : QListView(parent)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    m_path = QDir::cleanPath(QDir::currentPath());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !signalsBlocked())
                    emit clicked();
            });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { refresh(); });
    refresh();
}

bool FileListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool sameFolder = clean == m_path;
    m_path = clean;
    if (!sameFolder)
        selectionModel()->clear();
    refresh();
    return true;
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    refresh();
}

QString FileListBox::fileName() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return QString();
    return current.data().toString();
}

bool FileListBox::setFileName(const QString& name)
{
    const int row = int(m_model.stringList().indexOf(name));
    if (row < 0)
        return false;
    const QSignalBlocker block(this);
    selectionModel()->setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
    return true;
}

void FileListBox::refresh()
{
    const QString keep = fileName();
    QDir dir(m_path);
    dir.setNameFilters(m_pattern.split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    {
        const QSignalBlocker block(this);
        m_model.setStringList(dir.entryList());
        if (!keep.isEmpty())
            setFileName(keep);
    }
    watch();
}

void FileListBox::watch()
{
    const QStringList watched = m_watcher.directories();
    if (watched.size() == 1 && watched.first() == m_path)
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watcher.addPath(m_path);
}

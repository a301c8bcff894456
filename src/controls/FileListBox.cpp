#include "controls/FileListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>

FileListBox::FileListBox(QWidget* parent) : QListView(parent)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the same height: the view never measures 20,000 names one by one.
    setUniformItemSizes(true);
    m_path = QDir::cleanPath(QDir::currentPath());
    // A click is a file becoming selected. The view makes the first row current (unselected)
    // when it takes the focus, often on the very press of a click; reacting to the current row
    // would take that for the click and let the real one pass unnoticed.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndex current = selectionModel()->currentIndex();
        if (current.isValid() && selectionModel()->isSelected(current) && !signalsBlocked() &&
            !m_walking)
            emit clicked();
    });
    m_changed.setSingleShot(true);
    m_changed.setInterval(50);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_changed,
            qOverload<>(&QTimer::start));
    connect(&m_changed, &QTimer::timeout, this, &FileListBox::refresh);
}

void FileListBox::listLater()
{
    m_listed = false;
    if (isVisible())
        refresh();
}

void FileListBox::ensureListed() const
{
    // Listing on demand fills the list the caller asks about; it changes nothing it can see.
    if (!m_listed)
        const_cast<FileListBox*>(this)->refresh();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_pickWithEnter) {
        QListView::keyPressEvent(event);
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return;
        if (selectionModel()->isSelected(current))
            emit clicked();
        else
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        return;
    }
    m_walking = true;
    QListView::keyPressEvent(event);
    m_walking = false;
}

void FileListBox::showEvent(QShowEvent* event)
{
    ensureListed();
    QListView::showEvent(event);
}

QStringList FileListBox::fileNames() const
{
    ensureListed();
    return m_model.stringList();
}

bool FileListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean != m_path) {
        m_path = clean;
        const QSignalBlocker block(this);
        m_model.setStringList(QStringList());
    }
    listLater();
    return true;
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    listLater();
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
    ensureListed();
    const int row = int(m_model.stringList().indexOf(name));
    if (row < 0)
        return false;
    const QSignalBlocker block(this);
    selectionModel()->setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
    return true;
}

void FileListBox::refresh()
{
    m_changed.stop();
    m_listed = true;
    QDir dir(m_path);
    dir.setNameFilters(m_pattern.split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList();
    if (names != m_model.stringList()) {
        // The selected file and the scroll position survive a file coming or going.
        const QString keep = fileName();
        const int scrolled = verticalScrollBar()->value();
        const QSignalBlocker block(this);
        m_model.setStringList(names);
        if (!keep.isEmpty())
            setFileName(keep);
        verticalScrollBar()->setValue(scrolled);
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
    if (QFileInfo(m_path).isDir())
        m_watcher.addPath(m_path);
}

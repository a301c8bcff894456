#include "controls/DirListBox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    m_path = QDir::cleanPath(QDir::currentPath());
    // Like the classic folder list: long names are cut at the edge, never scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

DirListBox::SetPathResult DirListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return SetPathResult::NotFound;
    if (!info.isDir() || !info.isReadable())
        return SetPathResult::Failed;
#ifndef Q_OS_WIN
    // A folder one may read but not enter can't be listed either.
    if (!info.isExecutable())
        return SetPathResult::Failed;
#endif
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == m_path)
        return SetPathResult::Ok;
    m_path = clean;
    fillWhenShown();
    emit changed();
    return SetPathResult::Ok;
}

void DirListBox::fillWhenShown()
{
    m_filled = false;
    if (isVisible())
        fill();
}

void DirListBox::showEvent(QShowEvent* event)
{
    if (!m_filled)
        fill();
    QListWidget::showEvent(event);
}

void DirListBox::fill()
{
    m_filled = true;
    clear();
    // Our own small pictures: the style's standard icons cost a theme lookup at start-up.
    static const QIcon closed(QStringLiteral(":/icons/folder-closed.png"));
    static const QIcon open(QStringLiteral(":/icons/folder-open.png"));

    QStringList chain;
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name =
            QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, folder);
        ++depth;
    }
    const QStringList subfolders =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, u' ') + sub, this);
        item->setData(Qt::UserRole, QDir(m_path).filePath(sub));
    }
    if (!chain.isEmpty()) {
        setCurrentRow(int(chain.size()) - 1);
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
    }
}

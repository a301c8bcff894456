// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/DirListBox.h"

#include "platform/FolderFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPromise>
#include <QStyledItemDelegate>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {

// Our own small pictures: the style's standard icons cost a theme lookup at start-up.
const QIcon& closedIcon()
{
    static const QIcon closed(QStringLiteral(":/icons/folder-closed.png"));
    return closed;
}

const QIcon& openIcon()
{
    static const QIcon open(QStringLiteral(":/icons/folder-open.png"));
    return open;
}

// How deep an entry stands in the tree. The depth is drawn as a margin, not written into the
// name, so a screen reader reads the name alone and typing a letter finds the folder.
constexpr int depthRole = Qt::UserRole + 1;

class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + indent(option, index), size.height()};
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // Two blanks a level, as the classic list indents.
        return index.data(depthRole).toInt() * option.fontMetrics.horizontalAdvance(u' ') * 2;
    }
};

} // namespace

QStringList DirListBox::readSubfolders(const QString& folder, const std::function<bool()>& stop)
{
    QStringList names;
    int count = 0;
    bool stopped = false;
    platform::forEachSubfolder(folder, [&](const QString& name) {
        if (stop && ++count % 4096 == 0 && stop()) {
            stopped = true;
            return false;
        }
        names.append(name);
        return true;
    });
    if (stopped)
        return {};
    platform::sortAsListed(names);
    return names;
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    m_path = QDir::cleanPath(QDir::currentPath());
    // Like the classic folder list: long names are cut at the edge, never scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // Every row has the same height: the view never measures 200,000 names one by one.
    setUniformItemSizes(true);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
    connect(&m_subfolders, &QFutureWatcherBase::finished, this, &DirListBox::readingDone);
    m_slices.setSingleShot(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, [this] { addSubfolders(); });
}

DirListBox::~DirListBox()
{
    // A reading nobody will show stops early rather than hold up the end of the program.
    m_subfolders.cancel();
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

QString DirListBox::selectedPath() const
{
    if (const QListWidgetItem* selected = currentItem(); selected && selected->isSelected())
        return selected->data(Qt::UserRole).toString();
    return m_path;
}

QStringList DirListBox::subfolderNames() const
{
    auto* self = const_cast<DirListBox*>(this);
    if (!m_filled)
        self->fill();
    if (m_reading) {
        self->m_subfolders.waitForFinished();
        self->readingDone();
    }
    self->addSubfolders(true);
    QStringList names;
    for (int row = m_depth; row < count(); ++row)
        names.append(item(row)->text());
    return names;
}

void DirListBox::fillWhenShown()
{
    m_filled = false;
    // The subfolders of a folder left are never shown.
    if (m_reading) {
        m_subfolders.cancel();
        m_reading = false;
    }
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
    m_slices.stop();
    m_pending.clear();
    clear();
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
        auto* item = new QListWidgetItem(openIcon(), name, this);
        item->setData(Qt::UserRole, folder);
        item->setData(depthRole, depth);
        ++depth;
    }
    m_depth = depth;
    if (!chain.isEmpty()) {
        setCurrentRow(int(chain.size()) - 1);
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
    }

    // Only started: the folder's own line shows at once and its subfolders follow.
    if (m_reading)
        m_subfolders.cancel();
    auto promise = std::make_shared<QPromise<QStringList>>();
    promise->start();
    m_reading = true;
    m_subfolders.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path = m_path] {
        promise->addResult(readSubfolders(path, [&] { return promise->isCanceled(); }));
        promise->finish();
    });
}

void DirListBox::readingDone()
{
    // Shown once, whether the reading was waited for or reported its end.
    if (!m_reading || !m_subfolders.isFinished())
        return;
    m_reading = false;
    if (m_subfolders.isCanceled() || m_subfolders.future().resultCount() == 0)
        return;
    m_pending = m_subfolders.result();
    m_added = 0;
    addSubfolders();
}

void DirListBox::addSubfolders(bool all)
{
    constexpr qsizetype slice = 2000;
    const qsizetype end = all ? m_pending.size() : std::min(m_pending.size(), m_added + slice);
    if (m_added >= end)
        return;
    const QDir folder(m_path);
    for (; m_added < end; ++m_added) {
        const QString& sub = m_pending.at(m_added);
        auto* item = new QListWidgetItem(closedIcon(), sub, this);
        item->setData(Qt::UserRole, folder.filePath(sub));
        item->setData(depthRole, m_depth);
    }
    if (m_added < m_pending.size()) {
        m_slices.start();
    } else {
        m_pending.clear();
        m_added = 0;
    }
    // The folder's own line stays in the middle where the user hasn't moved away from it.
    if (currentRow() == m_depth - 1)
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
}

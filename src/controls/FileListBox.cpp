// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FileListBox.h"

#include "platform/FolderFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPromise>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// One entry of a ';'-separated pattern. "*.ext", the usual kind, is a plain test of the name's
// end; anything else is matched as a wildcard.
struct NameFilter
{
    QString suffix; // ".ext" for "*.ext"; empty for the others
    bool any = false;
    QRegularExpression wildcard;

    explicit NameFilter(const QString& filter)
    {
        const auto isWild = [](QChar c) { return c == u'*' || c == u'?' || c == u'['; };
        if (filter == QLatin1StringView("*")) {
            any = true;
        } else if (filter.startsWith(QLatin1StringView("*.")) &&
                   std::none_of(filter.begin() + 1, filter.end(), isWild)) {
            suffix = filter.mid(1);
        } else {
            wildcard.setPattern(QRegularExpression::wildcardToRegularExpression(filter));
            wildcard.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        }
    }

    bool matches(const QString& name) const
    {
        if (any)
            return true;
        if (!suffix.isEmpty())
            return name.endsWith(suffix, Qt::CaseInsensitive);
        return wildcard.match(name).hasMatch();
    }
};

} // namespace

QStringList FileListBox::readFolder(const QString& folder, const QString& pattern,
                                    const std::function<bool()>& stop)
{
    std::vector<NameFilter> filters;
    for (const QString& filter : pattern.split(u';', Qt::SkipEmptyParts))
        filters.emplace_back(filter);
    QStringList names;
    int count = 0;
    bool stopped = false;
    platform::forEachFile(folder, [&](const QString& name) {
        if (stop && ++count % 4096 == 0 && stop()) {
            stopped = true;
            return false;
        }
        for (const NameFilter& filter : filters) {
            if (filter.matches(name)) {
                names.append(name);
                break;
            }
        }
        return true;
    });
    if (stopped)
        return {};
    // Names equal but for case keep the folder's order, which the toolkit's sorted listings
    // mean to keep too.
    platform::sortAsListed(names);
    return names;
}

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
    // A click on the file already selected changes no selection, and is a click all the same.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index == m_pressedSelected && !signalsBlocked())
            emit clicked();
        m_pressedSelected = QPersistentModelIndex();
    });
    m_changed.setSingleShot(true);
    m_changed.setInterval(50);
    connect(&m_watcher, &FolderWatch::changed, &m_changed, qOverload<>(&QTimer::start));
    connect(&m_changed, &QTimer::timeout, this, &FileListBox::refresh);
    connect(&m_listing, &QFutureWatcherBase::finished, this, &FileListBox::listingDone);
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressedSelected = (event->button() == Qt::LeftButton && index.isValid() &&
                         selectionModel()->isSelected(index))
                            ? QPersistentModelIndex(index)
                            : QPersistentModelIndex();
    QListView::mousePressEvent(event);
}

FileListBox::~FileListBox()
{
    // A reading nobody will show stops early rather than hold up the end of the program.
    m_listing.cancel();
}

void FileListBox::listLater()
{
    // A reading of another folder or pattern must never be shown.
    if (m_reading) {
        m_listing.cancel();
        m_reading = false;
    }
    m_listed = false;
    if (isVisible())
        refresh();
}

void FileListBox::ensureListed() const
{
    // Listing on demand fills the list the caller asks about; it changes nothing it can see.
    auto* self = const_cast<FileListBox*>(this);
    if (!m_listed)
        self->refresh();
    if (m_reading) {
        self->m_listing.waitForFinished();
        self->listingDone();
    }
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
    // Only started: the window shows at once and the names follow.
    if (!m_listed)
        refresh();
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
    // A reading still going on is of no use any more.
    if (m_reading)
        m_listing.cancel();
    // The folder is read once it is watched, so that nothing changing meanwhile goes unseen.
    const std::shared_future<void> watched = m_watcher.follow(m_path);
    auto promise = std::make_shared<QPromise<QStringList>>();
    promise->start();
    m_reading = true;
    m_listing.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, watched, path = m_path, pattern = m_pattern] {
        // Bounded: a watch that never comes (the program ending) must not keep the reading.
        watched.wait_for(std::chrono::seconds(5));
        promise->addResult(readFolder(path, pattern, [&] { return promise->isCanceled(); }));
        promise->finish();
    });
}

void FileListBox::listingDone()
{
    // Shown once, whether the reading was waited for or reported its end.
    if (!m_reading || !m_listing.isFinished())
        return;
    m_reading = false;
    if (m_listing.isCanceled() || m_listing.future().resultCount() == 0)
        return;
    showNames(m_listing.result());
}

void FileListBox::showNames(const QStringList& names)
{
    if (names != m_model.stringList()) {
        // The selected file and the scroll position survive a file coming or going.
        const QString keep = fileName();
        const int scrolled = verticalScrollBar()->value();
        const QSignalBlocker block(this);
        m_model.setStringList(names);
        if (!keep.isEmpty()) {
            const int row = int(names.indexOf(keep));
            if (row >= 0)
                selectionModel()->setCurrentIndex(m_model.index(row),
                                                  QItemSelectionModel::ClearAndSelect);
        }
        verticalScrollBar()->setValue(scrolled);
    }
}

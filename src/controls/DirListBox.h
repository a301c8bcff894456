// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder list: the ancestors of its folder, the folder itself, then its subfolders.
// Activating an entry (double click, Enter) moves into it. Every change raises changed().
// The subfolders are read on a worker thread: a folder of 200,000 entries never stops the
// window, and the folder's own line is there at once.

#include <QFutureWatcher>
#include <QListWidget>
#include <QTimer>

#include <functional>

class DirListBox : public QListWidget
{
    Q_OBJECT
public:
    enum class SetPathResult { Ok, NotFound, Failed };

    explicit DirListBox(QWidget* parent = nullptr);
    ~DirListBox() override;

    // The folder shown; the process's current folder until set.
    QString path() const { return m_path; }
    // Moves to a folder. NotFound when it does not exist, Failed when it exists but cannot
    // be listed (not a folder, no access); in both cases the list stays where it was.
    SetPathResult setPath(const QString& path);
    // The folder of the entry selected (clicked once, or reached with the arrow keys), or the
    // folder shown when none is.
    QString selectedPath() const;

    // The subfolders listed under the folder, in their order; waits for a reading in progress.
    QStringList subfolderNames() const;

    // The names of the subfolders of `folder` a folder listing sorted by name without regard
    // to case shows, in its order. `stop` is asked now and then whether to give up.
    static QStringList readSubfolders(const QString& folder,
                                      const std::function<bool()>& stop = {});

signals:
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Entries are made when the list is shown: the lists of a window that is not on screen
    // yet (and a start-up folder full of files) cost nothing until then.
    void fillWhenShown();
    void fill();
    void readingDone();
    // Adds the next slice of the subfolders read; all of them when `all`.
    void addSubfolders(bool all = false);
    QString m_path;
    bool m_filled = false;
    // A reading of the folder's subfolders whose names haven't been shown yet.
    bool m_reading = false;
    int m_depth = 0;
    QFutureWatcher<QStringList> m_subfolders;
    // The subfolders read and not listed yet, added a slice per round of the event loop so
    // that 20,000 of them never hold up the window either.
    QStringList m_pending;
    qsizetype m_added = 0;
    QTimer m_slices;
};

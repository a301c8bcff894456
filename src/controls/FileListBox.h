// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file list: the files of one folder that match a ';'-separated pattern, compared without
// regard to case. It follows files appearing in or vanishing from the folder while shown; the
// folder is watched by the system, so nothing runs while nothing changes. The folder is read
// on a worker thread: a folder of 200,000 files never stops the window.

#include "controls/FolderWatch.h"

#include <QFutureWatcher>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

#include <functional>

class FileListBox : public QListView
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    QString path() const { return m_path; }
    // Lists another folder; false (list unchanged) when it is no readable folder.
    bool setPath(const QString& path);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    // The selected file's name, without folder; empty when nothing is selected.
    QString fileName() const;
    // Selects a listed file by name; false when it isn't listed.
    bool setFileName(const QString& name);
    // The listed names; waits for a reading of the folder in progress.
    QStringList fileNames() const;
    // Lists the folder again (the list changes when the reading is done).
    void refresh();
    // Where choosing a file does something lasting: the arrow keys only walk the list, and
    // Enter or Space chooses the file, as a click does. Otherwise walking is choosing.
    void setPickWithEnter(bool on) { m_pickWithEnter = on; }

    // The names a list of `folder` with `pattern` shows, in its order: file names compared
    // without regard to case, sorted on their lower-case forms, names that differ only in case
    // in the order the folder gives them. `stop` is asked now and then whether to give up.
    static QStringList readFolder(const QString& folder, const QString& pattern,
                                  const std::function<bool()>& stop = {});

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

signals:
    // The user clicked (or moved the selection to) a file; a click on the file selected
    // already counts as well.
    void clicked();

private:
    // A list nobody looks at is not read: hidden lists, and lists of a window not shown yet,
    // are listed when shown or asked for their names. A large start-up folder then costs
    // nothing for the lists that only hold a folder.
    void listLater();
    void ensureListed() const;
    void showNames(const QStringList& names);
    void listingDone();
    // The row a press landed on when it was selected already: its click is a click too.
    QPersistentModelIndex m_pressedSelected;
    bool m_listed = false;
    bool m_pickWithEnter = false;
    bool m_walking = false;
    // A reading of the folder whose names haven't been shown yet.
    bool m_reading = false;
    QFutureWatcher<QStringList> m_listing;
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QStringListModel m_model;
    FolderWatch m_watcher;
    // A burst of changes in the folder (a copy of many files) is listed once.
    QTimer m_changed;
};

#pragma once
// The file list: the files of one folder that match a ';'-separated pattern, compared without
// regard to case. It follows files appearing in or vanishing from the folder while shown; the
// folder is watched by the system, so nothing runs while nothing changes.

#include <QFileSystemWatcher>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

class FileListBox : public QListView
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Lists another folder; false (list unchanged) when it is no readable folder.
    bool setPath(const QString& path);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    // The selected file's name, without folder; empty when nothing is selected.
    QString fileName() const;
    // Selects a listed file by name; false when it isn't listed.
    bool setFileName(const QString& name);
    QStringList fileNames() const;
    // Lists the folder again.
    void refresh();
    // Where choosing a file does something lasting: the arrow keys only walk the list, and
    // Enter or Space chooses the file, as a click does. Otherwise walking is choosing.
    void setPickWithEnter(bool on) { m_pickWithEnter = on; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // The user clicked (or moved the selection to) a file.
    void clicked();

private:
    void watch();
    // A list nobody looks at is not read: hidden lists, and lists of a window not shown yet,
    // are listed when shown or asked for their names. A large start-up folder then costs
    // nothing for the lists that only hold a folder.
    void listLater();
    void ensureListed() const;
    bool m_listed = false;
    bool m_pickWithEnter = false;
    bool m_walking = false;
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QStringListModel m_model;
    QFileSystemWatcher m_watcher;
    // A burst of changes in the folder (a copy of many files) is listed once.
    QTimer m_changed;
};

#pragma once
// The folder list: the ancestors of its folder, the folder itself, then its subfolders.
// Activating an entry (double click, Enter) moves into it. Every change raises changed().

#include <QListWidget>

class DirListBox : public QListWidget
{
    Q_OBJECT
public:
    enum class SetPathResult { Ok, NotFound, Failed };

    explicit DirListBox(QWidget* parent = nullptr);

    // The folder shown; the process's current folder until set.
    QString path() const { return m_path; }
    // Moves to a folder. NotFound when it does not exist, Failed when it exists but cannot
    // be listed (not a folder, no access); in both cases the list stays where it was.
    SetPathResult setPath(const QString& path);

signals:
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Entries are made when the list is shown: the lists of a window that is not on screen
    // yet (and a start-up folder full of files) cost nothing until then.
    void fillWhenShown();
    void fill();
    QString m_path;
    bool m_filled = false;
};

#pragma once
// The registry of the program's windows. Referring to a window that is not loaded creates it
// hidden and runs its Form_Load first; at most one of each window exists.

#include <QPointer>
#include <QString>

#include <vector>

class Form;
class QWidget;
class frmOrnaquil;
class frmPath2Zendrel;
class frmPersonal;
class frmWritemessage;
class frmFontstyles;
class frmHTMLtags;
class frmOpenFile;
class frmSaveFile;
class frmAbout;
class frmColorpicker;
class frmTables;
class frmScrollingtext;

class Forms
{
public:
    explicit Forms(const QString& programFolder);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // The folder the program's own files lie in.
    QString programFolder() const { return m_programFolder; }
    // A file of the program folder, its name matched without regard to case.
    QString programFile(const QString& name) const;
    // The settings file, "Ornaquil.ini" in the program folder.
    QString iniFile() const;

    ::frmOrnaquil& frmOrnaquil();
    ::frmPath2Zendrel& frmPath2Zendrel();
    ::frmPersonal& frmPersonal();
    ::frmWritemessage& frmWritemessage();
    ::frmFontstyles& frmFontstyles();
    ::frmHTMLtags& frmHTMLtags();
    ::frmOpenFile& frmOpenFile();
    ::frmSaveFile& frmSaveFile();
    ::frmAbout& frmAbout();
    ::frmColorpicker& frmColorpicker();
    ::frmTables& frmTables();
    ::frmScrollingtext& frmScrollingtext();

    // Asks without loading.
    template <class T> bool isLoaded() const { return find(key<T>()) != nullptr; }
    // The loaded window, or nullptr; never loads.
    template <class T> T* loaded() const { return static_cast<T*>(find(key<T>())); }
    // Closes, deletes and forgets the window if it is loaded.
    template <class T> void unload() { unloadForm(find(key<T>())); }

    // Unloads every loaded window, the last loaded first.
    void unloadAll();
    // Called by a window that is going away.
    void forget(Form* form);

    // Where the program keeps the host folder (the host folder dialog's file list).
    QString hostFolder();

private:
    using Key = const void*;
    template <class T> static Key key()
    {
        static const char tag = 0;
        return &tag;
    }
    template <class T> T& get();
    Form* find(Key key) const;
    void unloadForm(Form* form);
    QWidget* owner() const;

    struct Entry
    {
        Key key;
        QPointer<Form> form;
    };
    QString m_programFolder;
    std::vector<Entry> m_loaded;
};

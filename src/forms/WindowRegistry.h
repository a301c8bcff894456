// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The registry of the program's windows. Referring to a window that is not loaded creates it
// hidden and runs its Form_Load first; at most one of each window exists. Every window but the
// main one is owned by the main window, so it stays with it and out of the task bar.
//
// The registry knows no window of its own: each feature asks for the windows it uses by their
// class. It holds the settings in force, which every window reads; what the program keeps above
// the features (showing the host folder dialog, what happens when a window is made) is answered
// by the program's own registry, which derives from this one.

#include "forms/Form.h"
#include "forms/Settings.h"

#include <QPointer>
#include <QString>

#include <vector>

class WindowRegistry
{
public:
    explicit WindowRegistry(const QString& programFolder);
    virtual ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The folder the program's own files lie in.
    QString programFolder() const { return m_programFolder; }
    // A file of the program folder, its name matched without regard to case.
    QString programFile(const QString& name) const;
    // The settings file, "Ornaquil.ini" in the program folder.
    QString iniFile() const;

    // The settings in force; the host folder is one of them.
    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    QString hostFolder() const { return m_settings.hostFolder(); }
    // Shows the host folder dialog, so the user can set the folder.
    virtual void askForHostFolder() = 0;
    // Shows the personal information dialog, so the user can set the sender's address.
    virtual void askForPersonal() = 0;

    // The window, loaded (hidden, its Form_Load run) when it is not.
    template <class T> T& window()
    {
        if (T* existing = loaded<T>())
            return *existing;
        return adopt(new T(*this, owner()));
    }
    // Asks without loading.
    template <class T> bool isLoaded() const { return find(key<T>()) != nullptr; }
    // The loaded window, or nullptr; never loads.
    template <class T> T* loaded() const { return static_cast<T*>(find(key<T>())); }
    // Closes, deletes and forgets the window if it is loaded.
    template <class T> void unload() { unloadForm(find(key<T>())); }

    // The window that owns the others (the main window), once it exists.
    Form* owner() const { return m_owner; }
    void setOwner(Form* owner) { m_owner = owner; }

    // Unloads every loaded window, the last loaded first.
    void unloadAll();
    // Called by a window that is going away.
    void forget(Form* form);

protected:
    // Registers a window just made and runs its Form_Load; then tells created().
    template <class T> T& adopt(T* form)
    {
        m_loaded.push_back({key<T>(), form});
        fitCaptions(*form);
        form->Form_Load();
        created(*form);
        return *form;
    }
    // A window was made and loaded: the program connects what it reports.
    virtual void created(Form& form) { Q_UNUSED(form); }

private:
    // Captions too long for their place in a translation take a shorter variant.
    static void fitCaptions(Form& form);

    using Key = const void*;
    template <class T> static Key key()
    {
        static const char tag = 0;
        return &tag;
    }
    Form* find(Key key) const;
    static void unloadForm(Form* form);

    struct Entry
    {
        Key key;
        QPointer<Form> form;
    };
    QString m_programFolder;
    // Before the windows, which may still read it while they go.
    Settings m_settings;
    std::vector<Entry> m_loaded;
    QPointer<Form> m_owner;
};

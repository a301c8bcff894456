// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings in force, as plain values. The program owns one; the settings file is read into
// it at start and written from it at Exit, and the windows show and edit these values through
// the setters, so no window holds a setting of its own and reading one never makes a window.

#include "forms/PersonalSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Settings : public QObject, public PersonalSettings
{
    Q_OBJECT
public:
    Settings() = default;

    // [PATH] ZENDREL: the host folder, as a local path (a stored drive letter already mapped).
    QString hostFolder() const { return m_hostFolder; }
    void setHostFolder(const QString& folder);
    // [PATH] HTMLIB: the folder the media browser showed last.
    QString mediaFolder() const { return m_mediaFolder; }
    void setMediaFolder(const QString& folder) { m_mediaFolder = folder; }

    // [PERSONAL]
    QString homepage() const override { return m_homepage; }
    QString email() const override { return m_email; }
    QString callsign() const override { return m_callsign; }
    void setPersonal(const QString& homepage, const QString& email, const QString& callsign);

    // [PROGRAM] URL: where "Check for update on the Web" leads.
    QString downloadPage() const { return m_downloadPage; }
    void setDownloadPage(const QString& address) { m_downloadPage = address; }

    // [PROGRAM_DONT_CHANGE]: the main window's place and outer size in twips; nothing for a
    // stored value that is no number, which leaves the window as it is.
    struct WindowPlace
    {
        std::optional<int> width, height, left, top;
    };
    WindowPlace windowPlace() const { return m_window; }
    void setWindowPlace(const WindowPlace& place) { m_window = place; }

    // [EDITOR]: nothing where the stored value is no size or colour.
    struct EditorLook
    {
        std::optional<double> fontSize;
        QString fontName;
        std::optional<quint32> foreColor; // 0x00BBGGRR
    };
    EditorLook editorLook() const { return m_editor; }
    void setEditorLook(const EditorLook& look) { m_editor = look; }

    // [HTML] FONTSTYLE_1 … FONTSTYLE_5: the faces of the Font Style menu.
    QStringList faces() const { return m_faces; }
    void setFaces(const QStringList& faces);

    // [SPELLING] ON, LANGUAGE: spelling while typing, and the dictionary's name ("de_DE");
    // an empty name takes the system's language.
    struct Spelling
    {
        bool on = true;
        QString language;
        bool operator==(const Spelling&) const = default;
    };
    Spelling spelling() const { return m_spelling; }
    void setSpelling(const Spelling& spelling);

signals:
    void hostFolderChanged(const QString& folder);
    void spellingChanged();
    void personalChanged();
    void facesChanged();

private:
    QString m_hostFolder;
    QString m_mediaFolder;
    QString m_homepage;
    QString m_email;
    QString m_callsign;
    QString m_downloadPage;
    WindowPlace m_window;
    EditorLook m_editor;
    QStringList m_faces;
    Spelling m_spelling;
};

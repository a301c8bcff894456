// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Settings.h"

#include <QDir>

void Settings::setHostFolder(const QString& folder)
{
    const QString clean = folder.isEmpty() ? folder : QDir::cleanPath(folder);
    if (clean == m_hostFolder)
        return;
    m_hostFolder = clean;
    emit hostFolderChanged(m_hostFolder);
}

void Settings::setPersonal(const QString& homepage, const QString& email, const QString& callsign)
{
    if (homepage == m_homepage && email == m_email && callsign == m_callsign)
        return;
    m_homepage = homepage;
    m_email = email;
    m_callsign = callsign;
    emit personalChanged();
}

void Settings::setFaces(const QStringList& faces)
{
    if (faces == m_faces)
        return;
    m_faces = faces;
    emit facesChanged();
}

void Settings::setSpelling(const Spelling& spelling)
{
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    emit spellingChanged();
}

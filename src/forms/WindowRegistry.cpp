// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/WindowRegistry.h"

#include "controls/FitCaption.h"
#include "platform/Paths.h"

#include <QDir>

WindowRegistry::WindowRegistry(const QString& programFolder)
    : m_programFolder(QDir::cleanPath(QDir(programFolder).absolutePath()))
{
}

WindowRegistry::~WindowRegistry()
{
    unloadAll();
}

QString WindowRegistry::programFile(const QString& name) const
{
    return platform::joinPath(m_programFolder, name);
}

QString WindowRegistry::iniFile() const
{
    return programFile(QStringLiteral("Ornaquil.ini"));
}

void WindowRegistry::fitCaptions(Form& form)
{
    fitcaption::fitAll(&form);
}

Form* WindowRegistry::find(Key key) const
{
    for (const Entry& e : m_loaded)
        if (e.key == key && e.form)
            return e.form.data();
    return nullptr;
}

void WindowRegistry::forget(Form* form)
{
    std::erase_if(m_loaded, [form](const Entry& e) { return !e.form || e.form == form; });
}

void WindowRegistry::unloadForm(Form* form)
{
    if (form)
        form->unload();
}

void WindowRegistry::unloadAll()
{
    while (!m_loaded.empty()) {
        // The entry goes before the delete because ~Form can call forget, which erases from this
        // same vector.
        QPointer<Form> last = m_loaded.back().form;
        m_loaded.pop_back();
        delete last.data();
    }
}

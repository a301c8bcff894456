// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/SetupCommands.h"

#include "forms/WindowRegistry.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>

namespace setupfiles {

// Resolves the name to a path through the window registry and passes it on unchanged; only the
// failure message shows it with the system's own separators.
void edit(const WindowRegistry& windows, const QString& name)
{
    const QString path = windows.programFile(name);
    if (!platform::services().editFile(path))
        platform::services().messageBox(
            QCoreApplication::translate("setupfiles", "No text editor could be started for \"%1\".")
                .arg(QDir::toNativeSeparators(path)));
}

} // namespace setupfiles

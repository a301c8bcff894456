/*
 * Turns a file name into its path in the program folder and starts the text editor on it, with a
 * message box if that fails.
 */
#include "preview/SetupCommands.h"

#include "forms/WindowRegistry.h"
#include "platform/Services.h"

#include <QDir>

namespace setupfiles {

void edit(const WindowRegistry& windows, const QString& name)
{
    const QString path = windows.programFile(name);
    if (!platform::services().editFile(path))
        platform::services().messageBox(QStringLiteral("No text editor could be started for \"") +
                                        QDir::toNativeSeparators(path) + QStringLiteral("\"."));
}

} // namespace setupfiles

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The set-up files of the program folder, edited in the system's text editor.

#include <QString>

class WindowRegistry;

namespace setupfiles {

// The path goes to the editor as one argument, whatever it holds; a file that doesn't exist
// yet is handed over all the same. A failure to start an editor is reported.
void edit(const WindowRegistry& windows, const QString& name);

} // namespace setupfiles

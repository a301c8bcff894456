// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where spelling dictionaries (Hunspell's .aff and .dic pairs) are looked for: a "dictionaries"
// folder beside the program first (a copy that brings its own), then where the system keeps them.

#include <QString>
#include <QStringList>

namespace platform {

QStringList dictionaryFolders(const QString& programFolder);

} // namespace platform

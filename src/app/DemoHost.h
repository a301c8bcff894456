// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small host folder for trying the program out without Zendrel: the folders Zendrel keeps,
// an address book, bulletin topics and a few pictures.

#include <QString>

namespace demohost {

// The demo host folder of a program folder.
QString folderIn(const QString& programFolder);

// Makes the demo host folder `folder` whole, or leaves it as it is when it exists already.
// False, with the reason in the system's words, when it can't be made; nothing half-made is
// left behind then.
bool make(const QString& folder, QString* reason = nullptr);

} // namespace demohost

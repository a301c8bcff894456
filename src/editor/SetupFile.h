// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The set-up files the inserts read from the program folder ("sig.txt", "htmltags.txt").

#include <QStringList>

#include <optional>

namespace setupfile {

// The file's lines (8-bit text, see inserttexts::splitLines). A missing file is created
// empty first. When it cannot be created or read, a message box names it and there are no
// lines to use.
std::optional<QStringList> readLines(const QString& path);

} // namespace setupfile

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/SetupFile.h"

#include "editor/InsertTexts.h"
#include "platform/AnsiCodec.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>

namespace setupfile {

namespace {

// `what` holds %1 for the file.
void report(const QString& path, const char* what)
{
    // The translation is looked up here, at run time; QT_TRANSLATE_NOOP at the calls only marks
    // the text for the translation tools and passes it on unchanged.
    platform::services().messageBox(
        QCoreApplication::translate("setupfile", what).arg(QDir::toNativeSeparators(path)));
}

} // namespace

std::optional<QStringList> readLines(const QString& path)
{
    // True means failure here, so the read below is reached only when no creation error was
    // reported.
    if (platform::createIfMissing(path)) {
        report(path, QT_TRANSLATE_NOOP("setupfile", "The file %1 could not be created."));
        return std::nullopt;
    }
    const platform::FileRead read = platform::readWhole(path);
    if (!read) {
        report(path, QT_TRANSLATE_NOOP("setupfile", "The file %1 could not be read."));
        return std::nullopt;
    }
    // An empty file gives an empty list, which callers can tell from the nullopt of a failure.
    return inserttexts::splitLines(platform::ansi::decode(read.bytes));
}

} // namespace setupfile

/*
 * Turns a set-up file into lines, making sure first that the file exists. Either failing step
 * reports to the user and returns nullopt, which callers must tell apart from an empty list.
 */
#include "editor/SetupFile.h"

#include "editor/InsertTexts.h"
#include "platform/AnsiCodec.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QDir>

namespace setupfile {

namespace {

void report(const QString& path, const char* what)
{
    platform::services().messageBox(QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                                    QString::fromLatin1(what));
}

} // namespace

std::optional<QStringList> readLines(const QString& path)
{
    // A true result is the failure case, not a sign that the file was created.
    if (platform::createIfMissing(path)) {
        report(path, " could not be created.");
        return std::nullopt;
    }
    const platform::FileRead read = platform::readWhole(path);
    if (!read) {
        report(path, " could not be read.");
        return std::nullopt;
    }
    return inserttexts::splitLines(platform::ansi::decode(read.bytes));
}

} // namespace setupfile

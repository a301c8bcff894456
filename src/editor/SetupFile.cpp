#include "editor/SetupFile.h"

#include "editor/InsertTexts.h"
#include "platform/AnsiCodec.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QFile file(path);
    // Created only when missing: an existing file in a write-protected folder is still read.
    if (!QFileInfo::exists(path)) {
        if (!file.open(QIODevice::Append)) {
            report(path, " could not be created.");
            return std::nullopt;
        }
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(path, " could not be read.");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(path, " could not be read.");
        return std::nullopt;
    }
    return inserttexts::splitLines(platform::ansi::decode(bytes));
}

} // namespace setupfile

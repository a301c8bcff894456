// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/PreviewCommand.h"

#include "forms/MessageText.h"
#include "forms/TextSlices.h"
#include "forms/WindowRegistry.h"
#include "message/MessageFile.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "preview/PreviewPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace preview {

namespace {

// The header template; a missing one is created empty first and one that can't be read
// counts as empty.
QString headerTemplate(const WindowRegistry& windows)
{
    const QString path = windows.programFile(QStringLiteral("header.txt"));
    // The result isn't needed: if creation fails, the read below fails too and the template counts
    // as empty.
    platform::createIfMissing(path);
    const platform::FileRead read = platform::readWhole(path);
    return read ? platform::ansi::decode(read.bytes) : QString();
}

// "Temp/preview.htm" under the host folder. A host installation without its Temp folder gets
// one; nothing above it is created.
QString pagePath(WindowRegistry& windows)
{
    const QString host = windows.hostFolder();
    const QString tempFolder = platform::joinPath(host, QStringLiteral("Temp"));
    // mkdir makes one level only. If the folder still doesn't exist afterwards, writing the page
    // fails and showPreview reports it.
    if (!QDir(tempFolder).exists() && QDir(host).exists())
        QDir(host).mkdir(QDir(tempFolder).dirName());
    return platform::joinPath(tempFolder, QStringLiteral("preview.htm"));
}

} // namespace

namespace {
std::atomic_int writing{0};

// The page written on a thread of its own, then opened; the answer on `window`'s thread.
void writePage(const QString& from, const QString& filledTemplate, const QString& body,
               const QString& path, QObject* window, const std::function<void()>& showLive)
{
    auto error = std::make_shared<std::optional<platform::FileError>>();
    QThread* writer = QThread::create([from, filledTemplate, body, path, error] {
        *error =
            platform::writeAtomically(path, PreviewPage::pageOfRawText(from, filledTemplate, body));
    });
    QObject::connect(writer, &QThread::finished, writer, &QObject::deleteLater);
    QObject::connect(writer, &QThread::finished, window, [path, error, showLive] {
        --writing;
        if (*error) {
            platform::services().messageBox(
                QCoreApplication::translate("preview", "The preview page %1 can't be written (%2).")
                    .arg(QDir::toNativeSeparators(path), (*error)->reason));
            return;
        }
        if (platform::services().open(path) != platform::OpenResult::NotAccepted)
            return;
        if (platform::services().ask(
                QCoreApplication::translate(
                    "preview",
                    "The preview page %1 can't be opened: the desktop has no program for "
                    "web pages.\n\nShow the message in the live preview instead?")
                    .arg(QDir::toNativeSeparators(path)),
                QCoreApplication::translate("preview", "&Live preview"),
                QCoreApplication::translate("preview", "&Close")) &&
            showLive)
            showLive();
    });
    writer->start();
}

} // namespace

bool isWritingPage()
{
    return writing.load() > 0;
}

void showPreview(WindowRegistry& windows, const MessageText& message, const QString& from,
                 QObject* window, const std::function<void()>& showLive)
{
    if (!message.isBeingWritten())
        return;
    const QString templateText = headerTemplate(windows);
    const MessageFile::Header header = windows.window<frmWritemessage>().header();
    const QString filledTemplate = MessageFile::fillTemplate(templateText, header, from);
    const QString path = pagePath(windows);
    // Taken out of the editor a slice at a time between the window's other work, then the page
    // is made and written on a thread of its own, so that megabytes never hold up the window.
    ++writing;
    textslices::take(
        message, window,
        [from, filledTemplate, path, window, showLive](const std::optional<QString>& body) {
            if (!body) {
                --writing;
                return;
            }
            writePage(from, filledTemplate, *body, path, window, showLive);
        });
}

frmLivePreview::Page livePage(WindowRegistry& windows, const MessageText& message,
                              const QString& from)
{
    // Read, never created: the live preview changes nothing on disk.
    const platform::FileRead read =
        platform::readWhole(windows.programFile(QStringLiteral("header.txt")));
    const QString templateText = read ? platform::ansi::decode(read.bytes) : QString();
    MessageFile::Header header{QStringLiteral("P"), {}, {}, {}};
    // The dialog may not be loaded; the header then keeps "P" as its first field and empty values
    // in the other three.
    if (const frmWritemessage* dialog = windows.loaded<frmWritemessage>())
        header = dialog->header();
    return frmLivePreview::Page{MessageFile::fillTemplate(templateText, header, from),
                                message.text(), windows.hostFolder()};
}

} // namespace preview

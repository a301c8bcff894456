// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/OpenTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace platform {

namespace {

OpenTarget refused(const QString& message)
{
    return {OpenTarget::Kind::Refused, QUrl(), message};
}

// A desktop entry names a program to run; an executable file with a program's or no known type
// may be run rather than shown. (An executable sound or page, as a FAT drive makes every file,
// is opened as what it is.)
bool wouldRun(const QFileInfo& info)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0 ||
        type.inherits(QStringLiteral("application/x-desktop")))
        return true;
#ifdef Q_OS_WIN
    // Windows runs what its name says it is, executable or not: programs, scripts, installers,
    // shortcuts and settings files all start something when opened.
    static const QStringList runs{
        QStringLiteral("exe"),      QStringLiteral("com"), QStringLiteral("bat"),
        QStringLiteral("cmd"),      QStringLiteral("scr"), QStringLiteral("pif"),
        QStringLiteral("cpl"),      QStringLiteral("msi"), QStringLiteral("msp"),
        QStringLiteral("msc"),      QStringLiteral("vbs"), QStringLiteral("vbe"),
        QStringLiteral("js"),       QStringLiteral("jse"), QStringLiteral("wsf"),
        QStringLiteral("wsh"),      QStringLiteral("ps1"), QStringLiteral("hta"),
        QStringLiteral("lnk"),      QStringLiteral("url"), QStringLiteral("reg"),
        QStringLiteral("inf"),      QStringLiteral("jar"), QStringLiteral("application"),
        QStringLiteral("appref-ms")};
    if (runs.contains(info.suffix(), Qt::CaseInsensitive))
        return true;
#endif
    if (!info.isExecutable())
        return false;
    if (type.isDefault()) // no known type: nothing tells it from a program
        return true;
    for (const char* program :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
          "application/x-ms-dos-executable", "application/x-msdownload",
          "application/vnd.microsoft.portable-executable"}) {
        if (type.inherits(QLatin1String(program)))
            return true;
    }
    return false;
}

OpenTarget localFile(const QString& path, const QString& asGiven)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return refused(QCoreApplication::translate("platform", "%1 can't be found.")
                           .arg(QDir::toNativeSeparators(asGiven)));
    if (wouldRun(info))
        return refused(QCoreApplication::translate("platform", "Ornaquil doesn't open programs: %1")
                           .arg(asGiven.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
                                    ? asGiven
                                    : QDir::toNativeSeparators(asGiven)));
    return {OpenTarget::Kind::Open, QUrl::fromLocalFile(info.absoluteFilePath()), QString()};
}

} // namespace

OpenTarget openTarget(const QString& fileOrAddress)
{
    const QString text = fileOrAddress.trimmed();
    if (text.isEmpty())
        return {};
    const auto notOpened = [&text] {
        return refused(
            QCoreApplication::translate("platform", "Ornaquil doesn't open this address: %1")
                .arg(text));
    };

    // "www.example.org" is a web address, as a browser's address bar takes it.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        const QUrl url(QStringLiteral("http://") + text);
        if (!url.isValid() || url.host().isEmpty())
            return notOpened();
        return {OpenTarget::Kind::Open, url, QString()};
    }

    const QUrl url(text);
    // A drive letter ("C:\x") parses as a one-letter scheme; that is a file, not an address.
    if (!url.isValid() || url.scheme().size() <= 1) {
        // As given first: a file's name may start or end with a blank.
        const QString path = QFileInfo(fileOrAddress).isFile() ? fileOrAddress : text;
        return localFile(path, path);
    }
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("ftp")) {
        if (url.host().isEmpty())
            return notOpened();
        return {OpenTarget::Kind::Open, url, QString()};
    }
    if (scheme == QLatin1String("mailto"))
        return {OpenTarget::Kind::Open, url, QString()};
    if (url.isLocalFile() && url.host().isEmpty())
        return localFile(url.toLocalFile(), text);
    return notOpened();
}

} // namespace platform

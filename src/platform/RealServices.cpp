/*
 * Carries out the program's outward effects through Qt: message boxes, desktop handlers, the clock
 * and random numbers. Callers go through services(), which returns the object given to
 * setServices(), or a built-in RealServices when that is null.
 */
#include "platform/RealServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>

namespace platform {

namespace {
// Not owned: an installed object must outlive its use here, until it is replaced or reset to null.
Services* installed = nullptr;

bool looksLikeAddress(const QString& s)
{
    // "notes.txt" has an empty scheme, so it counts as a file; "mailto:x" has a six-letter one.
    const QUrl url(s, QUrl::StrictMode);
    // A drive letter ("C:\x") parses as a one-letter scheme; that is a file, not an address.
    return url.isValid() && url.scheme().size() > 1;
}
} // namespace

Services& services()
{
    static RealServices real;
    return installed ? *installed : real;
}

void setServices(Services* s)
{
    installed = s;
}

void RealServices::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ornaquil"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Blocks in a nested event loop until the box is closed.
    box.exec();
}

void RealServices::beep()
{
    QApplication::beep();
}

bool RealServices::open(const QString& fileOrAddress)
{
    if (fileOrAddress.isEmpty())
        return false;
    if (looksLikeAddress(fileOrAddress))
        return QDesktopServices::openUrl(QUrl(fileOrAddress));
    // A relative path is resolved against the current directory.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath()));
}

bool RealServices::editFile(const QString& path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    // The desktop's default application for the file; never a shell command line.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
#endif
}

QDateTime RealServices::now()
{
    return QDateTime::currentDateTime();
}

double RealServices::random()
{
    return QRandomGenerator::global()->generateDouble();
}

} // namespace platform

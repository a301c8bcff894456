#include "app/RealServices.h"

#include "platform/OpenTarget.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>

namespace platform {

void RealServices::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ornaquil"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void RealServices::beep()
{
    QApplication::beep();
}

bool RealServices::open(const QString& fileOrAddress)
{
    const OpenTarget target = openTarget(fileOrAddress);
    switch (target.kind) {
    case OpenTarget::Kind::Nothing:
        return false;
    case OpenTarget::Kind::Refused:
        messageBox(target.message);
        return false;
    case OpenTarget::Kind::Open:
        break;
    }
    return QDesktopServices::openUrl(target.url);
}

bool RealServices::editFile(const QString& path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    // The desktop's default application for the file; never a shell command line. Desktop
    // handlers refuse a file that doesn't exist, where Notepad would offer to create it, so
    // a missing set-up file is created empty first.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    createIfMissing(absolute);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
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

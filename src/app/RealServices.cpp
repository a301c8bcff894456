#include "app/RealServices.h"

#include "platform/OpenTarget.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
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

bool RealServices::ask(const QString& text, const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ornaquil"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* first = box.addButton(yes, QMessageBox::YesRole);
    QPushButton* second = box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(first);
    box.setEscapeButton(second);
    box.exec();
    return box.clickedButton() == first;
}

OpenResult RealServices::open(const QString& fileOrAddress)
{
    const OpenTarget target = openTarget(fileOrAddress);
    switch (target.kind) {
    case OpenTarget::Kind::Nothing:
        return OpenResult::Told;
    case OpenTarget::Kind::Refused:
        messageBox(target.message);
        return OpenResult::Told;
    case OpenTarget::Kind::Open:
        break;
    }
    return QDesktopServices::openUrl(target.url) ? OpenResult::Opened : OpenResult::NotAccepted;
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

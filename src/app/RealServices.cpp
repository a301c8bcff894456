// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include <memory>

namespace app {

using platform::OpenResult;
using platform::OpenTarget;
using Default = platform::Services::Default;

QMessageBox* newMessageBox(const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Ornaquil"), text,
                                QMessageBox::Ok, parent);
    // Heard with the window's title when it opens, as a dialog's description is.
    box->setAccessibleDescription(text);
    return box;
}

QMessageBox* newQuestion(const QString& text, const QString& yes, const QString& no,
                         QWidget* parent, platform::Services::Default byDefault)
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Ornaquil"), text,
                                QMessageBox::NoButton, parent);
    box->setAccessibleDescription(text);
    QPushButton* first = box->addButton(yes, QMessageBox::YesRole);
    QPushButton* second = box->addButton(no, QMessageBox::NoRole);
    // Enter takes the first answer unless the question says otherwise; Escape the second,
    // which every question makes the one that loses nothing.
    box->setDefaultButton(byDefault == platform::Services::Default::First ? first : second);
    box->setEscapeButton(second);
    return box;
}

void RealServices::messageBox(const QString& text)
{
    const std::unique_ptr<QMessageBox> box(newMessageBox(text, QApplication::activeWindow()));
    box->exec();
}

void RealServices::beep()
{
    QApplication::beep();
}

bool RealServices::ask(const QString& text, const QString& yes, const QString& no,
                       Default byDefault)
{
    const std::unique_ptr<QMessageBox> box(
        newQuestion(text, yes, no, QApplication::activeWindow(), byDefault));
    box->exec();
    return box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

OpenResult RealServices::open(const QString& fileOrAddress)
{
    const OpenTarget target = platform::openTarget(fileOrAddress);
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
    platform::createIfMissing(absolute);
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

} // namespace app

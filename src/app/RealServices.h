// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The services of the running program: message boxes, the desktop's handlers, the clock.
// main() installs them; tests install recording ones instead.

#include "platform/Services.h"

class QMessageBox;
class QWidget;

namespace app {

// The boxes messageBox() and ask() show, built over the parent and not yet shown. A question's
// default button is the answer it names, its escape button the second.
QMessageBox* newMessageBox(const QString& text, QWidget* parent);
QMessageBox*
newQuestion(const QString& text, const QString& yes, const QString& no, QWidget* parent,
            platform::Services::Default byDefault = platform::Services::Default::First);

class RealServices : public platform::Services
{
public:
    void messageBox(const QString& text) override;
    void beep() override;
    bool ask(const QString& text, const QString& yes, const QString& no,
             Default byDefault) override;
    platform::OpenResult open(const QString& fileOrAddress) override;
    bool editFile(const QString& path) override;
    QDateTime now() override;
    double random() override;
};

} // namespace app

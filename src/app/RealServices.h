#pragma once
// The services of the running program: message boxes, the desktop's handlers, the clock.
// main() installs them; tests install recording ones instead.

#include "platform/Services.h"

class QMessageBox;
class QWidget;

namespace platform {

// The boxes messageBox() and ask() show, built over the parent and not yet shown. A question's
// default button is the answer it names, its escape button the second.
QMessageBox* newMessageBox(const QString& text, QWidget* parent);
QMessageBox* newQuestion(const QString& text, const QString& yes, const QString& no,
                         QWidget* parent, Services::Default byDefault = Services::Default::First);

class RealServices : public Services
{
public:
    void messageBox(const QString& text) override;
    void beep() override;
    bool ask(const QString& text, const QString& yes, const QString& no,
             Default byDefault) override;
    OpenResult open(const QString& fileOrAddress) override;
    bool editFile(const QString& path) override;
    QDateTime now() override;
    double random() override;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Services.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cstdio>

namespace platform {

namespace {

// In force until the program installs its own: nothing waits for a person and nothing is
// opened; a message goes to the error output, where the one running the program sees it.
class UnattendedServices : public Services
{
public:
    void messageBox(const QString& text) override
    {
        std::fprintf(stderr, "Ornaquil: %s\n", qPrintable(text));
    }
    void beep() override {}
    // The second answer, which leaves everything as it is.
    bool ask(const QString& text, const QString&, const QString& no, Default) override
    {
        std::fprintf(stderr, "Ornaquil: %s (%s)\n", qPrintable(text), qPrintable(no));
        return false;
    }
    OpenResult open(const QString&) override { return OpenResult::NotAccepted; }
    bool editFile(const QString&) override { return false; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    double random() override { return QRandomGenerator::global()->generateDouble(); }
};

Services* installed = nullptr;

} // namespace

Services& services()
{
    static UnattendedServices unattended;
    return installed ? *installed : unattended;
}

void setServices(Services* s)
{
    installed = s;
}

} // namespace platform

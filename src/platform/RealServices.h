/*
 * Declares the services that act on the real desktop, clock and random generator, without state of
 * their own.
 */
#pragma once

#include "platform/Services.h"

namespace platform {

class RealServices : public Services
{
public:
    void messageBox(const QString& text) override;
    void beep() override;
    bool open(const QString& fileOrAddress) override;
    bool editFile(const QString& path) override;
    QDateTime now() override;
    double random() override;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every effect that leaves the program or waits for a person goes through Services, so that
// tests can install FakeServices and see what would have happened without anything blocking.

#include <QDateTime>
#include <QString>

namespace platform {

// What came of asking the desktop to open something.
enum class OpenResult {
    Opened,      // the desktop took the request
    Told,        // nothing to open, or refused with a message of its own: nothing more to say
    NotAccepted, // the desktop has nothing that opens it
};

class Services
{
public:
    virtual ~Services() = default;

    // A message box titled "Ornaquil" with an OK button.
    virtual void messageBox(const QString& text) = 0;
    virtual void beep() = 0;
    // Which answer of a question Enter gives. Escape always gives the second.
    enum class Default { First, Second };
    // A question titled "Ornaquil" with two answers; true for the first.
    virtual bool ask(const QString& text, const QString& yes, const QString& no,
                     Default byDefault = Default::First) = 0;
    // Opens a local file (by path) or an address ("http://…", "mailto:…") with the desktop's
    // handler.
    virtual OpenResult open(const QString& fileOrAddress) = 0;
    // Opens a text file in the system's text editor; the path is passed as one argument.
    virtual bool editFile(const QString& path) = 0;
    virtual QDateTime now() = 0;
    // A number in [0, 1).
    virtual double random() = 0;
};

// The services in force: those the program (or a test) installed.
Services& services();
// Installs other services; nullptr takes them away again. Does not take ownership.
void setServices(Services* services);

} // namespace platform

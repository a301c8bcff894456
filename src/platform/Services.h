#pragma once
// Every effect that leaves the program or waits for a person goes through Services, so that
// tests can install FakeServices and see what would have happened without anything blocking.

#include <QDateTime>
#include <QString>

namespace platform {

class Services
{
public:
    virtual ~Services() = default;

    // A message box titled "Ornaquil" with an OK button.
    virtual void messageBox(const QString& text) = 0;
    virtual void beep() = 0;
    // Opens a local file (by path) or an address ("http://…", "mailto:…") with the desktop's
    // handler. Returns false when nothing could be asked to open it.
    virtual bool open(const QString& fileOrAddress) = 0;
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

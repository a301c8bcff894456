#pragma once
// "Preview": the message being written, with its filled header template, as a web page below
// the host folder, opened in the browser.

#include <QString>

class MessageText;
class WindowRegistry;

namespace preview {

// Nothing while no message is being written. `from` is the sender's callsign.
void showPreview(WindowRegistry& windows, const MessageText& message, const QString& from);

} // namespace preview

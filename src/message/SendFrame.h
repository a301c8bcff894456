#pragma once
// The main window's send frame (Frame6): the send icon, which queues the message being written
// into the host's outgoing folder. It is enabled by every change of the message and disabled
// again once the message is queued.

#include "message/Delivery.h"
#include "message/MessageFile.h"

#include <QGroupBox>
#include <QThreadPool>

#include <memory>
#include <optional>

class ClickLabel;
class FileListBox;
class MessageText;
class PersonalSettings;
class QLabel;
class WindowRegistry;

class SendFrame : public QGroupBox
{
    Q_OBJECT
public:
    SendFrame(WindowRegistry& windows, MessageText& message, const PersonalSettings& personal,
              QWidget* parent = nullptr);
    ~SendFrame() override;

    QLabel* Label2 = nullptr;     // "Click icon to send"
    ClickLabel* Image1 = nullptr; // the send icon
    FileListBox* File2 = nullptr;

    // The message changed: there is something new to send.
    void messageChanged();
    void Image1_Click();

    // The file is built and written away from the window; the click only starts it. While it
    // goes on, the icon takes no second click.
    bool isQueueing() const { return m_sending != nullptr; }
    // Waits here for a queueing under way to end (Exit does, before it looks at the editor).
    void finishQueueing();

signals:
    // The message is in the outgoing folder; the editor is to be emptied.
    void queued();
    // A queueing that was started has ended, queued or not.
    void queueingEnded();

private:
    struct Sending;
    // The steps of queueing, in order.
    std::optional<QString> readTemplate() const;
    void startAttempt(const std::shared_ptr<Sending>& sending);
    void attemptDone(const std::shared_ptr<Sending>& sending);
    void notQueued(const QString& file, const QString& reason) const;

    WindowRegistry& m_windows;
    MessageText& m_message;
    const PersonalSettings& m_personal;
    std::shared_ptr<Sending> m_sending;
    // One queueing at a time, on a thread of its own.
    QThreadPool m_pool;
};

#pragma once
// The main window's send frame (Frame6): the send icon, which queues the message being written
// into the host's outgoing folder. It is enabled by every change of the message and disabled
// again once the message is queued.

#include "message/MessageFile.h"

#include <QGroupBox>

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

    QLabel* Label2 = nullptr;     // "Click icon to send"
    ClickLabel* Image1 = nullptr; // the send icon
    FileListBox* File2 = nullptr;

    // The message changed: there is something new to send.
    void messageChanged();
    void Image1_Click();

signals:
    // The message is in the outgoing folder; the editor is to be emptied.
    void queued();

private:
    // The steps of queueing, in order.
    std::optional<QString> readTemplate() const;
    MessageFile::Queued buildMessage(const QString& templateText) const;
    bool deliver(const MessageFile::Queued& queued, QString number);
    void notQueued(const QString& file, const QString& reason) const;

    WindowRegistry& m_windows;
    MessageText& m_message;
    const PersonalSettings& m_personal;
};

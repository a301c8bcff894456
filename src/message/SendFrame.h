// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's send frame (Frame6): the send icon, which queues the message being written
// into the host's outgoing folder. It is enabled by every change of the message and disabled
// again once the message is queued. Below it the meter tells the size of the file the icon
// would queue now and how long it keeps the channel busy.

#include "message/AirtimeSettings.h"
#include "message/Delivery.h"
#include "message/MessageFile.h"
#include "message/SendMeter.h"

#include <QDateTime>
#include <QGroupBox>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

class BodySize;
class ClickLabel;
class FileListBox;
class MessageText;
class PersonalSettings;
class QLabel;
class QTextDocument;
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
    ClickLabel* lblMeter = nullptr; // size and airtime of what the icon would queue

    // The message changed: there is something new to send.
    void messageChanged();
    void Image1_Click();
    // The meter's details, with the estimate for compressed forwarding.
    void lblMeter_Click();

    // ---- The meter ------------------------------------------------------------------------
    // The meter follows the editor's document: each change forgets only the sizes of the
    // lines it touched, and the figure is made again once the typing pauses.
    void attachMeter(QTextDocument* body);
    void detachMeter();
    bool meterAttached() const { return m_bodySize != nullptr; }
    void setAirtimeSettings(const AirtimeSettings& settings);
    const AirtimeSettings& airtimeSettings() const { return m_airtime; }
    // Makes the figure now rather than after the pause.
    void recountNow();
    // The figure shown, or nothing while no message is being written (or no header template
    // can be read).
    std::optional<SendMeter::Figures> meterFigures() const { return m_figures; }
    // The whole file as the icon would queue it now, with a seven-digit number.
    std::optional<QByteArray> fileNow() const;

    // How long the typing must pause before the figure is made again (ms).
    static constexpr int meterPauseMs = 250;

    // The message is checked, then the file built and written, away from the window; the click
    // only starts it, and holds the editor until it ends. While it goes on, the icon takes no
    // second click.
    bool isQueueing() const { return m_sending != nullptr; }
    // Waits here for a queueing under way to end, the check's question asked when it has one
    // (Exit does, before it looks at the editor).
    void finishQueueing();

signals:
    // The message is in the outgoing folder; the editor is to be emptied.
    void queued();
    // A queueing that was started has ended, queued or not.
    void queueingEnded();

private:
    struct Sending;
    // Where messages go, and what was found out about those folders before the first was
    // written there.
    struct Route
    {
        QString hostFolder;
        MessageFile::Places places;
        MessageFile::Prepared prepared;
    };
    // The steps of queueing, in order.
    std::optional<QString> readTemplate() const;
    // Takes the next slice of the body; once it is whole, starts its check.
    void takeSome(const std::shared_ptr<Sending>& sending, int budgetMs);
    // The check's answer, on the window's thread; takes its own hold like attemptDone.
    void checkDone(std::shared_ptr<Sending> sending);
    // Not queued after all: the editor is the user's again.
    void endUnqueued();
    void startAttempt(const std::shared_ptr<Sending>& sending);
    // One try, on the writer's thread.
    void attempt(const std::shared_ptr<Sending>& sending);
    // Takes its own hold: it lets go of m_sending, which may be what it is given.
    void attemptDone(std::shared_ptr<Sending> sending);
    void notQueued(const QString& file, const QString& reason) const;

    MessageFile::Header headerNow() const;
    std::optional<QString> templateForMeter();
    void bodyChanged();
    void refreshMeter();
    void showMeter(const std::optional<SendMeter::Figures>& figures, const QString& problem);

    WindowRegistry& m_windows;
    MessageText& m_message;
    const PersonalSettings& m_personal;
    std::shared_ptr<Sending> m_sending;
    std::optional<Route> m_lastRoute; // of the last message queued
    // One queueing at a time, on a thread of its own.
    QThreadPool m_pool;
    // The body of the message being queued is encoded here.
    QThreadPool m_encoders;

    AirtimeSettings m_airtime;
    QPointer<QTextDocument> m_body;
    BodySize* m_bodySize = nullptr;
    qint64 m_bodyBytes = 0;
    bool m_bodyCounted = false;
    QTimer m_pause; // the typing paused: count the lines changed
    QTimer m_watch; // the header, the template, the sender: cheap, so looked at often
    std::optional<SendMeter::Figures> m_figures;
    // The header template as last read, and what it was read from.
    QString m_templatePath;
    QDateTime m_templateTime;
    qint64 m_templateSize = -1;
    std::optional<QString> m_template;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The outbox: the messages waiting in the host's outgoing folder, followed live, with their
// size and airtime and the totals; a message can be withdrawn before the host sends it. A file
// that is no message of the host's layout is listed by name and size and never touched.

#include "forms/Form.h"
#include "message/AirtimeSettings.h"
#include "message/Outbox.h"

#include <QFileSystemWatcher>
#include <QTimer>

class MessageText;
class PersonalSettings;
class QLabel;
class QPushButton;
class QTreeWidget;

class frmOutbox : public Form
{
    Q_OBJECT
public:
    frmOutbox(WindowRegistry& windows, QWidget* owner = nullptr);

    QTreeWidget* lstOutbox = nullptr;
    QLabel* lblTotal = nullptr;  // totals, or why the folder can't be listed
    QLabel* lblStatus = nullptr; // what the last withdrawal did
    QPushButton* cmdWithdraw = nullptr;
    QPushButton* cmdClose = nullptr;

    enum Column { File, Type, To, At, Title, Size, Airtime, Queued, Columns };

    void Form_Load() override;
    // The link the airtime is reckoned for; read at every listing.
    void setAirtime(const AirtimeSettings* settings);
    // The message being written and its sender: a withdrawn message comes back into the
    // editor only while none is being written.
    void setMessage(const MessageText* message, const PersonalSettings* personal);

    QString sendFolder();
    QString withdrawnFolder() const;

    // Lists the folder again (the watcher and a slow poll do it by themselves).
    void refresh();
    const Outbox::Listing& listing() const { return m_listing; }
    // Selects the row of a file; false when it is not listed.
    bool select(const QString& fileName);

    void cmdWithdraw_Click();
    void cmdClose_Click();

signals:
    // A withdrawn message of this program's layout, to be written and queued again.
    void messageBack(const QueuedMessage::Message& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow(const QString& folder);
    void fill();
    bool mayReopen(QString* why) const;
    bool selectedWithdrawable() const;

    const AirtimeSettings* m_airtime = nullptr;
    const MessageText* m_message = nullptr;
    const PersonalSettings* m_personal = nullptr;
    Outbox::Listing m_listing;
    QString m_followed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a burst of changes in the folder is listed once
    QTimer m_poll;   // for file systems that don't report changes
};

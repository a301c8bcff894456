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
#include <QFutureWatcher>
#include <QTimer>

class MessageText;
class PersonalSettings;
class QLabel;
class QLocale;
class QPushButton;
class QTreeWidgetItem;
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

    // Lists the folder again, off the window's thread (the watcher and a slow poll do it by
    // themselves); the list follows when the reading is done.
    void refresh();
    // Waits until a listing asked for is read and shown; false when that took too long.
    bool waitForListing(int timeoutMs = 5000);
    const Outbox::Listing& listing() const { return m_listing; }
    // Selects the row of a file; false when it is not listed.
    bool select(const QString& fileName);

    // Withdraws the selected message off the window's thread; the outcome is shown when done.
    void cmdWithdraw_Click();
    // Waits until a withdrawal that was started is done and shown; false when none could be.
    bool waitForWithdrawal();
    void cmdClose_Click();

signals:
    // A withdrawn message of this program's layout, to be written and queued again.
    void messageBack(const QueuedMessage::Message& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow(const QString& folder);
    void startReading();
    void readingDone();
    struct Reading
    {
        Outbox::Listing listing;
        Outbox::Changes changes; // against the listing it was read after
        quint64 generation = 0;  // which one that was
    };
    void apply(Reading reading);
    void startFill();
    void fillSome(qint64 budgetNs);
    QTreeWidgetItem* makeItem(const Outbox::Entry& e, const AirtimeSettings& settings,
                              const QLocale& locale) const;
    void showTotals();
    void forget(const QString& fileName);
    void withdrawalDone();
    AirtimeSettings airtime() const;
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
    QTimer m_start;  // the requests of one turn of the event loop read once
    QTimer m_fill;   // a long list fills a part at a time
    QFutureWatcher<Reading> m_reader;
    quint64 m_generation = 0; // counts the changes of m_listing
    bool m_reading = false;
    bool m_again = false;   // asked for while a reading was going on
    qsizetype m_filled = 0; // entries of m_listing in the list so far
    QString m_keepSelected; // selected again once the list is filled anew
    // A withdrawal under way, and what came of it.
    struct Taken
    {
        QString name;
        Outbox::Withdrawal withdrawal;
        std::optional<QByteArray> bytes; // the withdrawn file, when it is no bigger than a message
    };
    QFutureWatcher<Taken> m_withdrawing;
    bool m_withdrawingNow = false;
    bool m_recoverPending = true; // leftovers of a withdrawal cut short, looked for once
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/frmOutbox.h"

#include "forms/MessageText.h"
#include "forms/PersonalSettings.h"
#include "forms/Settings.h"
#include "forms/WindowRegistry.h"
#include "message/SendMeter.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr int kSettleMs = 150;
constexpr int kPollMs = 2000;        // where the system reports no changes
constexpr int kSafetyPollMs = 20000; // where it does, in case one goes unreported
// Rows made in one turn of the event loop while a long list fills: few turns, since the view
// lays out all its rows again after each, and none near a frame's 16 ms. The first is shorter:
// the columns are fitted after it.
constexpr qint64 kFillSliceNs = 9'000'000;
constexpr qint64 kFirstSliceNs = 3'000'000;
// Up to this many changed entries are changed row by row; more fill the list anew.
constexpr qsizetype kFewChanges = 200;
// The columns are fitted to this many rows: enough to see, few enough to be quick.
constexpr int kFitRows = 200;
constexpr int kWithdrawable = Qt::UserRole + 1;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

frmOutbox::frmOutbox(WindowRegistry& windows, QWidget* owner) : Form(windows, owner)
{
    setObjectName(QStringLiteral("frmOutbox"));
    setWindowTitle(tr("Outbox"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));

    lstOutbox = new QTreeWidget(this);
    lstOutbox->setObjectName(QStringLiteral("lstOutbox"));
    lstOutbox->setRootIsDecorated(false);
    lstOutbox->setUniformRowHeights(true);
    lstOutbox->header()->setResizeContentsPrecision(kFitRows);
    lstOutbox->setAllColumnsShowFocus(true);
    lstOutbox->setSelectionMode(QAbstractItemView::SingleSelection);
    lstOutbox->setHeaderLabels({tr("File"), tr("Type"), tr("To"), tr("At"), tr("Title"), tr("Size"),
                                tr("Airtime"), tr("Queued")});
    lstOutbox->setToolTip(tr("The messages waiting in Zendrel's outgoing folder"));
    lstOutbox->setAccessibleName(tr("Messages waiting to be sent"));

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setWordWrap(true);
    lblTotal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStatus->hide();

    cmdWithdraw = new QPushButton(tr("&Withdraw"), this);
    cmdWithdraw->setObjectName(QStringLiteral("cmdWithdraw"));
    cmdWithdraw->setToolTip(
        tr("Take the selected message out of the outgoing folder before Zendrel sends it"));
    cmdWithdraw->setEnabled(false);
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    setCancelButton(cmdClose);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdWithdraw);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstOutbox, 1);
    layout->addWidget(lblTotal);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    setOuterSize(12600, 4800);

    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    m_poll.setInterval(kPollMs);
    m_start.setSingleShot(true);
    m_start.setInterval(0);
    connect(&m_start, &QTimer::timeout, this, &frmOutbox::startReading);
    m_fill.setSingleShot(true);
    m_fill.setInterval(0);
    connect(&m_fill, &QTimer::timeout, this, [this] { fillSome(kFillSliceNs); });
    connect(&m_reader, &QFutureWatcher<Reading>::finished, this, &frmOutbox::readingDone);
    connect(&m_withdrawing, &QFutureWatcher<Taken>::finished, this, &frmOutbox::withdrawalDone);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &frmOutbox::refresh);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    // The row the keyboard is on is the row Withdraw takes: arriving with Tab selects it as the
    // arrows do, so a list of one row needs no extra key.
    connect(lstOutbox, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* current) {
        if (current && !current->isSelected())
            current->setSelected(true);
    });
    connect(lstOutbox, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdWithdraw->setEnabled(selectedWithdrawable()); });
    connect(cmdWithdraw, &QPushButton::clicked, this, &frmOutbox::cmdWithdraw_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOutbox::cmdClose_Click);
}

void frmOutbox::Form_Load()
{
    // On a small screen at a large scale the designed size can be wider than the screen; the
    // list then gives way, so that Close stays in reach.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        resize(size().boundedTo(screen->availableGeometry().size()));
    centerOn(parentWidget());
    refresh();
    m_poll.start();
    // A new host folder has a mail folder of its own.
    connect(&windows().settings(), &Settings::hostFolderChanged, this, &frmOutbox::refresh);
}

void frmOutbox::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    refresh();
}

void frmOutbox::setAirtime(const AirtimeSettings* settings)
{
    m_airtime = settings;
    // The figures change, the files don't: filled again from what was read.
    if (!m_listing.entries.isEmpty())
        startFill();
    refresh();
}

void frmOutbox::setMessage(const MessageText* message, const PersonalSettings* personal)
{
    m_message = message;
    m_personal = personal;
}

// Worked out at each call, so a host folder chosen later is picked up by the next refresh.
QString frmOutbox::sendFolder()
{
    return platform::joinPath(windows().hostFolder(),
                              QStringList{QStringLiteral("Mail"), QStringLiteral("SEND")});
}

// Lies under the program's folder, not the host's, so a withdrawn file does not turn up in the
// list again.
QString frmOutbox::withdrawnFolder() const
{
    return platform::joinPath(windows().programFolder(), QStringLiteral("Withdrawn"));
}

// Points the watcher at the given folder and drops the one before. Qt stops watching a directory
// that is deleted, so the remembered name alone is not enough: the watcher's own list is asked
// too, and a folder that was deleted and made again is added anew.
void frmOutbox::follow(const QString& folder)
{
    // The host folder may have been set anew since the last look.
    if (folder == m_followed && m_watcher.directories().contains(folder))
        return;
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_followed = folder;
    // A folder that does not exist can't be watched. It stays out of the watcher's list, so the
    // next refresh comes through here again and adds it once it exists.
    if (QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
}

void frmOutbox::refresh()
{
    // Calls in one turn of the event loop (opening: load, show, the airtime) read once.
    if (!m_start.isActive())
        m_start.start();
}

void frmOutbox::startReading()
{
    const QString folder = sendFolder();
    follow(folder);
    // The poll is for folders whose changes the system does not report.
    m_poll.setInterval(m_watcher.directories().isEmpty() ? kPollMs : kSafetyPollMs);
    if (m_reading) {
        m_again = true; // what changed meanwhile is read once this reading is done
        return;
    }
    m_reading = true;
    auto promise = std::make_shared<QPromise<Reading>>();
    promise->start();
    m_reader.setFuture(promise->future());
    // The entries listed last go along: only what changed since is read again, and how the
    // rows change is worked out here too.
    // Once per opening, a copy left by a withdrawal that was cut short gets its own name among
    // the withdrawn messages, where the user finds it.
    const QString recover = std::exchange(m_recoverPending, false) ? withdrawnFolder() : QString();
    QThreadPool::globalInstance()->start(
        [promise, folder, recover, previous = m_listing, generation = m_generation] {
            if (!recover.isEmpty() && QFileInfo(recover).isDir())
                Outbox::recoverLeftovers(recover);
            Reading reading{Outbox::list(folder, &previous), {}, generation};
            reading.changes = Outbox::changes(previous, reading.listing);
            promise->addResult(std::move(reading));
            promise->finish();
        });
}

void frmOutbox::readingDone()
{
    if (!m_reading || !m_reader.isFinished())
        return;
    m_reading = false;
    if (m_reader.future().resultCount() > 0)
        apply(m_reader.future().takeResult());
    if (m_again) {
        m_again = false;
        startReading();
    }
}

bool frmOutbox::waitForListing(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_start.isActive() || m_reading || m_again || m_filled < m_listing.entries.size()) {
        if (deadline.hasExpired())
            return false;
        if (m_start.isActive()) {
            m_start.stop();
            startReading();
        }
        if (m_reading) {
            m_reader.waitForFinished();
            readingDone();
        }
        while (m_filled < m_listing.entries.size())
            fillSome(std::numeric_limits<qint64>::max());
    }
    return true;
}

void frmOutbox::apply(Reading reading)
{
    const bool filling = m_filled < m_listing.entries.size();
    // Reckoned against the listing shown now, or else no use.
    const bool current = reading.generation == m_generation && !filling &&
                         reading.listing.error == m_listing.error &&
                         lstOutbox->topLevelItemCount() == m_listing.entries.size();
    if (current && reading.changes.none())
        return;
    m_listing = std::move(reading.listing);
    ++m_generation;
    // A few files come and go while the window stands open: only their rows change. Anything
    // more (the first listing, another folder) is filled anew, a part in every turn of the
    // event loop.
    const Outbox::Changes& c = reading.changes;
    if (!current || c.gone.size() + c.added.size() > kFewChanges) {
        startFill();
        return;
    }
    const AirtimeSettings settings = airtime();
    const QLocale locale;
    for (auto row = c.gone.crbegin(); row != c.gone.crend(); ++row)
        delete lstOutbox->takeTopLevelItem(int(*row));
    // The rows left are in the listing's order, so each new one goes in at its own place.
    for (const qsizetype row : c.added)
        lstOutbox->insertTopLevelItem(int(row), makeItem(m_listing.entries[row], settings, locale));
    m_filled = m_listing.entries.size();
    cmdWithdraw->setEnabled(selectedWithdrawable());
    showTotals();
}

AirtimeSettings frmOutbox::airtime() const
{
    return m_airtime ? *m_airtime : AirtimeSettings{};
}

void frmOutbox::startFill()
{
    if (const QTreeWidgetItem* item = lstOutbox->currentItem(); item && item->isSelected())
        m_keepSelected = item->text(File);
    lstOutbox->clear();
    m_filled = 0;
    const AirtimeSettings settings = airtime();
    lstOutbox->headerItem()->setText(
        Airtime, tr("Airtime %1 / %2").arg(settings.slow.baud).arg(settings.fast.baud));
    showTotals();
    fillSome(kFirstSliceNs);
}

void frmOutbox::fillSome(qint64 budgetNs)
{
    const AirtimeSettings settings = airtime();
    const QLocale locale;
    QElapsedTimer timer;
    timer.start();
    const bool first = m_filled == 0;
    QList<QTreeWidgetItem*> items;
    while (m_filled < m_listing.entries.size()) {
        items.append(makeItem(m_listing.entries[m_filled++], settings, locale));
        if ((items.size() & 63) == 0 && timer.nsecsElapsed() > budgetNs)
            break;
    }
    lstOutbox->addTopLevelItems(items);
    const bool done = m_filled >= m_listing.entries.size();
    // The columns are fitted to the first rows (the header looks at no more than
    // kFitRows of them).
    if (first)
        for (int c = 0; c < Columns; ++c)
            lstOutbox->resizeColumnToContents(c);
    if (!done) {
        m_fill.start();
        return;
    }
    if (!m_keepSelected.isEmpty())
        select(m_keepSelected);
    m_keepSelected.clear();
    cmdWithdraw->setEnabled(selectedWithdrawable());
}

QTreeWidgetItem* frmOutbox::makeItem(const Outbox::Entry& e, const AirtimeSettings& settings,
                                     const QLocale& locale) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(File, e.fileName);
    item->setData(File, Qt::UserRole, e.path);
    item->setData(File, kWithdrawable, e.isFile());
    if (e.kind == platform::ForeignKind::File)
        item->setText(Size, locale.toString(e.size));
    item->setTextAlignment(Size, Qt::AlignRight | Qt::AlignVCenter);
    if (!e.isFile()) {
        // Never opened, never moved: whatever it leads to stays out of reach.
        const QString kind = Outbox::kindText(e.kind);
        if (!kind.isEmpty())
            item->setText(Title, u'(' + kind + u')');
        item->setToolTip(File,
                         kind.isEmpty()
                             ? tr("The name is not valid text: listed, never changed")
                             : tr("A %1, not a file: listed, never opened or withdrawn").arg(kind));
    } else if (e.head) {
        // The bytes of the file are the bytes on the air.
        const auto f = SendMeter::figures(e.size, settings);
        item->setText(Type, e.head->header.type);
        item->setText(To, e.head->header.to);
        item->setText(At, e.head->header.at);
        item->setText(Title, e.head->header.title);
        item->setText(Airtime, SendMeter::clock(f.slow.seconds) + QStringLiteral(" / ") +
                                   SendMeter::clock(f.fast.seconds));
        item->setToolTip(Airtime,
                         tr("At %1 and %2 baud").arg(settings.slow.baud).arg(settings.fast.baud));
        item->setText(Queued, locale.toString(e.queued, QLocale::ShortFormat));
        if (f.overLimit()) {
            item->setToolTip(
                Size, tr("Over the limit of %1 bytes").arg(locale.toString(settings.maxSize)));
            QFont bold = lstOutbox->font();
            bold.setBold(true);
            item->setFont(Size, bold);
            const QColor base = lstOutbox->palette().color(QPalette::Base);
            item->setForeground(Size, base.lightness() >= 128 ? QColor(160, 0, 0)
                                                              : QColor(255, 150, 150));
        }
    } else {
        item->setToolTip(File, tr("Not a message in the host's layout: listed, "
                                  "never changed"));
    }
    return item;
}

void frmOutbox::showTotals()
{
    if (!m_listing.error.isEmpty()) {
        lblTotal->setText(tr("%1 The outbox is empty.").arg(m_listing.error));
        return;
    }
    const AirtimeSettings settings = airtime();
    const QLocale locale;
    qint64 messages = 0, others = 0, bytes = 0;
    double slow = 0, fast = 0;
    for (const Outbox::Entry& e : m_listing.entries) {
        if (!e.isFile() || !e.head) {
            ++others;
            continue;
        }
        const auto f = SendMeter::figures(e.size, settings);
        ++messages;
        bytes += e.size;
        slow += f.slow.seconds;
        fast += f.fast.seconds;
    }
    QString total =
        tr("%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud", nullptr, messages)
            .arg(locale.toString(bytes), SendMeter::clock(slow))
            .arg(settings.slow.baud)
            .arg(SendMeter::clock(fast))
            .arg(settings.fast.baud);
    if (others > 0)
        total += tr("; %n other file(s) not counted", nullptr, others);
    lblTotal->setText(total + QStringLiteral("  —  ") + native(sendFolder()));
}

void frmOutbox::forget(const QString& fileName)
{
    // Gone from the folder by our own hand: its row goes at once, the next reading confirms.
    if (m_filled < m_listing.entries.size())
        return;
    for (qsizetype i = 0; i < m_listing.entries.size(); ++i) {
        if (m_listing.entries[i].fileName != fileName)
            continue;
        m_listing.entries.removeAt(i);
        ++m_generation;
        if (i < lstOutbox->topLevelItemCount() &&
            lstOutbox->topLevelItem(int(i))->text(File) == fileName)
            delete lstOutbox->takeTopLevelItem(int(i));
        m_filled = m_listing.entries.size();
        showTotals();
        cmdWithdraw->setEnabled(selectedWithdrawable());
        return;
    }
}

bool frmOutbox::select(const QString& fileName)
{
    for (int i = 0; i < lstOutbox->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstOutbox->topLevelItem(i);
        if (item->text(File) == fileName) {
            lstOutbox->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

bool frmOutbox::selectedWithdrawable() const
{
    if (m_withdrawingNow)
        return false;
    const QList<QTreeWidgetItem*> selected = lstOutbox->selectedItems();
    return !selected.isEmpty() && selected.first()->data(File, kWithdrawable).toBool();
}

bool frmOutbox::mayReopen(QString* why) const
{
    const frmWritemessage* header = windows().loaded<frmWritemessage>();
    if ((m_message && m_message->isBeingWritten()) || (header && header->isVisible())) {
        *why = tr("A message is being written, so it was not opened; the file "
                  "keeps it.");
        return false;
    }
    return true;
}

void frmOutbox::cmdWithdraw_Click()
{
    const QTreeWidgetItem* item = lstOutbox->currentItem();
    if (!item || !item->isSelected() || !item->data(File, kWithdrawable).toBool())
        return;
    if (m_withdrawingNow)
        return;
    const QString name = item->text(File);
    const QString path = item->data(File, Qt::UserRole).toString();
    m_withdrawingNow = true;
    cmdWithdraw->setEnabled(false);
    auto promise = std::make_shared<QPromise<Taken>>();
    promise->start();
    m_withdrawing.setFuture(promise->future());
    // Off the window's thread: across file systems a message is copied, and the copy may wait
    // on a slow disk.
    QThreadPool::globalInstance()->start([promise, name, path, folder = withdrawnFolder()] {
        Taken taken{name, Outbox::withdraw(path, folder), std::nullopt};
        if (taken.withdrawal.result == Outbox::Result::Withdrawn) {
            const platform::FileRead read =
                platform::readWhole(taken.withdrawal.movedTo, Outbox::kLargestMessage + 1);
            if (!read.error && read.bytes.size() <= Outbox::kLargestMessage)
                taken.bytes = read.bytes;
        }
        promise->addResult(std::move(taken));
        promise->finish();
    });
}

bool frmOutbox::waitForWithdrawal()
{
    if (m_withdrawingNow) {
        m_withdrawing.waitForFinished();
        withdrawalDone();
    }
    return !m_withdrawingNow;
}

void frmOutbox::withdrawalDone()
{
    if (!m_withdrawingNow || !m_withdrawing.isFinished())
        return;
    m_withdrawingNow = false;
    cmdWithdraw->setEnabled(selectedWithdrawable());
    if (m_withdrawing.future().resultCount() == 0)
        return;
    const Taken taken = m_withdrawing.result();
    const QString& name = taken.name;
    const Outbox::Withdrawal& w = taken.withdrawal;
    if (w.result != Outbox::Result::Failed)
        forget(name);
    refresh();
    switch (w.result) {
    case Outbox::Result::Gone:
        platform::services().messageBox(
            tr("%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. "
               "Nothing was withdrawn.")
                .arg(name));
        return;
    case Outbox::Result::Failed:
        platform::services().messageBox(
            tr("%1 could not be withdrawn (%2). It is still waiting to be sent.")
                .arg(name, w.error));
        return;
    case Outbox::Result::Withdrawn:
        break;
    }

    QString status = tr("%1 is withdrawn: %2.").arg(name, native(w.movedTo));
    QString why;
    if (mayReopen(&why)) {
        std::optional<QueuedMessage::Message> message;
        if (taken.bytes) {
            const platform::FileRead templ =
                platform::readWhole(windows().programFile(QStringLiteral("header.txt")));
            const QString templateText =
                templ.error ? QString() : platform::ansi::decode(templ.bytes);
            message = QueuedMessage::read(*taken.bytes, templateText,
                                          m_personal ? m_personal->callsign() : QString());
        }
        if (message) {
            status += u' ' + tr("Its header and body are back in the editor, ready to be "
                                "changed and queued again.");
            emit messageBack(*message);
        } else {
            status += u' ' + tr("It is not a message in this program's layout, so it was "
                                "not opened.");
        }
    } else {
        status += u' ' + why;
    }
    lblStatus->setText(status);
    lblStatus->show();
}

void frmOutbox::cmdClose_Click()
{
    unload();
}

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

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSettleMs = 150;
constexpr int kPollMs = 2000;
constexpr int kWithdrawable = Qt::UserRole + 1;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool sameFiles(const Outbox::Listing& a, const Outbox::Listing& b)
{
    if (a.error != b.error || a.entries.size() != b.entries.size())
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i) {
        const Outbox::Entry& x = a.entries[i];
        const Outbox::Entry& y = b.entries[i];
        if (x.fileName != y.fileName || x.size != y.size || x.queued != y.queued)
            return false;
    }
    return true;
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
    m_listing = {};
    refresh();
}

void frmOutbox::setMessage(const MessageText* message, const PersonalSettings* personal)
{
    m_message = message;
    m_personal = personal;
}

QString frmOutbox::sendFolder()
{
    return platform::joinPath(windows().hostFolder(),
                              QStringList{QStringLiteral("Mail"), QStringLiteral("SEND")});
}

QString frmOutbox::withdrawnFolder() const
{
    return platform::joinPath(windows().programFolder(), QStringLiteral("Withdrawn"));
}

void frmOutbox::follow(const QString& folder)
{
    // The host folder may have been set anew since the last look.
    if (folder == m_followed && m_watcher.directories().contains(folder))
        return;
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_followed = folder;
    if (QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
}

void frmOutbox::refresh()
{
    const QString folder = sendFolder();
    follow(folder);
    Outbox::Listing listing = Outbox::list(folder, &m_listing);
    if (sameFiles(listing, m_listing) && lstOutbox->topLevelItemCount() == listing.entries.size())
        return;
    m_listing = std::move(listing);
    fill();
}

void frmOutbox::fill()
{
    const AirtimeSettings settings = m_airtime ? *m_airtime : AirtimeSettings{};
    const QLocale locale;
    QString selected;
    if (const QTreeWidgetItem* item = lstOutbox->currentItem(); item && item->isSelected())
        selected = item->text(File);
    lstOutbox->clear();

    qint64 messages = 0, others = 0, bytes = 0;
    double slow = 0, fast = 0;
    QList<QTreeWidgetItem*> items;
    for (const Outbox::Entry& e : m_listing.entries) {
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
            item->setToolTip(
                File, kind.isEmpty()
                          ? tr("The name is not valid text: listed, never changed")
                          : tr("A %1, not a file: listed, never opened or withdrawn").arg(kind));
            ++others;
        } else if (e.head) {
            // The bytes of the file are the bytes on the air.
            const auto f = SendMeter::figures(e.size, settings);
            item->setText(Type, e.head->header.type);
            item->setText(To, e.head->header.to);
            item->setText(At, e.head->header.at);
            item->setText(Title, e.head->header.title);
            item->setText(Airtime, SendMeter::clock(f.slow.seconds) + QStringLiteral(" / ") +
                                       SendMeter::clock(f.fast.seconds));
            item->setToolTip(
                Airtime, tr("At %1 and %2 baud").arg(settings.slow.baud).arg(settings.fast.baud));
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
            ++messages;
            bytes += e.size;
            slow += f.slow.seconds;
            fast += f.fast.seconds;
        } else {
            item->setToolTip(File, tr("Not a message in the host's layout: listed, "
                                      "never changed"));
            ++others;
        }
        items.append(item);
    }
    lstOutbox->addTopLevelItems(items);
    lstOutbox->headerItem()->setText(
        Airtime, tr("Airtime %1 / %2").arg(settings.slow.baud).arg(settings.fast.baud));
    for (int c = 0; c < Columns; ++c)
        lstOutbox->resizeColumnToContents(c);
    if (!selected.isEmpty())
        select(selected);
    cmdWithdraw->setEnabled(selectedWithdrawable());

    if (!m_listing.error.isEmpty()) {
        lblTotal->setText(tr("%1 The outbox is empty.").arg(m_listing.error));
        return;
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
    const QString name = item->text(File);
    const QString path = item->data(File, Qt::UserRole).toString();
    const Outbox::Withdrawal w = Outbox::withdraw(path, withdrawnFolder());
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
        const platform::FileRead read = platform::readWhole(w.movedTo, Outbox::kLargestMessage + 1);
        std::optional<QueuedMessage::Message> message;
        if (!read.error && read.bytes.size() <= Outbox::kLargestMessage) {
            const platform::FileRead templ =
                platform::readWhole(windows().programFile(QStringLiteral("header.txt")));
            const QString templateText =
                templ.error ? QString() : platform::ansi::decode(templ.bytes);
            message = QueuedMessage::read(read.bytes, templateText,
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

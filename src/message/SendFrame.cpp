// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/SendFrame.h"

#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/FileListBox.h"
#include "controls/FitCaption.h"
#include "forms/Form.h"
#include "forms/MessageText.h"
#include "forms/PersonalSettings.h"
#include "forms/WindowRegistry.h"
#include "message/BodySize.h"
#include "message/ReferenceCheck.h"
#include "message/SenderCheck.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/ChunkedBytes.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace {

// How many numbers are drawn before giving up when every name drawn is taken.
constexpr int kNumberAttempts = 100;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString drawNumber()
{
    return MessageFile::numberText(MessageFile::numberFromRandom(platform::services().random()));
}

// How long one slice of taking the body out of the editor may keep the window (ms).
constexpr int kSliceMs = 8;

// How often the meter looks at what can change without the editor: the header, the header
// template, the sender. Each look costs a file's status and a few small strings.
constexpr int kWatchMs = 500;

// A red that keeps its contrast on the frame's background, light or dark.
QColor warningColor(const QColor& background)
{
    return background.lightness() >= 128 ? QColor(160, 0, 0) : QColor(255, 150, 150);
}

} // namespace

SendFrame::SendFrame(WindowRegistry& windows, MessageText& message,
                     const PersonalSettings& personal, QWidget* parent)
    : QGroupBox(QString(), parent), m_windows(windows), m_message(message), m_personal(personal)
{
    m_pool.setMaxThreadCount(1);
    // The writer waits for the body's first pieces; the rest are encoded meanwhile, by as many
    // threads as it takes to keep ahead of the disk.
    m_encoders.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
    setObjectName(QStringLiteral("Frame6"));
    setAccessibleName(tr("Send")); // no caption on screen
    setProperty("elasticControl", true);
    Form::place(this, 8280, 240, 1215, 2535);

    Label2 = new QLabel(tr("Click icon to send"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setProperty("elasticControl", true);
    Form::place(Label2, 120, 240, 975, 495);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Image1 = new ClickLabel(QString(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setProperty("elasticControl", true);
    Form::place(Image1, 368, 840, 480, 480);
    Image1->setPicture(QIcon(QStringLiteral(":/icons/send.png")));
    Image1->setAccessibleName(tr("Send message"));
    Image1->setEnabled(false);
    File2 = new FileListBox(this);
    File2->setObjectName(QStringLiteral("File2"));
    File2->setProperty("elasticControl", true);
    Form::place(File2, 120, 1560, 975, 735);
    File2->hide();
    // Below the icon, where the frame has room; it scales with the frame like every control.
    lblMeter = new ClickLabel(QString(), this);
    lblMeter->setObjectName(QStringLiteral("lblMeter"));
    lblMeter->setProperty("elasticControl", true);
    Form::place(lblMeter, 30, 1380, 1155, 1095);
    lblMeter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMeter->setFont(classiclook::designFont(7.5));
    lblMeter->setCursor(Qt::PointingHandCursor);
    // The figures change as one types; the name says what they are, the tooltip (heard as
    // the description) spells them out.
    lblMeter->setAccessibleName(tr("Size and airtime"));
    lblMeter->hide();

    m_pause.setSingleShot(true);
    m_pause.setInterval(meterPauseMs);
    m_watch.setInterval(kWatchMs);
    connect(&m_pause, &QTimer::timeout, this, &SendFrame::refreshMeter);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // While the typing goes on, the pause brings the figure.
        if (!m_pause.isActive())
            refreshMeter();
    });

    connect(Image1, &ClickLabel::clicked, this, &SendFrame::Image1_Click);
    connect(lblMeter, &ClickLabel::clicked, this, &SendFrame::lblMeter_Click);
}

SendFrame::~SendFrame()
{
    // The worker posts its answer to this object; it must be done before the object goes.
    m_pool.waitForDone();
    m_encoders.waitForDone();
}

// A queueing in flight: what the window gave it, and what the writer made of it.
struct SendFrame::Sending
{
    MessageFile::Header header;
    QString from;
    QString filledTemplate;
    QString hostFolder;
    QString workFile;
    // The body, encoded while the file is written; kept for the next try.
    std::unique_ptr<platform::ChunkedBytes> body;
    QString number;
    int attempt = 0;
    // Made by the first try, kept for the next; the places come from the last message queued
    // when it went to the same ones.
    std::optional<MessageFile::Queued> frame; // the file but its body
    std::optional<Route> route;
    MessageFile::Delivery delivery;
    // The body is taken out of the editor, then checked, then the tries follow.
    enum Stage { Taking, Checking, Writing };
    Stage stage = Taking;
    MessageText::RawTextReader reader;
    QString text; // as taken so far
    // What the check before queueing found.
    referencecheck::Findings findings;
    // The worker's answer (the check's or a try's) is there for the window to take.
    std::atomic_bool done{false};
};

void SendFrame::messageChanged()
{
    Image1->setEnabled(true);
}

void SendFrame::Image1_Click()
{
    // A disabled icon takes no clicks: nothing has changed since the last message was queued.
    // Nor does it while the message it sent is still being checked or written.
    if (!Image1->isEnabled() || isQueueing())
        return;
    // A message nobody can answer is said before anything else.
    if (!sendercheck::readyToQueue(m_windows, m_personal.callsign()))
        return;
    auto sending = std::make_shared<Sending>();
    m_sending = sending;
    // What is checked is what is queued: from here on nothing typed reaches the text, and what
    // commands insert meanwhile lands after the queueing.
    m_message.holdForQueueing();
    // The body is taken out of the editor once, a slice at a time between the window's other
    // work: megabytes, and the check and the file both read it.
    sending->reader = m_message.rawTextReader();
    takeSome(sending, kSliceMs);
}

void SendFrame::takeSome(const std::shared_ptr<Sending>& sending, int budgetMs)
{
    if (sending != m_sending || sending->stage != Sending::Taking)
        return;
    switch (sending->reader(sending->text, budgetMs)) {
    case MessageText::Slice::More:
        QTimer::singleShot(0, this, [this, sending] { takeSome(sending, kSliceMs); });
        return;
    case MessageText::Slice::Changed:
        // Nothing held it after all: what was taken is not the message any more.
        endUnqueued();
        return;
    case MessageText::Slice::Whole:
        break;
    }
    sending->reader = nullptr;
    sending->stage = Sending::Checking;
    const QString body = std::exchange(sending->text, QString());
    // The body's encoding starts at once, on threads of its own, and is dropped again if the
    // message is not queued after all.
    sending->body = MessageFile::encodeEditorBody(body, m_encoders, m_encoders.maxThreadCount());
    // Pictures and sounds that won't arrive, and faults of the HTML, are looked for away from
    // the window; the click goes on when they are known (checkDone).
    const QString hostFolder = m_windows.hostFolder();
    m_pool.start([this, sending, body, hostFolder] {
        sending->findings = referencecheck::find(body, hostFolder);
        sending->done = true;
        QMetaObject::invokeMethod(
            this, [this, sending] { checkDone(sending); }, Qt::QueuedConnection);
    });
}

void SendFrame::checkDone(std::shared_ptr<Sending> sending)
{
    // Answers already dealt with (finishQueueing took it first) are dropped.
    if (sending != m_sending || sending->stage != Sending::Checking ||
        !sending->done.exchange(false))
        return;
    sending->stage = Sending::Writing;
    // Asked here, after the check, exactly as before it ran away from the window.
    if (!referencecheck::askToQueue(m_windows, sending->findings)) {
        endUnqueued();
        m_message.focus();
        return;
    }
    const QString number = drawNumber();
    const std::optional<QString> templateText = readTemplate();
    if (!templateText) {
        endUnqueued();
        return;
    }
    // Referring to the dialog loads it with its designed values when it was closed meanwhile.
    sending->header = m_windows.window<frmWritemessage>().header();
    sending->from = m_personal.callsign();
    sending->filledTemplate =
        MessageFile::fillTemplate(*templateText, sending->header, sending->from);
    sending->hostFolder = m_windows.hostFolder();
    sending->workFile = m_windows.programFile(QStringLiteral("Message.txt"));
    sending->number = number;
    if (m_lastRoute && m_lastRoute->hostFolder == sending->hostFolder &&
        m_lastRoute->places.workFile == sending->workFile)
        sending->route = m_lastRoute;
    // Last: the writer's thread gets going sooner once this one is idle.
    startAttempt(sending);
}

void SendFrame::endUnqueued()
{
    m_sending.reset();
    m_message.endQueueing();
    emit queueingEnded();
}

void SendFrame::startAttempt(const std::shared_ptr<Sending>& sending)
{
    sending->done = false;
    m_pool.start([this, sending] {
        if (!sending->frame)
            sending->frame =
                MessageFile::queuedFrame(sending->header, sending->from, sending->filledTemplate);
        if (!sending->route) {
            const QString mail = platform::joinPath(sending->hostFolder, QStringLiteral("Mail"));
            const MessageFile::Places places{sending->workFile, mail,
                                             platform::joinPath(mail, QStringLiteral("SEND"))};
            sending->route = Route{sending->hostFolder, places, MessageFile::prepare(places)};
        }
        attempt(sending);
    });
}

void SendFrame::attempt(const std::shared_ptr<Sending>& sending)
{
    // The body's chunks are written as they are encoded.
    const MessageFile::Content content =
        MessageFile::queuedContent(*sending->frame, *sending->body);
    const MessageFile::Delivery delivery = MessageFile::deliver(
        content, sending->number, sending->route->places, sending->route->prepared);
    // Megabytes are given back here rather than by the window; a taken name keeps them for
    // the next try.
    std::unique_ptr<platform::ChunkedBytes> spent;
    if (delivery.outcome != MessageFile::Delivery::NameTaken)
        spent = std::move(sending->body);
    sending->delivery = delivery;
    sending->done = true;
    QMetaObject::invokeMethod(
        this, [this, sending] { attemptDone(sending); }, Qt::QueuedConnection);
    // The window hears of the message once it is whole in the outgoing folder; its name there
    // is made sure on this thread afterwards, and Exit waits for that too.
    MessageFile::settle(delivery);
}

void SendFrame::finishQueueing()
{
    // The check's answer is taken here as the event loop would have: its question, when it has
    // one, is asked, and a message the user lets go is queued and waited for as well.
    while (m_sending) {
        const std::shared_ptr<Sending> sending = m_sending;
        if (sending->stage == Sending::Taking) {
            takeSome(sending, std::numeric_limits<int>::max());
            continue;
        }
        m_pool.waitForDone();
        if (sending->stage == Sending::Checking)
            checkDone(sending);
        else
            attemptDone(sending);
    }
}

void SendFrame::attemptDone(std::shared_ptr<Sending> sending)
{
    // Answers of a try already dealt with (finishQueueing took it first) are dropped.
    if (sending != m_sending || !sending->done.exchange(false))
        return;
    const MessageFile::Delivery delivery = sending->delivery;
    if (delivery.outcome == MessageFile::Delivery::NameTaken) {
        // The rename never replaces a message still waiting: a taken name draws another number.
        if (++sending->attempt < kNumberAttempts) {
            sending->number = drawNumber();
            startAttempt(sending);
            return;
        }
    }
    m_sending.reset();
    // The next message to the same places finds them known; after any trouble they are looked
    // at again.
    if (delivery.outcome == MessageFile::Delivery::Queued)
        m_lastRoute = sending->route;
    else
        m_lastRoute.reset();
    switch (delivery.outcome) {
    case MessageFile::Delivery::Queued:
        emit queued();
        m_windows.unload<frmWritemessage>();
        Image1->setEnabled(false);
        break;
    case MessageFile::Delivery::HostFolderWrong:
        // Let the user set the host folder and send again.
        m_windows.askForHostFolder();
        break;
    case MessageFile::Delivery::NameTaken:
        notQueued(sending->route->places.sendFolder, tr("every message number drawn is taken"));
        break;
    case MessageFile::Delivery::NotWritten:
        notQueued(delivery.file, delivery.reason);
        break;
    }
    m_message.endQueueing();
    emit queueingEnded();
}

// ---- The meter --------------------------------------------------------------------------------

void SendFrame::attachMeter(QTextDocument* body)
{
    detachMeter();
    if (!body)
        return;
    m_body = body;
    m_bodySize = new BodySize(body, this);
    m_bodyCounted = false;
    connect(body, &QTextDocument::contentsChange, this, &SendFrame::bodyChanged);
    m_watch.start();
    m_pause.start();
}

void SendFrame::detachMeter()
{
    if (m_body)
        disconnect(m_body, &QTextDocument::contentsChange, this, &SendFrame::bodyChanged);
    delete m_bodySize;
    m_bodySize = nullptr;
    m_body = nullptr;
    m_pause.stop();
    m_watch.stop();
    showMeter(std::nullopt, QString());
}

void SendFrame::setAirtimeSettings(const AirtimeSettings& settings)
{
    m_airtime = settings;
    if (m_figures)
        refreshMeter();
}

// On every key: the line sizes are forgotten by BodySize; here only the pause starts again.
void SendFrame::bodyChanged()
{
    m_bodyCounted = false;
    m_pause.start();
}

void SendFrame::recountNow()
{
    m_pause.stop();
    refreshMeter();
}

MessageFile::Header SendFrame::headerNow() const
{
    // Looked at, never loaded: loading the dialog reads the address book. A closed dialog
    // gives what queueing would load it with: its designed values.
    if (const frmWritemessage* dialog = m_windows.loaded<frmWritemessage>())
        return dialog->header();
    return MessageFile::Header{QStringLiteral("P"), QString(), QString(), QString()};
}

// The header template, read again only when the file changed since.
std::optional<QString> SendFrame::templateForMeter()
{
    const QString path = m_windows.programFile(QStringLiteral("header.txt"));
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_templateSize = -1;
        m_template.reset();
        return std::nullopt;
    }
    if (path == m_templatePath && info.size() == m_templateSize &&
        info.lastModified() == m_templateTime && m_template)
        return m_template;
    const platform::FileRead read = platform::readWhole(path);
    m_templatePath = path;
    m_templateSize = info.size();
    m_templateTime = info.lastModified();
    if (read.error)
        m_template.reset();
    else
        m_template = platform::ansi::decode(read.bytes);
    return m_template;
}

void SendFrame::refreshMeter()
{
    if (!m_bodySize)
        return;
    if (!m_message.isBeingWritten()) {
        showMeter(std::nullopt, QString());
        return;
    }
    if (!m_bodyCounted) {
        m_bodyBytes = m_bodySize->bytes();
        m_bodyCounted = true;
    }
    const std::optional<QString> templateText = templateForMeter();
    if (!templateText) {
        showMeter(std::nullopt, tr("no header.txt"));
        return;
    }
    const MessageFile::Header header = headerNow();
    const QString from = m_personal.callsign();
    // The same builder as queueing, the body left out: its size is the running count.
    const MessageFile::Queued around = MessageFile::queuedFile(
        header, from, MessageFile::fillTemplate(*templateText, header, from), QString());
    showMeter(SendMeter::figures(SendMeter::bytesAroundBody(around) + m_bodyBytes, m_airtime),
              QString());
}

void SendFrame::showMeter(const std::optional<SendMeter::Figures>& figures, const QString& problem)
{
    m_figures = figures;
    if (!figures && problem.isEmpty()) {
        lblMeter->hide();
        return;
    }
    const bool warn = !figures || figures->overLimit();
    QPalette palette = this->palette();
    if (warn)
        palette.setColor(QPalette::WindowText, warningColor(palette.color(QPalette::Window)));
    lblMeter->setPalette(palette);
    QFont font = lblMeter->font();
    font.setBold(warn);
    lblMeter->setFont(font);
    if (figures) {
        lblMeter->setText(SendMeter::meterText(*figures));
        lblMeter->setToolTip(SendMeter::details(*figures, std::nullopt));
    } else {
        fitcaption::setFitted(lblMeter, problem);
        lblMeter->setToolTip(tr("Without a header.txt in the program folder the "
                                "message can't be queued."));
    }
    lblMeter->show();
}

std::optional<QByteArray> SendFrame::fileNow() const
{
    const platform::FileRead read =
        platform::readWhole(m_windows.programFile(QStringLiteral("header.txt")));
    if (read.error)
        return std::nullopt;
    const QString templateText = platform::ansi::decode(read.bytes);
    const MessageFile::Header header = headerNow();
    const QString from = m_personal.callsign();
    const MessageFile::Queued queued = MessageFile::queuedFile(
        header, from, MessageFile::fillTemplate(templateText, header, from), m_message.text());
    const QByteArray number(SendMeter::kNumberDigits, '9');
    QByteArray file;
    for (const QByteArrayView part : queued.parts(number))
        file.append(part);
    return file;
}

void SendFrame::lblMeter_Click()
{
    recountNow();
    if (!m_figures)
        return;
    // Compressing reads the whole message, so it is done only when asked for.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QByteArray> file = fileNow();
    const std::optional<qint64> compressed =
        file ? std::optional<qint64>(Airtime::compressedSize(*file)) : std::nullopt;
    QApplication::restoreOverrideCursor();
    platform::services().messageBox(SendMeter::details(*m_figures, compressed));
}

// The header template of the program folder; without one nothing is queued.
std::optional<QString> SendFrame::readTemplate() const
{
    const platform::FileRead read =
        platform::readWhole(m_windows.programFile(QStringLiteral("header.txt")));
    if (read.error && read.error->notFound()) {
        platform::services().messageBox(tr("Be sure to have a file called header.txt in"
                                           "the Ornaquil folder....."));
        return std::nullopt;
    }
    if (read.error) {
        platform::services().messageBox(
            tr("The message has not been queued: %1 can't be read (%2).")
                .arg(native(read.error->file), read.error->reason));
        return std::nullopt;
    }
    return platform::ansi::decode(read.bytes);
}

void SendFrame::notQueued(const QString& file, const QString& reason) const
{
    platform::services().messageBox(
        tr("The message has not been queued: %1 can't be written (%2).").arg(native(file), reason));
}

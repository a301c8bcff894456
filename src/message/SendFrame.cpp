#include "message/SendFrame.h"

#include "controls/ClickLabel.h"
#include "controls/FileListBox.h"
#include "forms/Form.h"
#include "forms/MessageText.h"
#include "forms/PersonalSettings.h"
#include "forms/WindowRegistry.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <atomic>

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

} // namespace

SendFrame::SendFrame(WindowRegistry& windows, MessageText& message,
                     const PersonalSettings& personal, QWidget* parent)
    : QGroupBox(QString(), parent), m_windows(windows), m_message(message), m_personal(personal)
{
    m_pool.setMaxThreadCount(1);
    setObjectName(QStringLiteral("Frame6"));
    setProperty("elasticControl", true);
    Form::place(this, 8280, 240, 1215, 2535);

    Label2 = new QLabel(QStringLiteral("Click icon to send"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setProperty("elasticControl", true);
    Form::place(Label2, 120, 240, 975, 495);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Image1 = new ClickLabel(QString(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setProperty("elasticControl", true);
    Form::place(Image1, 368, 840, 480, 480);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/send.png")));
    Image1->setEnabled(false);
    File2 = new FileListBox(this);
    File2->setObjectName(QStringLiteral("File2"));
    File2->setProperty("elasticControl", true);
    Form::place(File2, 120, 1560, 975, 735);
    File2->hide();

    connect(Image1, &ClickLabel::clicked, this, &SendFrame::Image1_Click);
}

SendFrame::~SendFrame()
{
    // The worker posts its answer to this object; it must be done before the object goes.
    m_pool.waitForDone();
}

// A queueing in flight: what the window gave it, and what the worker made of it.
struct SendFrame::Sending
{
    MessageFile::Header header;
    QString from;
    QString filledTemplate;
    QString rawBody; // the editor's text as it keeps it; dropped once encoded
    MessageFile::Places places;
    QString number;
    int attempt = 0;
    std::optional<MessageFile::Queued> file; // built by the first try, kept for the next
    MessageFile::Delivery delivery;
    std::atomic_bool done{false};
};

void SendFrame::messageChanged()
{
    Image1->setEnabled(true);
}

void SendFrame::Image1_Click()
{
    // A disabled icon takes no clicks: nothing has changed since the last message was queued.
    // Nor does it while the message it sent is still being written.
    if (!Image1->isEnabled() || isQueueing())
        return;
    const QString number = drawNumber();
    const std::optional<QString> templateText = readTemplate();
    if (!templateText)
        return;

    auto sending = std::make_shared<Sending>();
    // Referring to the dialog loads it with its designed values when it was closed meanwhile.
    sending->header = m_windows.window<frmWritemessage>().header();
    sending->from = m_personal.callsign();
    sending->filledTemplate =
        MessageFile::fillTemplate(*templateText, sending->header, sending->from);
    // One copy of the body, converted in one pass by the worker.
    sending->rawBody = m_message.rawText();
    sending->number = number;
    const QString mail = platform::joinPath(m_windows.hostFolder(), QStringLiteral("Mail"));
    sending->places = MessageFile::Places{m_windows.programFile(QStringLiteral("Message.txt")),
                                          mail, platform::joinPath(mail, QStringLiteral("SEND"))};
    m_sending = sending;
    // Nothing typed while the file is written can be lost with the text that is queued.
    m_message.holdForQueueing();
    startAttempt(sending);
}

void SendFrame::startAttempt(const std::shared_ptr<Sending>& sending)
{
    sending->done = false;
    m_pool.start([this, sending] {
        if (!sending->file) {
            sending->file = MessageFile::queuedFileFromEditor(
                sending->header, sending->from, sending->filledTemplate, sending->rawBody);
            sending->rawBody = QString();
        }
        sending->delivery = MessageFile::deliver(*sending->file, sending->number, sending->places);
        // Megabytes are given back here rather than by the window.
        if (sending->delivery.outcome != MessageFile::Delivery::NameTaken)
            sending->file.reset();
        sending->done = true;
        QMetaObject::invokeMethod(
            this, [this, sending] { attemptDone(sending); }, Qt::QueuedConnection);
    });
}

void SendFrame::finishQueueing()
{
    while (m_sending) {
        m_pool.waitForDone();
        attemptDone(m_sending);
    }
}

void SendFrame::attemptDone(const std::shared_ptr<Sending>& sending)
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
        notQueued(sending->places.sendFolder,
                  QStringLiteral("every message number drawn is taken"));
        break;
    case MessageFile::Delivery::NotWritten:
        notQueued(delivery.file, delivery.reason);
        break;
    }
    m_message.endQueueing();
    emit queueingEnded();
}

// The header template of the program folder; without one nothing is queued.
std::optional<QString> SendFrame::readTemplate() const
{
    const platform::FileRead read =
        platform::readWhole(m_windows.programFile(QStringLiteral("header.txt")));
    if (read.error && read.error->notFound()) {
        platform::services().messageBox(
            QStringLiteral("Be sure to have a file called header.txt in") +
            QStringLiteral("the Ornaquil folder....."));
        return std::nullopt;
    }
    if (read.error) {
        platform::services().messageBox(
            QStringLiteral("The message has not been queued: ") + native(read.error->file) +
            QStringLiteral(" can't be read (") + read.error->reason + QStringLiteral(")."));
        return std::nullopt;
    }
    return platform::ansi::decode(read.bytes);
}

void SendFrame::notQueued(const QString& file, const QString& reason) const
{
    platform::services().messageBox(QStringLiteral("The message has not been queued: ") +
                                    native(file) + QStringLiteral(" can't be written (") + reason +
                                    QStringLiteral(")."));
}

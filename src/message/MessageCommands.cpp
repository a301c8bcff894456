#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "controls/ClickLabel.h"
#include "editor/EditorBox.h"
#include "message/MessageFile.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"
#include "platform/Services.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// How many numbers are drawn before giving up when every name drawn is taken.
constexpr int kNumberAttempts = 100;
// Where a message is assembled when the program and the host lie on different file systems,
// so that it still shows up in the outgoing folder in one rename. Not a name the host sends.
const char* const kCrossDeviceName = "~Ornaquil.tmp";

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void frmOrnaquil::mnuSendMessage_Click()
{
    Label3->hide();
    frmWritemessage& header = forms().frmWritemessage();
    if (header.isVisible())
        header.raise(); // shown again from the frame's menu while it is open already
    header.show();
    header.activateWindow();
    mnuSendMessage->setEnabled(false);
}

void frmOrnaquil::mnuPopUp1SendMessage_Click()
{
    mnuSendMessage_Click();
}

QString frmOrnaquil::szReplace(const QString& szText, const QString& szFind,
                               const QString& szRepl) const
{
    return MessageFile::replaceAll(szText, szFind, szRepl);
}

void frmOrnaquil::Image1_Click()
{
    // A disabled icon takes no clicks: nothing has changed since the last message was queued.
    if (!Image1->isEnabled())
        return;

    QString number =
        MessageFile::numberText(MessageFile::numberFromRandom(platform::services().random()));

    const QString templatePath = forms().programFile(QStringLiteral("header.txt"));
    QFile templateFile(templatePath);
    if (!templateFile.exists()) {
        platform::services().messageBox(
            QStringLiteral("Be sure to have a file called header.txt in") +
            QStringLiteral("the Ornaquil folder....."));
        return;
    }
    if (!templateFile.open(QIODevice::ReadOnly)) {
        platform::services().messageBox(QStringLiteral("The message has not been queued: ") +
                                        native(templatePath) + QStringLiteral(" can't be read (") +
                                        templateFile.errorString() + QStringLiteral(")."));
        return;
    }
    const QString templateText = platform::ansi::decode(templateFile.readAll());
    templateFile.close();

    // Referring to the dialog loads it with its designed values when it was closed meanwhile.
    const frmWritemessage& dialog = forms().frmWritemessage();
    const MessageFile::Header header{dialog.txtType->text(),
                                     dialog.cboTo->currentText() + dialog.txtCall->text(),
                                     dialog.txtAt->text(), dialog.txtTitle->text()};
    const QString from = lblCall->text();
    const MessageFile::Queued queued = MessageFile::queuedFile(
        header, from, MessageFile::fillTemplate(templateText, header, from), editorText());

    const QString workFile = forms().programFile(QStringLiteral("Message.txt"));
    const QString sendFolder = platform::joinPath(
        forms().hostFolder(), QStringList{QStringLiteral("Mail"), QStringLiteral("SEND")});
    auto notQueued = [&](const QString& file, const QString& reason) {
        QFile::remove(workFile);
        platform::services().messageBox(QStringLiteral("The message has not been queued: ") +
                                        native(file) + QStringLiteral(" can't be written (") +
                                        reason + QStringLiteral(")."));
    };

    // The work file is on the disk before it is renamed, and the rename never replaces a
    // message still waiting in the outgoing folder: a taken name draws another number.
    bool moved = false;
    QString target;
    for (int attempt = 0; attempt < kNumberAttempts && !moved; ++attempt) {
        if (attempt > 0)
            number = MessageFile::numberText(
                MessageFile::numberFromRandom(platform::services().random()));
        const QByteArray digits = number.toLatin1();
        const QList<QByteArrayView> parts = queued.parts(digits);
        QString error;
        if (!platform::writeDurably(workFile, parts, &error)) {
            notQueued(workFile, error);
            return;
        }
        target = platform::joinPath(sendFolder, MessageFile::queuedName(number));
        platform::MoveResult result = platform::moveNoReplace(workFile, target, &error);
        if (result == platform::MoveResult::CrossDevice && !QFileInfo(sendFolder).isDir())
            result = platform::MoveResult::NotFound;
        if (result == platform::MoveResult::CrossDevice) {
            // Built again beside its final name, then renamed there in one step.
            const QString staging =
                platform::joinPath(sendFolder, QString::fromLatin1(kCrossDeviceName));
            if (!platform::writeDurably(staging, parts, &error)) {
                QFile::remove(staging);
                notQueued(target, error);
                return;
            }
            result = platform::moveNoReplace(staging, target, &error);
            if (result != platform::MoveResult::Moved)
                QFile::remove(staging);
            else
                QFile::remove(workFile);
        }
        switch (result) {
        case platform::MoveResult::Moved:
            moved = true;
            break;
        case platform::MoveResult::TargetExists:
            break;
        case platform::MoveResult::NotFound:
            // The host folder is wrong or incomplete: let the user set it and send again.
            QFile::remove(workFile);
            forms().frmPath2Zendrel().show();
            return;
        case platform::MoveResult::CrossDevice:
        case platform::MoveResult::Failed:
            notQueued(target, error);
            return;
        }
    }
    if (!moved) {
        notQueued(sendFolder, QStringLiteral("every message number drawn is taken"));
        return;
    }

    txtSendMessage->setText(QString());
    txtSendMessage->hide();
    Label3->show();
    forms().unload<frmWritemessage>();
    Image1->setEnabled(false);
    mnuSendMessage->setEnabled(true);
    mnuMessageEdit->setEnabled(false);
}

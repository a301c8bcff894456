#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "message/MessageFile.h"
#include "message/frmWritemessage.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "preview/PreviewPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

void frmOrnaquil::mnuPreview_Click()
{
    if (!editorVisible())
        return;

    // Opening for appending creates a missing template empty and leaves one that exists alone.
    const QString templatePath = forms().programFile(QStringLiteral("header.txt"));
    {
        QFile create(templatePath);
        if (create.open(QIODevice::Append))
            create.close();
    }
    QString templateText;
    {
        QFile file(templatePath);
        if (file.open(QIODevice::ReadOnly))
            templateText = platform::ansi::decode(file.readAll());
    }

    const frmWritemessage& dialog = forms().frmWritemessage();
    const MessageFile::Header header{dialog.txtType->text(),
                                     dialog.cboTo->currentText() + dialog.txtCall->text(),
                                     dialog.txtAt->text(), dialog.txtTitle->text()};
    const QString from = lblCall->text();
    const QByteArray page = PreviewPage::page(
        from, MessageFile::fillTemplate(templateText, header, from), editorText());

    const QString host = forms().hostFolder();
    const QString tempFolder = platform::joinPath(host, QStringLiteral("Temp"));
    // A host installation without its Temp folder gets one; nothing above it is created.
    if (!QDir(tempFolder).exists() && QDir(host).exists())
        QDir(host).mkdir(QDir(tempFolder).dirName());
    const QString pagePath = platform::joinPath(tempFolder, QStringLiteral("preview.htm"));

    QFile out(pagePath);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         out.write(page) == page.size() && out.flush();
    const QString reason = out.errorString();
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        platform::services().messageBox(
            QStringLiteral("The preview page ") + QDir::toNativeSeparators(pagePath) +
            QStringLiteral(" can't be written (") + reason + QStringLiteral(")."));
        return;
    }
    platform::services().open(pagePath);
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The draft of the message being written: kept on disk while it is written, gone once the
// message is queued or Exit ends the program, and offered back at the next start when the
// program ended any other way.

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "message/DraftKeeper.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "preview/frmLivePreview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool writeDraft(const QString& path, const QByteArray& bytes, QString* error)
{
    if (const auto failed = platform::writeAtomically(path, bytes)) {
        *error = failed->reason;
        return false;
    }
    return true;
}

} // namespace

void frmOrnaquil::startDrafts()
{
    m_drafts = new DraftKeeper(
        forms().programFile(Draft::fileName()), [this] { return draftNow(); }, writeDraft, this);
    connect(m_drafts, &DraftKeeper::writeFailed, this, &frmOrnaquil::draft_WriteFailed);
}

QString frmOrnaquil::draftFile() const
{
    return m_drafts->path();
}

void frmOrnaquil::message_Changed()
{
    // Both only restart a timer: nothing here reads the text.
    m_drafts->changed();
    if (m_livePreview)
        m_livePreview->messageChanged();
}

std::optional<Draft::Content> frmOrnaquil::draftNow()
{
    if (!Frame5->isBeingWritten())
        return std::nullopt;
    Draft::Content draft;
    if (const auto* header = forms().loaded<::frmWritemessage>())
        header->fillDraft(draft);
    else
        draft.type = QStringLiteral("P"); // what queueing would take
    draft.body = Frame5->text();
    draft.written = platform::services().now();
    return draft;
}

void frmOrnaquil::draft_WriteFailed(const QString& reason)
{
    platform::services().messageBox(
        tr("The draft of your message can't be written to %1 (%2), so it would be "
           "lost if Ornaquil stopped now. The message is still in the editor; "
           "Ornaquil keeps trying and says this again only after a draft has been "
           "written.")
            .arg(native(draftFile()), reason));
}

void frmOrnaquil::offerDraft()
{
    const QString path = draftFile();
    const platform::FileRead read = platform::readWhole(path);
    if (read.error) {
        if (!read.error->notFound())
            platform::services().messageBox(tr("The draft of a message in %1 can't be read (%2).")
                                                .arg(native(path), read.error->reason));
        return;
    }
    const std::optional<Draft::Content> draft = Draft::parse(read.bytes);
    if (!draft) {
        // Not a whole draft (written by something else): kept aside as it is, never lost.
        const QString kept = keptDraftName(QFileInfo(path).lastModified());
        if (QFile::rename(path, kept))
            platform::services().messageBox(
                tr("The draft of a message in %1 is not whole; it is kept as %2.")
                    .arg(native(path), native(kept)));
        return;
    }
    const QString kept = keptDraftName(draft->written);
    const QString when =
        QLocale::system().toString(draft->written.toLocalTime(), QLocale::ShortFormat);
    const QString question = tr("A message you were writing was kept on %1:\n\n%2\n\nTake it back "
                                "into the editor?\n\nNo keeps it as the text file %3.")
                                 .arg(when, Draft::firstLine(*draft), native(kept));
    if (platform::services().ask(question, tr("&Yes"), tr("&No")))
        restoreDraft(*draft);
    else
        keepDraftAside(*draft, kept);
}

QString frmOrnaquil::keptDraftName(const QDateTime& written) const
{
    const QString name = Draft::keptName(written);
    QString path = forms().programFile(name);
    // Never over another kept draft.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = forms().programFile(QFileInfo(name).completeBaseName() +
                                   QStringLiteral(" (%1).txt").arg(n));
    return path;
}

void frmOrnaquil::restoreDraft(const Draft::Content& draft)
{
    Frame5->hideNotice();
    // Loaded hidden, as OK leaves it: its fields are the header of the message.
    forms().frmWritemessage().restoreDraft(draft);
    header_Accepted();
    mnuSendMessage->setEnabled(false);
    Frame5->txtSendMessage->setText(draft.body);
    Frame5->txtSendMessage->moveCaretToEnd();
    // Even an empty body is a message that can be sent.
    Frame6->messageChanged();
}

void frmOrnaquil::keepDraftAside(const Draft::Content& draft, const QString& kept)
{
    // UTF-8, so that every character of the message is kept.
    if (const auto error = platform::writeAtomically(kept, Draft::keptText(draft).toUtf8())) {
        platform::services().messageBox(
            tr("The draft can't be kept as %1 (%2); it stays in %3 and is offered "
               "again at the next start.")
                .arg(native(kept), error->reason, native(draftFile())));
        return;
    }
    QFile::remove(draftFile());
}

void frmOrnaquil::discardDraft()
{
    m_drafts->discard();
}

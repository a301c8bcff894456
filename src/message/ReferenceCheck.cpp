// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/ReferenceCheck.h"

#include "forms/MessageText.h"
#include "forms/WindowRegistry.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>

namespace referencecheck {

namespace {

QString notThere(WindowRegistry& windows, const QList<references::Reference>& missing)
{
    return QCoreApplication::translate(
               "referencecheck", "These pictures and sounds are not in the folders of %1, so the "
                                 "readers of the message won't see or hear them:\n\n%2")
        .arg(QDir::toNativeSeparators(windows.hostFolder()), listed(missing));
}

} // namespace

QString listed(const QList<references::Reference>& references)
{
    QStringList lines;
    for (const references::Reference& r : references)
        lines << r.text();
    lines.removeDuplicates();
    return lines.join(u'\n');
}

bool readyToQueue(WindowRegistry& windows, MessageText& message, QStringView body)
{
    const QList<references::Reference> missing =
        references::missingReferences(references::findReferences(body), windows.hostFolder());
    if (missing.isEmpty())
        return true;
    if (platform::services().ask(
            QCoreApplication::translate("referencecheck", "%1\n\nQueue the message anyway?")
                .arg(notThere(windows, missing)),
            QCoreApplication::translate("referencecheck", "&Queue anyway"),
            QCoreApplication::translate("referencecheck", "&Back to the editor"),
            platform::Services::Default::Second))
        return true;
    message.focus();
    return false;
}

void showReferences(WindowRegistry& windows, const MessageText& message)
{
    const QList<references::Reference> all = references::findReferences(message.text());
    const QList<references::Reference> missing =
        references::missingReferences(all, windows.hostFolder());
    if (all.isEmpty())
        platform::services().messageBox(QCoreApplication::translate(
            "referencecheck", "The message names no pictures or sounds of the host's folders."));
    else if (missing.isEmpty())
        platform::services().messageBox(
            QCoreApplication::translate(
                "referencecheck",
                "Every picture and sound the message names is in the folders of %1.")
                .arg(QDir::toNativeSeparators(windows.hostFolder())));
    else
        platform::services().messageBox(notThere(windows, missing));
}

} // namespace referencecheck

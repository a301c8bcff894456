// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/ReferenceCheck.h"

#include "forms/MessageText.h"
#include "forms/WindowRegistry.h"
#include "message/HtmlCheck.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>

#include <future>

namespace referencecheck {

namespace {

QString notThere(WindowRegistry& windows, const QList<references::Reference>& missing)
{
    return QCoreApplication::translate(
               "referencecheck", "These pictures and sounds are not in the folders of %1, so the "
                                 "readers of the message won't see or hear them:\n\n%2")
        .arg(QDir::toNativeSeparators(windows.hostFolder()), listed(missing));
}

QString htmlFaults(const QList<htmlcheck::Finding>& findings)
{
    return QCoreApplication::translate("referencecheck",
                                       "The HTML of the message has faults that change what its "
                                       "readers see:\n\n%1")
        .arg(htmlcheck::listed(findings));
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

Findings find(QStringView body, const QString& hostFolder)
{
    // The HTML is read on a thread of its own meanwhile: megabytes take Tidy a while.
    std::future<QList<htmlcheck::Finding>> checked =
        std::async(std::launch::async, [body] { return htmlcheck::check(body); });
    Findings found;
    found.missing = references::missingReferences(references::findReferences(body), hostFolder);
    found.faults = checked.get();
    return found;
}

bool askToQueue(WindowRegistry& windows, const Findings& findings)
{
    if (findings.clean())
        return true;
    QStringList parts;
    if (!findings.missing.isEmpty())
        parts << notThere(windows, findings.missing);
    if (!findings.faults.isEmpty())
        parts << htmlFaults(findings.faults);
    return platform::services().ask(
        QCoreApplication::translate("referencecheck", "%1\n\nQueue the message anyway?")
            .arg(parts.join(QStringLiteral("\n\n"))),
        QCoreApplication::translate("referencecheck", "&Queue anyway"),
        QCoreApplication::translate("referencecheck", "&Back to the editor"),
        platform::Services::Default::Second);
}

void showCheck(WindowRegistry& windows, const MessageText& message)
{
    const QString body = message.rawText();
    const QList<references::Reference> all = references::findReferences(body);
    const QList<references::Reference> missing =
        references::missingReferences(all, windows.hostFolder());
    QString said;
    if (all.isEmpty())
        said = QCoreApplication::translate(
            "referencecheck", "The message names no pictures or sounds of the host's folders.");
    else if (missing.isEmpty())
        said = QCoreApplication::translate(
                   "referencecheck",
                   "Every picture and sound the message names is in the folders of %1.")
                   .arg(QDir::toNativeSeparators(windows.hostFolder()));
    else
        said = notThere(windows, missing);

    QString html;
    if (!htmlcheck::available()) {
        html = QCoreApplication::translate("referencecheck",
                                           "This copy of Ornaquil was built without HTML Tidy, so "
                                           "the HTML of the message is not checked.");
    } else if (const QList<htmlcheck::Finding> faults = htmlcheck::check(body); faults.isEmpty()) {
        html = QCoreApplication::translate(
            "referencecheck", "The HTML of the message has no faults that change what its "
                              "readers see.");
    } else {
        html = htmlFaults(faults);
    }
    platform::services().messageBox(said + QStringLiteral("\n\n") + html);
}

} // namespace referencecheck

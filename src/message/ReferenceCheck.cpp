// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/ReferenceCheck.h"

#include "forms/MessageText.h"
#include "forms/TextSlices.h"
#include "forms/WindowRegistry.h"
#include "message/HtmlCheck.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <atomic>
#include <memory>

#include <future>

namespace referencecheck {

namespace {

// Checks a message body for references to missing files and for HTML faults, and words the outcome
// for the user. find() does the work without touching a window; askToQueue() turns its findings
// into one question before queueing, and showCheck() runs it on a thread of its own for a check on
// request and reports through checkText(). The `checking` flag lets one requested check run at a
// time and is held from the request until its answer is back.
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
    // A picture used three times is listed once, though Findings::named counts each use.
    lines.removeDuplicates();
    return lines.join(u'\n');
}

Findings find(QStringView body, const QString& hostFolder)
{
    // The HTML is read on a thread of its own meanwhile: megabytes take Tidy a while.
    std::future<QList<htmlcheck::Finding>> checked =
        std::async(std::launch::async, [body] { return htmlcheck::check(body); });
    // The references are looked up on this thread while the HTML is checked on the other. Both
    // read the same view, so the text behind `body` must stay unchanged until find() returns.
    Findings found;
    const QList<references::Reference> all = references::findReferences(body);
    found.named = all.size();
    found.missing = references::missingReferences(all, hostFolder);
    // Waits for the HTML check to end.
    found.faults = checked.get();
    return found;
}

bool askToQueue(WindowRegistry& windows, const Findings& findings)
{
    if (findings.clean())
        return true;
    // Missing files come first, then the faults, and a part with nothing to say is left out.
    QStringList parts;
    if (!findings.missing.isEmpty())
        parts << notThere(windows, findings.missing);
    if (!findings.faults.isEmpty())
        parts << htmlFaults(findings.faults);
    // The second button, back to the editor, is the default, so queueing despite the findings
    // takes a deliberate choice.
    return platform::services().ask(
        QCoreApplication::translate("referencecheck", "%1\n\nQueue the message anyway?")
            .arg(parts.join(QStringLiteral("\n\n"))),
        QCoreApplication::translate("referencecheck", "&Queue anyway"),
        QCoreApplication::translate("referencecheck", "&Back to the editor"),
        platform::Services::Default::Second);
}

namespace {

// One check from the Options menu at a time.
std::atomic_bool checking{false};

QString checkText(WindowRegistry& windows, const QString& hostFolder, const Findings& found)
{
    QString said;
    // Tested first, because a body without references has none missing either and would otherwise
    // be told that all of them were found.
    if (found.named == 0)
        said = QCoreApplication::translate(
            "referencecheck", "The message names no pictures or sounds of the host's folders.");
    else if (found.missing.isEmpty())
        said = QCoreApplication::translate(
                   "referencecheck",
                   "Every picture and sound the message names is in the folders of %1.")
                   .arg(QDir::toNativeSeparators(hostFolder));
    else
        said = notThere(windows, found.missing);

    QString html;
    // Must come before the test for faults: without Tidy an empty list doesn't mean that the HTML
    // has none.
    if (!htmlcheck::available()) {
        html = QCoreApplication::translate("referencecheck",
                                           "This copy of Ornaquil was built without HTML Tidy, so "
                                           "the HTML of the message is not checked.");
    } else if (found.faults.isEmpty()) {
        html = QCoreApplication::translate(
            "referencecheck", "The HTML of the message has no faults that change what its "
                              "readers see.");
    } else {
        html = htmlFaults(found.faults);
    }
    return said + QStringLiteral("\n\n") + html;
}

} // namespace

bool isChecking()
{
    return checking.load();
}

void showCheck(WindowRegistry& windows, const MessageText& message, QObject* window)
{
    // exchange() tests and sets the flag in one step, so two requests can't both find it clear.
    if (checking.exchange(true))
        return;
    // The text is taken a slice at a time and read by the queueing's own check on a thread of
    // its own: megabytes take Tidy a while.
    textslices::take(message, window, [&windows, window](const std::optional<QString>& body) {
        // No text came, so the flag is released here; otherwise later requests would be ignored.
        if (!body) {
            checking = false;
            return;
        }
        // Read here and handed over as a plain string, so the checking thread needs nothing from
        // `windows`.
        const QString hostFolder = windows.hostFolder();
        // Shared by both lambdas, so the findings outlive the thread that fills them and are read
        // only once it has finished.
        auto found = std::make_shared<Findings>();
        QThread* checker =
            QThread::create([body = *body, hostFolder, found] { *found = find(body, hostFolder); });
        QObject::connect(checker, &QThread::finished, checker, &QObject::deleteLater);
        // With `window` as the context object the answer runs on that object's thread, where a
        // message box may be shown.
        QObject::connect(checker, &QThread::finished, window, [&windows, hostFolder, found] {
            checking = false;
            platform::services().messageBox(checkText(windows, hostFolder, *found));
        });
        // Started only after both connections are made, so that even a very short check can't
        // finish unnoticed.
        checker->start();
    });
}

} // namespace referencecheck

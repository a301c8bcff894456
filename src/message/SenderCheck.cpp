// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/SenderCheck.h"

#include "forms/WindowRegistry.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace sendercheck {

// Decides whether a message may be queued under the given sender address, asking the user only
// when isPlaceholder finds that address empty or a stock one; nothing is stored here, so each call
// judges the address afresh.
bool isPlaceholder(const QString& callsign)
{
    const QString call = callsign.trimmed();
    return call.isEmpty() ||
           call.compare(QLatin1String("callsign@homebbs"), Qt::CaseInsensitive) == 0 ||
           call.compare(QLatin1String("CALL@BBS"), Qt::CaseInsensitive) == 0;
}

bool readyToQueue(WindowRegistry& windows, const QString& callsign)
{
    if (!isPlaceholder(callsign))
        return true;
    // The empty case has its own wording, since the other would show a pair of empty quotes.
    const QString text =
        callsign.trimmed().isEmpty()
            ? QCoreApplication::translate("sendercheck",
                                          "Your packet-radio address is empty, so nobody can "
                                          "answer this message.")
            : QCoreApplication::translate("sendercheck",
                                          "Your packet-radio address is still \"%1\", so nobody "
                                          "can answer this message.")
                  .arg(callsign.trimmed());
    const QString question =
        text + QStringLiteral("\n\n") +
        QCoreApplication::translate("sendercheck",
                                    "Set your address in the personal information first?");
    // True stands for the first button; the second is the default, so queueing anyway takes a
    // deliberate choice.
    if (platform::services().ask(question,
                                 QCoreApplication::translate("sendercheck", "&Queue anyway"),
                                 QCoreApplication::translate("sendercheck", "&Set my address"),
                                 platform::Services::Default::Second))
        return true;
    windows.askForPersonal();
    // False even if an address has just been entered: it is not checked again here.
    return false;
}

} // namespace sendercheck

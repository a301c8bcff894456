// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/TagToggles.h"

#include "controls/ClickLabel.h"
#include "controls/FitCaption.h"
#include "controls/SystemColors.h"
#include "forms/MessageText.h"

#include <QAction>
#include <QCoreApplication>

namespace tagtoggles {

namespace {

// What the next click does while a tag is open: "End Bold".
QString ending(const QString& caption)
{
    return QCoreApplication::translate("tagtoggles", "End %1").arg(caption);
}

} // namespace

QString caption(const ToggleTag& tag)
{
    return QCoreApplication::translate("tagtoggles", tag.caption);
}

void toggleLabel(MessageText& message, ClickLabel* label, const ToggleTag& tag)
{
    if (!message.isBeingWritten())
        return;
    if (label->backColor() == systemcolors::openToggle()) {
        message.insertAtCaret(tag.close);
        label->setToolTip(fitcaption::fullText(label));
        label->setBackColor(systemcolors::inactiveBorder());
    } else {
        label->setBackColor(systemcolors::openToggle());
        message.insertAtCaret(tag.open);
        label->setToolTip(ending(fitcaption::fullText(label)));
    }
    message.focus();
}

void toggleItem(MessageText& message, QAction* item, const ToggleTag& tag)
{
    if (!message.isBeingWritten())
        return;
    const QString closedCaption = caption(tag);
    const QString openCaption = ending(closedCaption);
    if (item->text() == openCaption) {
        message.insertAtCaret(tag.close);
        item->setText(closedCaption);
    } else {
        message.insertAtCaret(tag.open);
        item->setText(openCaption);
    }
    message.focus();
}

} // namespace tagtoggles

/*
 * Inserts the opening or closing half of a tag, depending on the state read back from the label or
 * menu item itself. No separate flag exists, so changing that colour or caption elsewhere also
 * changes which half comes next.
 */
#include "editor/TagToggles.h"

#include "controls/ClickLabel.h"
#include "controls/SystemColors.h"
#include "forms/MessageText.h"

#include <QAction>

namespace tagtoggles {

namespace {

const QString endPrefix = QStringLiteral("End ");

} // namespace

void toggleLabel(MessageText& message, ClickLabel* label, const ToggleTag& tag)
{
    if (!message.isBeingWritten())
        return;
    if (label->backColor() == systemcolors::openToggle()) {
        message.insertAtCaret(tag.close);
        label->setToolTip(label->text());
        label->setBackColor(systemcolors::inactiveBorder());
    } else {
        label->setBackColor(systemcolors::openToggle());
        message.insertAtCaret(tag.open);
        label->setToolTip(endPrefix + label->text());
    }
    message.focus();
}

void toggleItem(MessageText& message, QAction* item, const ToggleTag& tag)
{
    if (!message.isBeingWritten())
        return;
    const QString openCaption = endPrefix + tag.caption;
    // For bold, "Bold" becomes "End Bold" and back again. Any other caption counts as closed.
    if (item->text() == openCaption) {
        message.insertAtCaret(tag.close);
        item->setText(tag.caption);
    } else {
        message.insertAtCaret(tag.open);
        item->setText(openCaption);
    }
    message.focus();
}

} // namespace tagtoggles

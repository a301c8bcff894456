#include "app/frmOrnaquil.h"
#include "editor/EditorBox.h"

bool frmOrnaquil::editorVisible() const
{
    // Its own shown/hidden state, whether or not the main window is on screen.
    return !txtSendMessage->isHidden();
}

void frmOrnaquil::insertAtCaret(const QString& text)
{
    txtSendMessage->insertAtCaret(text);
}

void frmOrnaquil::focusEditor()
{
    if (editorVisible())
        txtSendMessage->setFocus(Qt::OtherFocusReason);
}

void frmOrnaquil::insertGuarded(const QString& text)
{
    if (!editorVisible())
        return;
    insertAtCaret(text);
    focusEditor();
}

QString frmOrnaquil::editorText() const
{
    return txtSendMessage->text();
}

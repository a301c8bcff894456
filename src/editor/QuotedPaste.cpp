#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "editor/EditorBox.h"
#include "editor/QuoteBlock.h"

#include <QClipboard>
#include <QGuiApplication>

void frmOrnaquil::mnuPopupPasteQuote_Click()
{
    // Read anew each time, so an edited settings file counts at once.
    const quoteblock::QuoteSettings settings = quoteblock::readQuoteSettings(forms().iniFile());
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString quoted = clipboard ? clipboard->text() : QString();
    // The selection stays: it goes back in, with the block behind it.
    insertAtCaret(txtSendMessage->selectedText() + quoteblock::buildQuoteBlock(settings, quoted));
}

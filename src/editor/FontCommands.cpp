#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "editor/FaceItems.h"
#include "editor/FontTags.h"
#include "editor/frmFontstyles.h"

#include <QAction>

// The size buttons and the size items do the same and know nothing of each other: which
// button is checked says nothing about the text.
void frmOrnaquil::Option_Click(int n)
{
    insertGuarded(fonttags::sizeTag(n));
}

void frmOrnaquil::mnuFontSize_Click(int n)
{
    insertGuarded(fonttags::sizeTag(n));
}

void frmOrnaquil::mnuFontFontstyle_Click(int n)
{
    // Not guarded: with no message open the tag goes into the hidden editor.
    const auto items = faceItems();
    if (n < 1 || n > int(items.size()))
        return;
    insertAtCaret(fonttags::faceTag(faceitems::caption(items[std::size_t(n - 1)])));
}

void frmOrnaquil::mnuPopUpFontstyles_Click()
{
    ::frmFontstyles& window = forms().frmFontstyles();
    if (window.isHidden())
        window.centerOnScreen();
    window.show();
    window.raise();
    window.activateWindow();
}

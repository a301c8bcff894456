#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuPopupPasteQuote_Click()
{
}

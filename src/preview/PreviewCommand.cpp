#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuPreview_Click()
{
}

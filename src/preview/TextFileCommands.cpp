#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuMessageEdit_Click()
{
}

#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuDateTime_Click()
{
}

void frmOrnaquil::mnuHTMLEmail_Click()
{
}

void frmOrnaquil::mnuHTMLhomepage_Click()
{
}

void frmOrnaquil::mnuSig_Click()
{
}

void frmOrnaquil::Label1_Click()
{
}

#include "app/frmOrnaquil.h"

void frmOrnaquil::Option_Click(int n)
{
    Q_UNUSED(n);
}

void frmOrnaquil::mnuFontSize_Click(int n)
{
    Q_UNUSED(n);
}

void frmOrnaquil::mnuFontFontstyle_Click(int n)
{
    Q_UNUSED(n);
}

void frmOrnaquil::mnuPopUpFontstyles_Click()
{
}

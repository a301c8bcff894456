#include "app/frmOrnaquil.h"

void frmOrnaquil::vslKleur_Change(int index)
{
    Q_UNUSED(index);
}

void frmOrnaquil::lblMixer_Click()
{
}

void frmOrnaquil::lblBackcolor_Click()
{
}

void frmOrnaquil::mnuFontFontcolor_Click()
{
}

void frmOrnaquil::mnuTables_Click()
{
}

void frmOrnaquil::mnuPopupTables_Click()
{
}

void frmOrnaquil::mnuCrollingtext_Click()
{
}

void frmOrnaquil::mnuPopUpScrollingtext_Click()
{
}

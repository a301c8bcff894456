#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuSetupHeader_Click()
{
}

void frmOrnaquil::mnuSetupHTML_Click()
{
}

void frmOrnaquil::mnuSetupSig_Click()
{
}

void frmOrnaquil::mnuEditOrnaquilini_Click()
{
}

void frmOrnaquil::mnuHelpAbout_Click()
{
}

void frmOrnaquil::mnuHelpCheck_Click()
{
}

void frmOrnaquil::mnuHelpHelp_Click()
{
}

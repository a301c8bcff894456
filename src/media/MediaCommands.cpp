#include "app/frmOrnaquil.h"

void frmOrnaquil::Drive1_Change()
{
}

void frmOrnaquil::Dir1_Change()
{
}

void frmOrnaquil::File1_Click()
{
}

void frmOrnaquil::mnuSoundsMidi_Click()
{
}

void frmOrnaquil::mnuSoundsWave_Click()
{
}

void frmOrnaquil::mnuImages_Click()
{
}

void frmOrnaquil::imgImage_Click()
{
}

void frmOrnaquil::Image2_Click()
{
}

void frmOrnaquil::Image3_Click()
{
}

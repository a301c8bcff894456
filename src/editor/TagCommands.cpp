#include "app/frmOrnaquil.h"

void frmOrnaquil::txtSendMessage_Change()
{
}

void frmOrnaquil::txtSendMessage_KeyPress(int keyAscii)
{
    Q_UNUSED(keyAscii);
}

void frmOrnaquil::txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    Q_UNUSED(button);
    Q_UNUSED(globalPos);
}

void frmOrnaquil::Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    Q_UNUSED(button);
    Q_UNUSED(globalPos);
}

void frmOrnaquil::Label3_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    Q_UNUSED(button);
    Q_UNUSED(globalPos);
}

void frmOrnaquil::lblB_Click()
{
}

void frmOrnaquil::lblC_Click()
{
}

void frmOrnaquil::lblI_Click()
{
}

void frmOrnaquil::lblU_Click()
{
}

void frmOrnaquil::lblP_Click()
{
}

void frmOrnaquil::mnuTagsBold_Click()
{
}

void frmOrnaquil::mnuTagsCenter_Click()
{
}

void frmOrnaquil::mnuTagsHR_Click()
{
}

void frmOrnaquil::mnuTagsItalic_Click()
{
}

void frmOrnaquil::mnuTagsLi_Click()
{
}

void frmOrnaquil::mnuTagsP_Click()
{
}

void frmOrnaquil::mnuTagsSUB_Click()
{
}

void frmOrnaquil::mnuTagssup_Click()
{
}

void frmOrnaquil::mnuTagsunderline_Click()
{
}

void frmOrnaquil::mnuTagsnbsp_Click()
{
}

void frmOrnaquil::mnuPopupCopy_Click()
{
}

void frmOrnaquil::mnuPopupCutnPaste_Click()
{
}

void frmOrnaquil::mnuPopupPaste_Click()
{
}

// The right-click menu's entries that repeat a command of the menu bar.
void frmOrnaquil::mnuPopupDateTime_Click()
{
    mnuDateTime_Click();
}

void frmOrnaquil::mnuPopUpEmail_Click()
{
    mnuHTMLEmail_Click();
}

void frmOrnaquil::mnuPopUpHome_Click()
{
    mnuHTMLhomepage_Click();
}

void frmOrnaquil::mnuPopupSig_Click()
{
    mnuSig_Click();
}

void frmOrnaquil::mnuPopUpPreview_Click()
{
    mnuPreview_Click();
}

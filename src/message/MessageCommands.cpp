#include "app/frmOrnaquil.h"

void frmOrnaquil::mnuSendMessage_Click()
{
}

void frmOrnaquil::mnuPopUp1SendMessage_Click()
{
}

void frmOrnaquil::Image1_Click()
{
}

QString frmOrnaquil::szReplace(const QString& szText, const QString& szFind, const QString& szRepl) const
{
    Q_UNUSED(szFind);
    Q_UNUSED(szRepl);
    return szText;
}

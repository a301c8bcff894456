#include "message/frmWritemessage.h"

frmWritemessage::frmWritemessage(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmWritemessage"));
    setWindowTitle(QStringLiteral("Write a message"));
}

void frmWritemessage::Form_Load()
{
}

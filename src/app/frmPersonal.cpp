#include "app/frmPersonal.h"

frmPersonal::frmPersonal(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmPersonal"));
    setWindowTitle(QStringLiteral("Setup personal information"));
}

void frmPersonal::Form_Load()
{
}

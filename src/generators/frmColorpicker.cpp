#include "generators/frmColorpicker.h"

frmColorpicker::frmColorpicker(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmColorpicker"));
    setWindowTitle(QStringLiteral(" "));
}

void frmColorpicker::Form_Load()
{
}

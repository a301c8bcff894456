#include "generators/frmScrollingtext.h"

frmScrollingtext::frmScrollingtext(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmScrollingtext"));
    setWindowTitle(QStringLiteral("Ornaquil Marquee             (IE 3.0 upwards)"));
}

void frmScrollingtext::Form_Load()
{
}

#include "editor/frmFontstyles.h"

frmFontstyles::frmFontstyles(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmFontstyles"));
    setWindowTitle(QStringLiteral("Font-styles"));
}

void frmFontstyles::Form_Load()
{
}

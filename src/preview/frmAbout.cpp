#include "preview/frmAbout.h"

frmAbout::frmAbout(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Ornaquil"));
}

void frmAbout::Form_Load()
{
}

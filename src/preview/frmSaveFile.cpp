#include "preview/frmSaveFile.h"

frmSaveFile::frmSaveFile(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmSaveFile"));
    setWindowTitle(QStringLiteral("Save Message?"));
}

void frmSaveFile::Form_Load()
{
}

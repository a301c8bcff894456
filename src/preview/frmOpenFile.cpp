#include "preview/frmOpenFile.h"

frmOpenFile::frmOpenFile(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmOpenFile"));
    setWindowTitle(QStringLiteral("Open File"));
}

void frmOpenFile::Form_Load()
{
}

#include "generators/frmTables.h"

frmTables::frmTables(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmTables"));
    setWindowTitle(QStringLiteral("Ornaquil Tables"));
}

void frmTables::Form_Load()
{
}

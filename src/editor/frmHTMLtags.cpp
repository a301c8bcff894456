#include "editor/frmHTMLtags.h"

frmHTMLtags::frmHTMLtags(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmHTMLtags"));
    setWindowTitle(QStringLiteral(""));
}

void frmHTMLtags::Form_Load()
{
}

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "preview/frmOpenFile.h"

void frmOrnaquil::mnuMessageEdit_Click()
{
    // Not modal: the message stays editable while a file is chosen.
    frmOpenFile& dialog = forms().frmOpenFile();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

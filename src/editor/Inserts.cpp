#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "editor/InsertTexts.h"
#include "editor/SetupFile.h"
#include "editor/frmHTMLtags.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLocale>

void frmOrnaquil::mnuDateTime_Click()
{
    if (!editorVisible())
        return;
    insertAtCaret(inserttexts::timeStamp(platform::services().now(), QLocale::system()));
}

void frmOrnaquil::mnuHTMLEmail_Click()
{
    if (!editorVisible())
        return;
    insertAtCaret(inserttexts::emailLink(lblEmail->text()));
}

void frmOrnaquil::mnuHTMLhomepage_Click()
{
    if (!editorVisible())
        return;
    insertAtCaret(inserttexts::homepageLink(lblURL->text()));
}

void frmOrnaquil::mnuSig_Click()
{
    if (!editorVisible())
        return;
    const auto lines = setupfile::readLines(forms().programFile(QStringLiteral("sig.txt")));
    if (!lines)
        return;
    // Line by line, each with its own break, so a last line without one still gets it.
    for (const QString& line : *lines)
        insertAtCaret(line + QStringLiteral("\r\n"));
}

void frmOrnaquil::Label1_Click()
{
    if (!editorVisible())
        return;
    ::frmHTMLtags& tags = forms().frmHTMLtags();
    if (!tags.listLoaded()) {
        tags.unload();
        return;
    }
    tags.open();
}

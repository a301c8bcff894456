#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "platform/Services.h"
#include "preview/modAboutBugfix.h"

#include <QDir>
#include <QLabel>

namespace {

// The path goes to the editor as one argument, whatever it holds; a file that doesn't exist
// yet is handed over all the same.
void editSetupFile(Forms& forms, const QString& name)
{
    const QString path = forms.programFile(name);
    if (!platform::services().editFile(path))
        platform::services().messageBox(QStringLiteral("No text editor could be started for \"") +
                                        QDir::toNativeSeparators(path) + QStringLiteral("\"."));
}

} // namespace

void frmOrnaquil::mnuSetupHeader_Click()
{
    editSetupFile(forms(), QStringLiteral("header.txt"));
}

void frmOrnaquil::mnuSetupHTML_Click()
{
    editSetupFile(forms(), QStringLiteral("htmltags.txt"));
}

void frmOrnaquil::mnuSetupSig_Click()
{
    editSetupFile(forms(), QStringLiteral("sig.txt"));
}

void frmOrnaquil::mnuEditOrnaquilini_Click()
{
    editSetupFile(forms(), QStringLiteral("ornaquil.ini"));
}

void frmOrnaquil::mnuHelpAbout_Click()
{
    modAboutBugfix::ShowAbout(forms());
}

void frmOrnaquil::mnuHelpCheck_Click()
{
    // Whatever the settings file names, exactly as it stands; a failure shows nothing.
    platform::services().open(lblDownloadURL->text());
}

void frmOrnaquil::mnuHelpHelp_Click()
{
    platform::services().open(forms().programFile(QStringLiteral("ornaquil.htm")));
}

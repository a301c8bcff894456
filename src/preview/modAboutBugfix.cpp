#include "preview/modAboutBugfix.h"

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "preview/frmAbout.h"

namespace modAboutBugfix {

void PlaceAbout(Forms& forms)
{
    frmOrnaquil& main = forms.frmOrnaquil();
    frmAbout& about = forms.frmAbout();
    about.moveOuter(main.outerLeft() + 4000, main.outerTop() + 1500);
    about.show();
    // It closes when it loses the focus, so it has to have it first.
    about.raise();
    about.activateWindow();
}

void ShowAbout(Forms& forms)
{
    PlaceAbout(forms);
    forms.frmAbout().Label1->setText(QStringLiteral(
        "Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air."
        "\n\nThanks for using it, and 73!"));
}

} // namespace modAboutBugfix

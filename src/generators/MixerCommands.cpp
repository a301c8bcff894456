/*
 * Ties the main window's colour bars and generator menu entries to the tags and dialogs they lead
 * to. A bar change tints both swatches; a click on a swatch reads the bars afresh, formats them
 * through Mixer and hands an opening tag to insertGuarded.
 */
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "generators/Mixer.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"

#include <QScrollBar>

namespace {

QString mainMix(const frmOrnaquil& w)
{
    // Bars 0, 1 and 2 stand for red, green and blue, the order MixColor expects.
    const auto r = qint16(w.vslKleur[0]->value());
    const auto g = qint16(w.vslKleur[1]->value());
    const auto b = qint16(w.vslKleur[2]->value());
    return Mixer::MixColor(r, g, b);
}

} // namespace

void frmOrnaquil::vslKleur_Change(int index)
{
    Q_UNUSED(index);
    // The mix depends on all three bars, so each is read whichever one moved.
    const QColor mix =
        Mixer::screenColor(vslKleur[0]->value(), vslKleur[1]->value(), vslKleur[2]->value());
    lblMixer->setBackColor(mix);
    lblBackcolor->setBackColor(mix);
}

void frmOrnaquil::lblMixer_Click()
{
    // The bare value, as the font size and face commands write theirs.
    insertGuarded(QStringLiteral("<FONT COLOR=") + mainMix(*this) + u'>');
}

void frmOrnaquil::lblBackcolor_Click()
{
    insertGuarded(QStringLiteral("<BODY BGCOLOR=\"") + mainMix(*this) + QStringLiteral("\">"));
}

void frmOrnaquil::mnuFontFontcolor_Click()
{
    // The picker itself checks for the editor when its colour is applied.
    frmColorpicker::open(forms(), QStringLiteral("COLOR"));
}

void frmOrnaquil::mnuTables_Click()
{
    // Without a visible editor this entry does nothing; the popup entry opens the dialog without
    // asking.
    if (editorVisible())
        frmTables::open(forms());
}

void frmOrnaquil::mnuPopupTables_Click()
{
    frmTables::open(forms());
}

void frmOrnaquil::mnuCrollingtext_Click()
{
    if (editorVisible())
        frmScrollingtext::open(forms());
}

void frmOrnaquil::mnuPopUpScrollingtext_Click()
{
    frmScrollingtext::open(forms());
}

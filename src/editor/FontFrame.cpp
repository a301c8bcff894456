// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/FontFrame.h"

#include "controls/Accessibility.h"
#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/ColourBar.h"
#include "controls/LineControl.h"
#include "controls/SystemColors.h"
#include "editor/FontTags.h"
#include "editor/TagToggles.h"
#include "editor/frmHTMLtags.h"
#include "forms/Form.h"
#include "forms/MessageText.h"
#include "forms/WindowRegistry.h"
#include "generators/Mixer.h"

#include <QRadioButton>
#include <QScrollBar>

using classiclook::designFont;

namespace {

// Marks a widget as one of the window's controls, in the order they are made.
template <class W> W* control(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("elasticControl", true);
    return widget;
}

ClickLabel* labelButton(QWidget* parent, const char* name, const QString& caption, int l, int t,
                        const QFont& font)
{
    auto* label = control(new ClickLabel(caption, parent), name);
    Form::place(label, l, t, 855, 255);
    label->setAlignment(Qt::AlignCenter);
    label->setSingleBorder(true);
    label->setFont(font);
    label->setForeColor(systemcolors::windowText());
    label->setBackColor(systemcolors::inactiveBorder());
    label->setToolTip(caption);
    return label;
}

LineControl* colourKey(QWidget* parent, const char* name, const QColor& color, int x1, int x2)
{
    auto* line = control(new LineControl(parent), name);
    line->setLineColor(color);
    line->setLineWidth(3);
    line->setPoints(x1, 600, x2, 600);
    return line;
}

} // namespace

FontFrame::FontFrame(WindowRegistry& windows, MessageText& message, QWidget* parent)
    : QGroupBox(tr("Font"), parent), m_windows(windows), m_message(message)
{
    accessibility::installFactory();
    setObjectName(QStringLiteral("Frame7"));
    setProperty("elasticControl", true);
    Form::place(this, 5040, 240, 3135, 2535);

    buildSizeButtons();
    buildMixer();
    buildLabelButtons();

    const auto buttons = sizeButtons();
    for (int n = 1; n <= 7; ++n)
        connect(buttons[std::size_t(n - 1)], &QRadioButton::clicked, this, [this, n] {
            checkOnly(n);
            Option_Click(n);
        });
    for (int i = 0; i < 3; ++i)
        connect(vslKleur[std::size_t(i)], &QScrollBar::valueChanged, this,
                [this, i] { vslKleur_Change(i); });
    connect(lblB, &ClickLabel::clicked, this, &FontFrame::lblB_Click);
    connect(lblC, &ClickLabel::clicked, this, &FontFrame::lblC_Click);
    connect(lblI, &ClickLabel::clicked, this, &FontFrame::lblI_Click);
    connect(lblU, &ClickLabel::clicked, this, &FontFrame::lblU_Click);
    connect(lblP, &ClickLabel::clicked, this, &FontFrame::lblP_Click);
    connect(Label1, &ClickLabel::clicked, this, &FontFrame::Label1_Click);
    connect(lblMixer, &ClickLabel::clicked, this, &FontFrame::lblMixer_Click);
    connect(lblBackcolor, &ClickLabel::clicked, this, &FontFrame::lblBackcolor_Click);
}

void FontFrame::buildSizeButtons()
{
    const int optionTops[7] = {240, 510, 790, 1080, 1400, 1730, 2040};
    const char* optionNames[7] = {"Option1", "Option2", "Option3", "Option4",
                                  "Option5", "Option6", "Option7"};
    QRadioButton** options[7] = {&Option1, &Option2, &Option3, &Option4,
                                 &Option5, &Option6, &Option7};
    for (int i = 0; i < 7; ++i) {
        *options[i] = control(new QRadioButton(QString::number(i + 1), this), optionNames[i]);
        (*options[i])->setAccessibleName(tr("Font size %1").arg(i + 1));
        Form::place(*options[i], 120, optionTops[i], 375, 255);
    }
    // One of the seven is checked, kept so here rather than by the toolkit's exclusive group:
    // such a group lets Tab stop at the checked button only and makes every arrow key a
    // click, which here would insert a tag per step. So Tab reaches each size.
    for (QRadioButton* option : sizeButtons())
        option->setAutoExclusive(false);
    Option1->setChecked(true);
}

// Keeps exactly one size checked for n from 1 to 7; a number outside that range would clear all
// seven. setChecked emits no clicked, so this cannot set off Option_Click.
void FontFrame::checkOnly(int n)
{
    const auto buttons = sizeButtons();
    for (int i = 0; i < 7; ++i)
        buttons[std::size_t(i)]->setChecked(i == n - 1);
}

void FontFrame::buildMixer()
{
    lblMixer = control(new ClickLabel(tr("Fontcolor"), this), "lblMixer");
    Form::place(lblMixer, 960, 240, 735, 255);
    lblMixer->setAlignment(Qt::AlignCenter);
    lblMixer->setForeColor(systemcolors::windowText());
    lblMixer->setBackColor(systemcolors::appWorkspace());
    // A border keeps the swatch apart from the frame when the mix is close to its grey.
    lblMixer->setSingleBorder(true);
    lblMixer->setToolTip(tr("Click to paste the font-color-tag"));
    Line2 = colourKey(this, "Line2", QColor(255, 0, 0), 960, 1200);
    Line4 = colourKey(this, "Line4", QColor(0, 255, 0), 1200, 1440);
    Line3 = colourKey(this, "Line3", QColor(0, 0, 255), 1440, 1680);
    const char* barNames[3] = {"vslKleur(0)", "vslKleur(1)", "vslKleur(2)"};
    const QString colourNames[3] = {tr("Red"), tr("Green"), tr("Blue")};
    for (int i = 0; i < 3; ++i) {
        auto* bar = control(new ColourBar(colourNames[i], this), barNames[i]);
        bar->setPageStep(5);
        bar->setSingleStep(1);
        // A dragged thumb reports its value when released, not on the way.
        bar->setTracking(false);
        Form::place(bar, 960 + 240 * i, 720, 255, 1215);
        vslKleur[std::size_t(i)] = bar;
    }
    lblBackcolor = control(new ClickLabel(tr("Backcolor"), this), "lblBackcolor");
    Form::place(lblBackcolor, 960, 2040, 735, 255);
    lblBackcolor->setAlignment(Qt::AlignCenter);
    lblBackcolor->setForeColor(systemcolors::windowText());
    lblBackcolor->setBackColor(systemcolors::appWorkspace());
    lblBackcolor->setSingleBorder(true);
    lblBackcolor->setToolTip(tr("Click to paste the background-color-tag"));
}

void FontFrame::buildLabelButtons()
{
    lblC = labelButton(this, "lblC", tr("Center"), 2040, 240, designFont(8.25));
    lblB = labelButton(this, "lblB", tr("Bold"), 2040, 600, designFont(8.25, true));
    lblI = labelButton(this, "lblI", tr("Italic"), 2040, 960, designFont(8.25, false, true));
    lblU = labelButton(this, "lblU", tr("Underline"), 2040, 1320,
                       designFont(8.25, false, false, true));
    lblP = labelButton(this, "lblP", tr("Paragraph"), 2040, 1680, designFont(8.25));
    Label1 = labelButton(this, "Label1", tr("HTML tags"), 2040, 2040, designFont(8.25));
    for (ClickLabel* toggle : {lblC, lblB, lblI, lblU})
        toggle->setToggle(true);
    Label1->setBackColor(systemcolors::lightGrey());
    Label1->setToolTip(QString());
}

std::array<QRadioButton*, 7> FontFrame::sizeButtons() const
{
    // Listed in size order, so size n sits at index n - 1. The pointers are copied at the time of
    // the call, so buildSizeButtons must have filled the fields first.
    return {Option1, Option2, Option3, Option4, Option5, Option6, Option7};
}

// The size buttons and the size items of the Fonts menu do the same and know nothing of each
// other: which button is checked says nothing about the text.
void FontFrame::Option_Click(int n)
{
    m_message.insertGuarded(fonttags::sizeTag(n));
}

QString FontFrame::mix() const
{
    // Reads the bars rather than the swatch colour, so the tag carries their values at the moment
    // of the click.
    const auto r = qint16(vslKleur[0]->value());
    const auto g = qint16(vslKleur[1]->value());
    const auto b = qint16(vslKleur[2]->value());
    return Mixer::MixColor(r, g, b);
}

void FontFrame::vslKleur_Change(int index)
{
    Q_UNUSED(index);
    // Whichever bar moved, the colour needs all three values. Both swatches get the same colour
    // because both tags are built from the same mix.
    const QColor mixed =
        Mixer::screenColor(vslKleur[0]->value(), vslKleur[1]->value(), vslKleur[2]->value());
    lblMixer->setBackColor(mixed);
    lblBackcolor->setBackColor(mixed);
}

void FontFrame::lblMixer_Click()
{
    // The bare value, as the font size and face commands write theirs.
    m_message.insertGuarded(QStringLiteral("<FONT COLOR=") + mix() + u'>');
}

void FontFrame::lblBackcolor_Click()
{
    m_message.insertGuarded(QStringLiteral("<BODY BGCOLOR=\"") + mix() + QStringLiteral("\">"));
}

void FontFrame::lblB_Click()
{
    // The four style handlers differ in just two arguments, the label and its tagtoggles constant,
    // which have to match.
    tagtoggles::toggleLabel(m_message, lblB, tagtoggles::bold);
}

void FontFrame::lblC_Click()
{
    tagtoggles::toggleLabel(m_message, lblC, tagtoggles::center);
}

void FontFrame::lblI_Click()
{
    tagtoggles::toggleLabel(m_message, lblI, tagtoggles::italic);
}

void FontFrame::lblU_Click()
{
    tagtoggles::toggleLabel(m_message, lblU, tagtoggles::underline);
}

void FontFrame::lblP_Click()
{
    // Not a toggle: a paragraph break on every click.
    m_message.insertGuarded(QStringLiteral("<P>"));
}

void FontFrame::Label1_Click()
{
    if (!m_message.isBeingWritten())
        return;
    frmHTMLtags& tags = m_windows.window<frmHTMLtags>();
    // Without a loaded list the window is unloaded unopened, and the next click asks m_windows for
    // it again.
    if (!tags.listLoaded()) {
        tags.unload();
        return;
    }
    // Runs on each click that gets this far, and the window may still be connected from an earlier
    // one. Without UniqueConnection a second click could make one chosen tag go in twice. The flag
    // needs a member function as the slot; it does not work with a lambda.
    connect(&tags, &frmHTMLtags::tagChosen, this, &FontFrame::insertTag, Qt::UniqueConnection);
    tags.open();
}

void FontFrame::insertTag(const QString& line)
{
    // Not guarded, unlike the size and colour tags: the message may have ended while the tag
    // window was open, and the line still goes to insertAtCaret. Only the activation depends on
    // isBeingWritten.
    m_message.insertAtCaret(line);
    // The strip has the activation; the editor's focus counts once the main window has it.
    if (m_message.isBeingWritten())
        window()->activateWindow();
    m_message.focus();
}

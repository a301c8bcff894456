// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/frmAbout.h"

#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/SystemColors.h"
#include "forms/WindowRegistry.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/modInifile.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a small fixed-size window whose address label lights up under the mouse and opens a mail
// link when clicked. The constructor builds and connects the controls; Form_Load then fills in the
// address from the settings file. Mouse moves drive the link's look: those over the address
// highlight it, while those over the other labels or the bare window reset it. Both ways of
// closing end in unload(), but only the Exit item writes the address back first.
const QColor linkGreen(0, 129, 0);
const QColor linkBlue(0, 0, 255);

QFont sansSerif()
{
    return classiclook::designFont(8.25);
}

// The geometry is in twips, relative to the parent. The caption starts empty, so a caller sets the
// text before it calls growToText.
ClickLabel* label(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* label = new ClickLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each label reports its own mouse moves; the window's handler must not undo them.
    label->setAttribute(Qt::WA_NoMousePropagation);
    Form::place(label, l, t, w, h);
    return label;
}

// A face wider than the design's would cut the caption off: the label grows to its text, as
// far as the room up to `right` (twips) allows.
void growToText(ClickLabel* label, int right)
{
    // Both edges are measured in the parent's coordinates, so `right` is a position there and not
    // a width.
    const int room = platform::pixelsFromTwips(right) - label->x();
    const int wanted = std::max(label->width(), label->sizeHint().width());
    // The inner max keeps the label from ever shrinking when the room is less than its present
    // width. With a width of 33 pixels and room for 48, a text of 40 gives 40 and one of 60 gives
    // 48, cut off at the end.
    label->resize(std::min(wanted, std::max(room, label->width())), label->height());
}

} // namespace

frmAbout::frmAbout(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Ornaquil"));
    setFont(sansSerif());
    setCursor(Qt::IBeamCursor);
    // Without tracking, Qt reports moves only while a button is held, and the link would stay lit
    // after the mouse had left it.
    setMouseTracking(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, systemcolors::lightGrey());
    setPalette(grey);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed border: the window is exactly its menu bar and its designed client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setCursor(Qt::ArrowCursor);
    layout->setMenuBar(menuBar);
    mnuExit = menuBar->addAction(tr("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(platform::pixelsFromTwips(3135), platform::pixelsFromTwips(1875));
    // Moves over the bare window reach the window's own handler only when tracked here.
    client->setMouseTracking(true);
    layout->addWidget(client);

    Label1 = label(client, "Label1", 120, 0, 2895, 1335);
    Label1->setWordWrap(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    Label1->setFont(arial);

    Label3 = label(client, "Label3", 120, 1560, 495, 255);
    Label3->setText(tr("E-mail:"));
    Label3->setForeColor(linkBlue);
    // The limit is the left edge of Label2, so a wide caption can't run under the address.
    growToText(Label3, 840);

    Label2 = label(client, "Label2", 840, 1560, 1575, 255);
    Label2->setCursor(Qt::ArrowCursor);

    connect(Label1, &ClickLabel::mouseMoved, this, &frmAbout::Label1_MouseMove);
    connect(Label3, &ClickLabel::mouseMoved, this, &frmAbout::Label3_MouseMove);
    connect(Label2, &ClickLabel::mouseMoved, this, &frmAbout::Label2_MouseMove);
    connect(Label2, &ClickLabel::clicked, this, &frmAbout::Label2_Click);
    connect(mnuExit, &QAction::triggered, this, &frmAbout::mnuExit_Click);
    // Escape goes away as losing the focus does, without writing anything.
    setEscapeCloses(true);
}

void frmAbout::Form_Load()
{
    Label1->setForeColor(linkBlue);
    Label2->setForeColor(linkGreen);
    // The author's address is only the fallback for a missing entry; an address already stored is
    // shown instead.
    Label2->setText(modInifile::ReadIni(QStringLiteral("PROGRAM_DONT_CHANGE"),
                                        QStringLiteral("EMAIL"), windows().iniFile(),
                                        authorEmail()));
    // Has to follow setText, since the width comes from the text. The address may reach to 60
    // twips from the client area's right edge, at most 2235 wide from its start at 840.
    growToText(Label2, 3135 - 60);
}

// Safe to repeat on every move, as it sets a fixed state. The tooltip stays set, but it belongs to
// this label and shows only over it.
void frmAbout::ResetMailLink()
{
    QFont font = Label2->font();
    font.setUnderline(false);
    Label2->setFont(font);
    Label2->setForeColor(linkGreen);
}

void frmAbout::HighlightMailLink()
{
    QFont font = Label2->font();
    font.setUnderline(true);
    Label2->setFont(font);
    Label2->setForeColor(linkBlue);
    // Built from the label's current text at each move, so it follows whatever Form_Load put
    // there.
    Label2->setToolTip(tr("mailto: %1").arg(Label2->text()));
}

void frmAbout::Form_MouseMove()
{
    ResetMailLink();
}

void frmAbout::Label1_MouseMove()
{
    ResetMailLink();
}

void frmAbout::Label3_MouseMove()
{
    ResetMailLink();
}

void frmAbout::Label2_MouseMove()
{
    HighlightMailLink();
}

void frmAbout::Label2_Click()
{
    // The link always reaches the author, whatever address the settings file shows.
    const QString address =
        QStringLiteral("mailto:") + authorEmail() + QStringLiteral("?Subject=Ornaquil");
    // Only a refusal is reported; any other result passes without a message.
    if (platform::services().open(address) == platform::OpenResult::NotAccepted)
        platform::services().messageBox(
            tr("The address %1 can't be opened: the desktop has no program that "
               "opens it.")
                .arg(address));
}

void frmAbout::Form_LostFocus()
{
    unload();
}

void frmAbout::mnuExit_Click()
{
    // Written before unload(), while the label still holds its text. When the settings file had no
    // entry, this stores the fallback, and later loads read it from there.
    modInifile::WriteIni(QStringLiteral("PROGRAM_DONT_CHANGE"), QStringLiteral("EMAIL"),
                         Label2->text(), windows().iniFile());
    unload();
}

bool frmAbout::event(QEvent* event)
{
    // The base class handles the event first, and its result is kept in a local, so nothing of the
    // window is needed after Form_LostFocus has unloaded it.
    const bool handled = Form::event(event);
    // Deactivation concerns the window as a whole: focus moving between its own controls doesn't
    // close it.
    if (event->type() == QEvent::WindowDeactivate)
        Form_LostFocus();
    return handled;
}

// Moves over the bare client area arrive here because a plain QWidget ignores them and Qt passes
// them to the parent; the labels stop theirs.
void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    Form::mouseMoveEvent(event);
    Form_MouseMove();
}

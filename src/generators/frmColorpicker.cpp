// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/frmColorpicker.h"

#include "controls/ClickLabel.h"
#include "controls/ColourBar.h"
#include "forms/WindowRegistry.h"
#include "generators/DialogLook.h"
#include "generators/Mixer.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

using platform::pixelsFromTwips;

frmColorpicker::frmColorpicker(WindowRegistry& windows, QWidget* owner)
    // A tool window: no task-bar button, and only the title and close box on its frame.
    : Form(windows, owner,
           Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmColorpicker"));
    setWindowTitle(QStringLiteral(" "));
    // No caption on screen; a screen reader still names the window.
    setAccessibleName(tr("Colour picker"));
    setFont(dialoglook::dialogFont());

    lblColor = new ClickLabel(QString(), this);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    place(lblColor, 120, 120, 1215, 375);
    lblColor->setTextFormat(Qt::PlainText);
    lblColor->setAlignment(Qt::AlignCenter);
    lblColor->setWordWrap(true);
    lblColor->setForeColor(QColor(0, 0, 255));
    lblColor->setToolTip(tr("Click to paste the value "));

    const QColor keys[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    ClickLabel** keyLabels[3] = {&Label1, &Label2, &Label3};
    const char* keyNames[3] = {"Label1", "Label2", "Label3"};
    const char* barNames[3] = {"vslKleur(0)", "vslKleur(1)", "vslKleur(2)"};
    const QString colourNames[3] = {tr("Red"), tr("Green"), tr("Blue")};
    for (int i = 0; i < 3; ++i) {
        auto* key = new ClickLabel(QString(), this);
        key->setObjectName(QString::fromLatin1(keyNames[i]));
        key->setBackColor(keys[i]);
        place(key, 120 + 480 * i, 600, 255, 255);
        *keyLabels[i] = key;

        auto* bar = new ColourBar(colourNames[i], this);
        bar->setObjectName(QString::fromLatin1(barNames[i]));
        bar->setPageStep(5);
        bar->setSingleStep(1);
        // A dragged thumb reports its value when released, not on the way.
        bar->setTracking(false);
        place(bar, 120 + 480 * i, 960, 255, 1695);
        vslKleur[std::size_t(i)] = bar;
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { vslKleur_Change(i); });
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    place(Text1, 600, 0, 375, 285);
    Text1->hide();

    connect(lblColor, &ClickLabel::clicked, this, &frmColorpicker::lblColor_Click);
    setEscapeCloses(true);
    setOuterSize(fixedOuterWidth, fixedOuterHeight);
}

void frmColorpicker::Form_Load()
{
    // The bars are already connected, so setting them also fills the sample and Text1; 162 on all
    // three gives "#A2A2A2".
    for (QScrollBar* bar : vslKleur)
        bar->setValue(162);
}

void frmColorpicker::vslKleur_Change(int index)
{
    Q_UNUSED(index);
    const auto r = qint16(vslKleur[0]->value());
    const auto g = qint16(vslKleur[1]->value());
    const auto b = qint16(vslKleur[2]->value());
    lblColor->setBackColor(Mixer::screenColor(r, g, b));
    Text1->setText(Mixer::MixColor(r, g, b));
}

void frmColorpicker::lblColor_Click()
{
    // Sent while the picker is still loaded. The unload that follows defers the deletion, so this
    // handler can return normally.
    emit colourChosen(Text1->text(), lblColor->backColor());
    unload();
}

frmColorpicker& frmColorpicker::open(WindowRegistry& windows, const QString& target,
                                     QPoint firstPlace)
{
    // Must be asked before window(), which loads the picker and would make the answer useless. A
    // picker already open keeps its present place.
    const bool opening = !windows.isLoaded<frmColorpicker>();
    frmColorpicker& picker = windows.window<frmColorpicker>();
    if (opening)
        picker.moveOuter(firstPlace.x(), firstPlace.y());
    picker.showFor(target);
    return picker;
}

void frmColorpicker::showFor(const QString& target)
{
    disconnect(this, &frmColorpicker::colourChosen, nullptr, nullptr);
    show();
    raise();
    activateWindow();
    lblColor->setText(target);
    lblColor->setAccessibleName(tr("Paste the colour: %1").arg(target));
}

void frmColorpicker::Form_Resize()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Compared in whole pixels: the twips of a pixel size never come back exactly.
    if (pixelsFromTwips(outerHeight()) != pixelsFromTwips(fixedOuterHeight))
        setOuterHeight(fixedOuterHeight);
    if (pixelsFromTwips(outerWidth()) != pixelsFromTwips(fixedOuterWidth))
        setOuterWidth(fixedOuterWidth);
}

void frmColorpicker::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

bool frmColorpicker::event(QEvent* event)
{
    // The base class goes first because it applies a pending outer size on these same events,
    // before the size is locked.
    const bool handled = Form::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        lockOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void frmColorpicker::lockOuterSize()
{
    // Once shown, pin the client size to what the outer size leaves of it, so the border
    // cannot be dragged at all. The frame may become known only after the first show; the
    // next move, resize or expose then corrects the client size.
    const QWindow* window = windowHandle();
    if (!window || isHidden())
        return;
    const QMargins m = window->frameMargins();
    const QSize inner(pixelsFromTwips(fixedOuterWidth) - m.left() - m.right(),
                      pixelsFromTwips(fixedOuterHeight) - m.top() - m.bottom());
    if (inner.isValid() && (minimumSize() != inner || maximumSize() != inner))
        setFixedSize(inner);
}

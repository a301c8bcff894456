// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/frmFontstyles.h"

#include "controls/ClickLabel.h"
#include "controls/SystemColors.h"
#include "editor/FaceItems.h"
#include "editor/FontTags.h"
#include "forms/WindowRegistry.h"

#include <QAction>

namespace {

// Shows five clickable face names, each drawn in a fixed font, and reports the one clicked. The
// constructor builds the labels without text from a table, and setFaces fills in the names, so it
// has to run before a click can report a useful one. Every click handler passes its label to
// insertFace, which emits the label's text and unloads the window.
QFont labelFont(const char* family, double points)
{
    QFont font(QString::fromLatin1(family));
    // The sizes in use, 9.75 and 8.25, are fractional, which the integer setPointSize could not
    // hold.
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmFontstyles::frmFontstyles(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner,
           Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFontstyles"));
    setWindowTitle(tr("Font-styles"));
    // Each label keeps its own font whatever name it shows.
    struct Design
    {
        // Points at the member itself, so that the loop can store the new label in it.
        ClickLabel** label;
        const char* name;
        QColor back;
        const char* family;
        double points;
    };
    const Design design[5] = {
        {&Label1, "Label1", systemcolors::lightGrey(), "Courier", 9.75},
        {&Label2, "Label2", systemcolors::menu(), "Comic Sans MS", 8.25},
        {&Label3, "Label3", systemcolors::menu(), "Arial", 8.25},
        {&Label4, "Label4", systemcolors::menu(), "Times New Roman", 8.25},
        {&Label5, "Label5", systemcolors::menu(), "Verdana", 8.25},
    };
    for (int i = 0; i < 5; ++i) {
        const Design& d = design[i];
        auto* label = new ClickLabel(QString(), this);
        label->setObjectName(QString::fromLatin1(d.name));
        // A face name is shown as it is, never read as markup or an access key.
        label->setTextFormat(Qt::PlainText);
        // In twips, the tops run 120, 600, 1080, 1560 and 2040; the last label ends at 2415,
        // inside the client height of 2445 set below.
        place(label, 120, 120 + 480 * i, 1815, 375);
        label->setAlignment(Qt::AlignCenter);
        label->setSingleBorder(true);
        label->setFont(labelFont(d.family, d.points));
        label->setForeColor(systemcolors::windowText());
        label->setBackColor(d.back);
        *d.label = label;
    }
    setClientSize(2085, 2445);
    // There is no cancel button here, so Form::keyPressEvent answers Escape with close().
    setEscapeCloses(true);

    // These connections have to follow the loop, since the label members are null until it fills
    // them.
    connect(Label1, &ClickLabel::clicked, this, &frmFontstyles::Label1_Click);
    connect(Label2, &ClickLabel::clicked, this, &frmFontstyles::Label2_Click);
    connect(Label3, &ClickLabel::clicked, this, &frmFontstyles::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &frmFontstyles::Label4_Click);
    connect(Label5, &ClickLabel::clicked, this, &frmFontstyles::Label5_Click);
}

// Names pair with labels by position. Three names leave Label4 and Label5 as they were, and a
// sixth name is ignored.
void frmFontstyles::setFaces(const QStringList& names)
{
    ClickLabel* labels[5] = {Label1, Label2, Label3, Label4, Label5};
    for (int i = 0; i < 5 && i < names.size(); ++i)
        labels[i]->setText(names[i]);
}

void frmFontstyles::Label1_Click()
{
    insertFace(Label1);
}
void frmFontstyles::Label2_Click()
{
    insertFace(Label2);
}
void frmFontstyles::Label3_Click()
{
    insertFace(Label3);
}
void frmFontstyles::Label4_Click()
{
    insertFace(Label4);
}
void frmFontstyles::Label5_Click()
{
    insertFace(Label5);
}

void frmFontstyles::insertFace(const ClickLabel* label)
{
    // Emitted before unload(), so directly connected receivers run while the window still stands;
    // the label outlives the call because unload() defers the deletion.
    emit faceChosen(label->text());
    unload();
}

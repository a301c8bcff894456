// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmPersonal.h"

#include "app/Forms.h"
#include "app/ReadWrite2INI.h"
#include "controls/ClassicLook.h"
#include "forms/Settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a small form of three labelled text boxes and moves their values between the settings and
// the user. The constructor lays out and connects the controls; Form_Load then fills the boxes
// with the values in force. OK passes all three texts to ReadWrite2INI::storePersonal and unloads
// the form, while Cancel unloads it without storing, so edits live only in the boxes until OK.
QLabel* blueLabel(const QString& caption, QWidget* parent, const char* name)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Works on a copy of the label's own palette, so that its other colours stay as they are; a
    // QLabel draws its text in WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    return label;
}

QLineEdit* textBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmPersonal::frmPersonal(Forms& forms, QWidget* owner)
    : AppForm(forms, owner,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPersonal"));
    setWindowTitle(tr("Setup personal information"));
    setFont(classiclook::designFont(8.25));

    lblHomepage = blueLabel(tr("URL of homepage :"), this, "lblHomepage");
    // The rows stand 480 apart: 120, 600 and 1080 for the boxes, then 1560 for the buttons, which
    // end at 1560 + 495 = 2055, within the client height of 2160.
    place(lblHomepage, 60, 120, 1590, 285);
    Text1 = textBox(this, "Text1");
    place(Text1, 1680, 120, 2895, 285);
    // Stands only until Form_Load puts the home page in force here. The box isn't connected yet,
    // so this doesn't run Text1_Change.
    Text1->setText(QStringLiteral("http://"));

    lblEmail = blueLabel(tr("Email address :"), this, "lblEmail");
    place(lblEmail, 60, 600, 1590, 285);
    Text2 = textBox(this, "Text2");
    place(Text2, 1680, 600, 2895, 285);

    lblAX25 = blueLabel(tr("AX25 address :"), this, "lblAX25");
    place(lblAX25, 60, 1080, 1590, 285);
    Text3 = textBox(this, "Text3");
    place(Text3, 1680, 1080, 2895, 285);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, 2640, 1560, 1215, 495);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 960, 1560, 1215, 495);

    lblHomepage->setBuddy(Text1);
    lblEmail->setBuddy(Text2);
    lblAX25->setBuddy(Text3);
    // The buttons in the order they stand, Cancel on the left.
    setTabOrder(Text3, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    setCancelButton(cmdCancel);

    connect(Text1, &QLineEdit::textChanged, this, &frmPersonal::Text1_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmPersonal::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPersonal::cmdCancel_Click);

    // The designed size as the inner area: with a real title bar the buttons would be cut off.
    setClientSize(4755, 2160);
    centerOnScreen();
}

void frmPersonal::Form_Load()
{
    const Settings& settings = forms().settings();
    Text1->setText(settings.homepage());
    Text2->setText(settings.email());
    Text3->setText(settings.callsign());
    Text1->setToolTip(Text1->text());
    Text2->setToolTip(Text2->text());
    Text3->setToolTip(Text3->text());
}

// textChanged also fires for setText, so the tooltip follows a value set by the program as well as
// one typed.
void frmPersonal::Text1_Change()
{
    Text1->setToolTip(Text1->text());
}

void frmPersonal::cmdOK_Click()
{
    // The texts go over as they stand, with no trimming or checking here.
    ReadWrite2INI::storePersonal(forms(), Text1->text(), Text2->text(), Text3->text());
    unload();
}

void frmPersonal::cmdCancel_Click()
{
    unload();
}

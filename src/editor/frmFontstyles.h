// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The font face window: five labels that insert the face tags of the "Font St&yle" menu.

#include "forms/Form.h"

#include <QStringList>

class ClickLabel;

class frmFontstyles : public Form
{
    Q_OBJECT
public:
    frmFontstyles(WindowRegistry& windows, QWidget* owner = nullptr);

    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;

    // The face names, the "Font St&yle" menu's captions in order: that menu is the one
    // authority for them, and the window that loads this one copies them in.
    void setFaces(const QStringList& names);
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

signals:
    // The user picked a face; the window closes right after.
    void faceChosen(const QString& name);

private:
    void insertFace(const ClickLabel* label);
};

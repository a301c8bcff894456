// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "About Ornaquil": a short notice and the author's address as a mail link. It goes away as
// soon as it loses the focus, or through its Exit item, which keeps the shown address.

#include "forms/Form.h"

class ClickLabel;
class QAction;
class QMenuBar;

class frmAbout : public Form
{
    Q_OBJECT
public:
    // [PROGRAM_DONT_CHANGE] EMAIL when the settings file has none: the author's address.
    static QString authorEmail() { return QStringLiteral("ornaquil@example.org"); }

    frmAbout(WindowRegistry& windows, QWidget* owner = nullptr);

    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr; // the area below the menu bar
    QAction* mnuExit = nullptr;
    ClickLabel* Label1 = nullptr; // the notice
    ClickLabel* Label3 = nullptr; // "E-mail:"
    ClickLabel* Label2 = nullptr; // the address

    void Form_Load() override;
    void Form_MouseMove();
    void Label1_MouseMove();
    void Label3_MouseMove();
    void Label2_MouseMove();
    void Label2_Click();
    void Form_LostFocus();
    void mnuExit_Click();

    // The address as a plain label again.
    void ResetMailLink();
    // The address lit up as a link, with the link as its tooltip.
    void HighlightMailLink();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

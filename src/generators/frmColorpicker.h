// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small colour picker: three bars and one swatch. Its caption names what the colour is for;
// a click on the swatch reports the colour to whoever opened the picker last, and closes it.

#include "forms/Form.h"

#include <QColor>
#include <QPoint>

#include <array>

class ClickLabel;
class QLineEdit;
class QScrollBar;

class frmColorpicker : public Form
{
    Q_OBJECT
public:
    frmColorpicker(WindowRegistry& windows, QWidget* owner = nullptr);

    ClickLabel* lblColor = nullptr; // caption = target name, background = the mix
    ClickLabel* Label1 = nullptr;   // colour keys above the bars: red, green, blue
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    std::array<QScrollBar*, 3> vslKleur{};
    QLineEdit* Text1 = nullptr; // never shown; the current colour string

    void Form_Load() override;
    void vslKleur_Change(int index);
    void lblColor_Click();
    void Form_Resize();

    // Shows the picker, created at firstPlace (outer, twips) when it is not open, otherwise
    // brought forward, and names what its colour is for. The bars are kept.
    static frmColorpicker& open(WindowRegistry& windows, const QString& target, QPoint firstPlace);
    // Shows an already created picker and names what its colour is for. Whoever opened it
    // before hears of the colour no more: connect to colourChosen after this.
    void showFor(const QString& target);

    static constexpr int fixedOuterWidth = 1650;
    static constexpr int fixedOuterHeight = 3400;

signals:
    // The swatch was clicked: the colour string ("#RRGGBB") and the colour it shows.
    void colourChosen(const QString& value, const QColor& color);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void lockOuterSize();
};

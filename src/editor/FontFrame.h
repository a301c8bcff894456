// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's font frame ("Font", Frame7): the seven size buttons, the colour mixer with
// its font and background swatches, the tag label-buttons and the HTML tag list.

#include <QGroupBox>

#include <array>

class ClickLabel;
class LineControl;
class MessageText;
class QRadioButton;
class QScrollBar;
class WindowRegistry;

class FontFrame : public QGroupBox
{
    Q_OBJECT
public:
    FontFrame(WindowRegistry& windows, MessageText& message, QWidget* parent = nullptr);

    std::array<QScrollBar*, 3> vslKleur{}; // red, green, blue
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    ClickLabel* lblC = nullptr;
    ClickLabel* lblB = nullptr;
    ClickLabel* lblI = nullptr;
    ClickLabel* lblU = nullptr;
    ClickLabel* lblP = nullptr;
    ClickLabel* Label1 = nullptr; // "HTML tags"
    ClickLabel* lblMixer = nullptr;
    ClickLabel* lblBackcolor = nullptr;
    LineControl* Line2 = nullptr; // colour keys above the bars: red, blue, green
    LineControl* Line3 = nullptr;
    LineControl* Line4 = nullptr;

    // The seven size buttons, in order.
    std::array<QRadioButton*, 7> sizeButtons() const;

    void Option_Click(int n); // Option1 … Option7
    void vslKleur_Change(int index);
    void lblMixer_Click();
    void lblBackcolor_Click();
    void lblB_Click();
    void lblC_Click();
    void lblI_Click();
    void lblU_Click();
    void lblP_Click();
    void Label1_Click();

    // The colour string the bars mix.
    QString mix() const;

private:
    void buildSizeButtons();
    // Checks size button n and clears the others.
    void checkOnly(int n);
    void buildMixer();
    void buildLabelButtons();
    // A line of the HTML tag list was picked.
    void insertTag(const QString& line);

    WindowRegistry& m_windows;
    MessageText& m_message;
};

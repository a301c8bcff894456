// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The HTML tag list: a strip below the main window's menu whose only control is a drop-down
// list of the lines of "htmltags.txt". It opens dropped down; a pick reports the line and
// closes the strip, and so does the list losing the focus to anything else.

#include "forms/Form.h"

class QComboBox;

class frmHTMLtags : public Form
{
    Q_OBJECT
public:
    frmHTMLtags(WindowRegistry& windows, QWidget* owner = nullptr);

    QComboBox* Combo1 = nullptr;

    void Form_Load() override;
    // Lies over the window that owns it (the main window), 820 below its top edge and as wide
    // as it.
    void Form_Resize();
    void Combo1_GotFocus();
    void Combo1_Click();
    void Combo1_LostFocus();

    // False when the tag list file could not be created or read (the user was told).
    bool listLoaded() const { return m_listLoaded; }
    // Places and shows the strip and gives the list the focus, which drops it down.
    void open();

signals:
    // The user picked a line; the strip closes right after.
    void tagChosen(const QString& line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_listLoaded = false;
    bool m_placing = false;
    // The focus went to the list's drop-down part, not away from the list.
    bool m_focusInDropDown = false;
};

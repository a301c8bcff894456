// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Find and replace in the message: the text to find, what to put in its place, the case and
// whole-word choices, and the buttons. Modeless, beside the editor; the last search is kept by
// the editor's frame, so Find next (F3) goes on with it after the window is closed.

#include "editor/TextSearch.h"
#include "forms/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmFind : public Form
{
    Q_OBJECT
public:
    frmFind(WindowRegistry& windows, QWidget* owner = nullptr);

    QLineEdit* txtFind = nullptr;
    QLabel* lblReplace = nullptr;
    QLineEdit* txtReplace = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkWhole = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;

    // The editor searched, and the search it starts from and keeps up to date.
    void setEditor(QPlainTextEdit* editor, textsearch::Search* last);
    // Find only, or find and replace; the text to find is selected, ready to be typed over.
    void showFor(bool replacing);

    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();

private:
    textsearch::Search searchNow() const;
    void notFound(const QString& text);

    QPlainTextEdit* m_editor = nullptr;
    textsearch::Search* m_last = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The marquee dialog: the attributes of a scrolling text in small fields and three combo
// boxes, and a sample box showing the chosen colours around the text.

#include "forms/Form.h"

class ClickLabel;
class WindowRegistry;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmScrollingtext : public Form
{
    Q_OBJECT
public:
    frmScrollingtext(WindowRegistry& windows, QWidget* owner = nullptr);

    QLabel* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLabel* Label1 = nullptr; // "%"
    QLabel* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLabel* Label2 = nullptr; // "%"
    QLabel* lblHSpace = nullptr;
    QLineEdit* txtHspace = nullptr;
    QLabel* lblVspace = nullptr;
    QLineEdit* txtVspace = nullptr;
    QLabel* lblLoop = nullptr;
    QLineEdit* txtLoop = nullptr;
    ClickLabel* lblBGcolor = nullptr; // opens the picker
    QLineEdit* txtBgcolor = nullptr;
    ClickLabel* lblForecolor = nullptr; // opens the picker
    QLineEdit* txtForecolor = nullptr;
    QComboBox* cboBehavior = nullptr;
    QComboBox* cboDirection = nullptr;
    QComboBox* cboAlign = nullptr;
    QLabel* lblScrollAm = nullptr;
    QLineEdit* txtScrollamount = nullptr;
    QLabel* lblScrolldel = nullptr;
    QLineEdit* txtScrolldelay = nullptr;
    QPlainTextEdit* Text1 = nullptr; // the scrolling text, in the chosen colours
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load() override;
    void lblBGcolor_Click();
    void lblForecolor_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Shows the dialog, creating it with its defaults when it is not open.
    static frmScrollingtext& open(WindowRegistry& windows);

    // The sample text with CR LF line breaks.
    QString sampleText() const;
    void setSampleBackground(const QColor& color);
    void setSampleForeground(const QColor& color);
    QColor sampleBackground() const;
    QColor sampleForeground() const;

signals:
    // OK: the marquee tag the fields make. The window that opened the dialog inserts it and
    // closes the dialog, or keeps it open when there is no message to take it.
    void marqueeChosen(const QString& marquee);

private:
    // The colour goes into the field and the sample; apply is given the dialog as it is when
    // the colour comes.
    void openPicker(const QString& target,
                    void (*apply)(frmScrollingtext&, const QString&, const QColor&));
};

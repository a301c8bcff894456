// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table dialog, laid out as a fill-in template of the table tag: fixed labels show the
// tag text, small borderless fields between them hold the values. A sample area shows the
// table and cell backgrounds around the cell text.

#include "forms/Form.h"

#include <QRect>

class ClickLabel;
class WindowRegistry;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmTables : public Form
{
    Q_OBJECT
public:
    frmTables(WindowRegistry& windows, QWidget* owner = nullptr);

    // The template: labels and fields in reading order.
    ClickLabel* Label1 = nullptr; // "<TABLE BGCOLOR=", opens the picker
    QLineEdit* Text1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label4 = nullptr;
    ClickLabel* Label3 = nullptr; // "<TD BGCOLOR=", opens the picker
    QLineEdit* Text6 = nullptr;
    QLabel* Label13 = nullptr;
    ClickLabel* Label10 = nullptr; // "<FONT COLOR=", opens the picker
    QLineEdit* Text7 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label9 = nullptr;
    // The closing pieces, never shown.
    QLabel* Label16 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;

    // The sample: page, table background, cell.
    QLabel* Label8 = nullptr;
    ClickLabel* lblBordercolor = nullptr;
    QPlainTextEdit* Text9 = nullptr;

    QCheckBox* Check2 = nullptr; // "Center table. "
    QCheckBox* Check1 = nullptr; // "Center text."
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load() override;
    void Label1_Click();
    void Label3_Click();
    void Label10_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Shows the dialog, creating it with its defaults when it is not open.
    static frmTables& open(WindowRegistry& windows);

    // The cell text with CR LF line breaks.
    QString cellText() const;
    void setSampleBackground(const QColor& color);
    QColor sampleBackground() const;

    // The outer rectangle in twips.
    QRect outerRect() const;
    // Where the dialog stands when it opens (outer rectangle, twips), without loading it:
    // its client area at its design place, grown by the frame the main window has.
    static QRect initialOuterRect(const WindowRegistry& windows);
    // Where a new colour picker stands (outer, twips): against the right side of the table
    // dialog, or of its initial place when it is not open.
    static QPoint pickerPlace(const WindowRegistry& windows);

    static constexpr int initialClientLeft = 2670;
    static constexpr int initialClientTop = 2835;
    static constexpr int clientWidth = 6420;
    static constexpr int clientHeight = 4005;

signals:
    // OK: the table tag the fields make. The window that opened the dialog inserts it and
    // closes the dialog, or keeps it open when there is no message to take it.
    void tableChosen(const QString& table);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTemplate();
    void buildSample();
    void buildButtons();
    void nameControls();
};

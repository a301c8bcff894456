#pragma once
// The personal information dialog: home page, e-mail and packet-radio address. OK stores them
// with every other setting and loads the settings again; the main window's hidden labels hold
// the values in force.

#include "app/AppForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmPersonal : public AppForm
{
    Q_OBJECT
public:
    frmPersonal(Forms& forms, QWidget* owner = nullptr);

    QLabel* lblHomepage = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblAX25 = nullptr;
    QLineEdit* Text1 = nullptr; // home page
    QLineEdit* Text2 = nullptr; // e-mail address
    QLineEdit* Text3 = nullptr; // AX.25 address
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load() override;
    void Text1_Change();
    void cmdOK_Click();
    void cmdCancel_Click();
};

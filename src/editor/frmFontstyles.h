#pragma once
// The font face window: five labels that insert the face tags of the "Font St&yle" menu.

#include "app/Form.h"

class ClickLabel;

class frmFontstyles : public Form
{
    Q_OBJECT
public:
    frmFontstyles(Forms& forms, QWidget* owner = nullptr);

    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;

    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

private:
    void insertFace(const ClickLabel* label);
};

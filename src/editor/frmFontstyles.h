#pragma once

#include "app/Form.h"

class frmFontstyles : public Form
{
    Q_OBJECT
public:
    frmFontstyles(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

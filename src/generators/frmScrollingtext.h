#pragma once

#include "app/Form.h"

class frmScrollingtext : public Form
{
    Q_OBJECT
public:
    frmScrollingtext(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

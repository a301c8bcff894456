#pragma once

#include "app/Form.h"

class frmColorpicker : public Form
{
    Q_OBJECT
public:
    frmColorpicker(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

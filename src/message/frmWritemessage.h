#pragma once

#include "app/Form.h"

class frmWritemessage : public Form
{
    Q_OBJECT
public:
    frmWritemessage(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

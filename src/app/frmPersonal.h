#pragma once

#include "app/Form.h"

class frmPersonal : public Form
{
    Q_OBJECT
public:
    frmPersonal(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

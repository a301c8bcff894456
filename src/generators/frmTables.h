#pragma once

#include "app/Form.h"

class frmTables : public Form
{
    Q_OBJECT
public:
    frmTables(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

#pragma once

#include "app/Form.h"

class frmSaveFile : public Form
{
    Q_OBJECT
public:
    frmSaveFile(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

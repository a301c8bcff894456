#pragma once

#include "app/Form.h"

class frmAbout : public Form
{
    Q_OBJECT
public:
    frmAbout(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

#pragma once

#include "app/Form.h"

class frmOpenFile : public Form
{
    Q_OBJECT
public:
    frmOpenFile(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

#pragma once

#include "app/Form.h"

class frmHTMLtags : public Form
{
    Q_OBJECT
public:
    frmHTMLtags(Forms& forms, QWidget* owner = nullptr);

    void Form_Load() override;
};

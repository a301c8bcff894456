#include "editor/frmFontstyles.h"

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"

#include <QAction>

frmFontstyles::frmFontstyles(Forms& forms, QWidget* owner) : Form(forms, owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmFontstyles"));
    setWindowTitle(QStringLiteral("Font-styles"));
    ClickLabel** labels[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = new ClickLabel(QString(), this);
        place(*labels[i], 120, 120 + 480 * i, 1815, 375);
        (*labels[i])->setAlignment(Qt::AlignCenter);
        (*labels[i])->setSingleBorder(true);
    }
    setClientSize(2085, 2445);
}

void frmFontstyles::Form_Load()
{
    // The menu captions are the one authority for the face names.
    const auto items = forms().frmOrnaquil().faceItems();
    ClickLabel* labels[5] = {Label1, Label2, Label3, Label4, Label5};
    for (int i = 0; i < 5; ++i)
        labels[i]->setText(items[std::size_t(i)]->text());
}

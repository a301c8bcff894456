#include "generators/DialogLook.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace dialoglook {

QFont dialogFont()
{
    QFont font;
    // Faces with the narrow metrics the dialogs were laid out for come first.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

namespace {

void shrinkToFit(QWidget* widget, const QString& text, int room)
{
    QFont font = widget->font();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != widget->font())
        widget->setFont(font);
}

} // namespace

void fitCaption(QLabel* label)
{
    shrinkToFit(label, label->text(), label->contentsRect().width() - 1);
}

void widenToCaption(QCheckBox* box)
{
    const int needed = box->sizeHint().width();
    if (needed > box->width())
        box->resize(needed, box->height());
}

} // namespace dialoglook

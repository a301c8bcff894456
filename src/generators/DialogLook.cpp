// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/DialogLook.h"

#include "controls/SystemColors.h"
#include "forms/Form.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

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
    // From 8.25 pt this takes at most nine quarter-point steps and stops at 6 even if the text is
    // still too wide. A font sized in pixels reports -1 and is left alone.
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
    // The box only grows, and its left edge and height stay put.
    if (needed > box->width())
        box->resize(needed, box->height());
}

QPalette blueOnMenu(QPalette p)
{
    // Line edits draw with Base and Text, while buttons and some combo box styles use Button and
    // ButtonText, so both pairs are set.
    p.setColor(QPalette::Base, systemcolors::menu());
    p.setColor(QPalette::Button, systemcolors::menu());
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    return p;
}

QLineEdit* valueField(QWidget* parent, const char* name, const QString& value, int left, int top,
                      int width, int height, int longest)
{
    auto* field = new QLineEdit(value, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFrame(false);
    field->setTextMargins(0, 0, 0, 0);
    // A starting value longer than the limit is cut here.
    if (longest > 0)
        field->setMaxLength(longest);
    field->setPalette(blueOnMenu(field->palette()));
    Form::place(field, left, top, width, height);
    return field;
}

QColor sampleColor(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

void setSampleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

} // namespace dialoglook

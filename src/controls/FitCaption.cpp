// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FitCaption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace fitcaption {

namespace {

// Divides a caption's variants; a caption without it is left alone by fitOne.
constexpr QChar kVariantSeparator(0x9c);
// Dynamic property holding the first, unshortened variant. It exists only on controls whose last
// fitted caption had variants, so readers need a fallback.
const char* const kFullCaption = "fullCaption";

// A button's or frame's access key takes no room; "&&" is one ampersand.
QString withoutAccessKey(const QString& caption)
{
    // "Save && &Quit" becomes "Save & Quit": the first "&" of a pair is replaced by one ampersand
    // and the second is skipped, while a single "&" gives way to the character after it. A lone
    // "&" at the end is dropped, and the bounds checks keep that case from reading past the
    // string.
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                text += u'&';
            ++i;
            if (i < caption.size() && caption.at(i) != u'&')
                text += caption.at(i);
            continue;
        }
        text += caption.at(i);
    }
    return text;
}

QString captionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    // Empty for other widgets, which makes fitOne pass over them, so fitAll can hand it every
    // child.
    return QString();
}

void setCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
}

void fitOne(QWidget* control)
{
    // Once a variant is set, the caption has no separator left and a second call does nothing. A
    // control that grows later gets its longer text back only by being given the full list again.
    const QString caption = captionOf(control);
    if (!caption.contains(kVariantSeparator))
        return;
    const QStringList variants = caption.split(kVariantSeparator);
    // Stays the choice when no variant fits. The loop takes the first that fits, so variants must
    // run from longest to shortest.
    QString chosen = variants.constLast();
    for (const QString& variant : variants)
        if (fits(control, variant)) {
            chosen = variant;
            break;
        }
    control->setProperty(kFullCaption, variants.constFirst());
    setCaption(control, chosen);
    if (chosen == variants.constFirst())
        return;
    // The whole caption stays at hand: in the tooltip, before what the tooltip says already,
    // and for a screen reader.
    const QString whole = qobject_cast<QLabel*>(control) ? variants.constFirst()
                                                         : withoutAccessKey(variants.constFirst());
    // The tooltip can still carry variants of its own here, since fitAll trims it only after this
    // call.
    const QString tip = control->toolTip().section(kVariantSeparator, 0, 0);
    if (tip.isEmpty())
        control->setToolTip(whole);
    else if (!tip.contains(whole))
        control->setToolTip(whole + u'\n' + tip);
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(whole);
}

} // namespace

bool fits(const QWidget* control, const QString& text)
{
    // Measures against the present font and size, so the control must have its final geometry
    // first.
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A label that names a field shows its access key underlined, not as "&".
        const QString shown = label->buddy() ? withoutAccessKey(text) : text;
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return metrics.horizontalAdvance(shown) <= room.width();
        // The text is wrapped at the label's width, so the height decides.
        return metrics.boundingRect(room, Qt::TextWordWrap, shown).height() <= room.height();
    }
    const int width = metrics.horizontalAdvance(withoutAccessKey(text));
    const QStyle* style = control->style();
    // Check boxes and radio buttons are QAbstractButtons too, so they must be tested before the
    // general button case. With a mark of 13, a gap of 6 and text 70 wide, the control needs 89
    // pixels.
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const bool check = qobject_cast<const QCheckBox*>(control);
        const int mark = style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                  : QStyle::PM_ExclusiveIndicatorWidth,
                                            nullptr, control);
        const int gap = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                 : QStyle::PM_RadioButtonLabelSpacing,
                                           nullptr, control);
        return mark + gap + width <= control->width();
    }
    if (qobject_cast<const QAbstractButton*>(control)) {
        // Inside the button's frame, a pixel or two clear of it.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        return width + 2 * frame + 4 <= control->width();
    }
    if (qobject_cast<const QGroupBox*>(control))
        return width + 2 * metrics.averageCharWidth() <= control->width();
    return false;
}

QString fullText(const QWidget* control)
{
    const QVariant full = control->property(kFullCaption);
    return full.isValid() ? full.toString() : captionOf(control);
}

void setFitted(QWidget* control, const QString& caption)
{
    // An invalid value removes the property. Otherwise a new caption without variants, for which
    // fitOne returns early, would leave fullText answering with the previous one.
    control->setProperty(kFullCaption, QVariant());
    setCaption(control, caption);
    fitOne(control);
}

void fitAll(QWidget* widget)
{
    QList<QWidget*> all = widget->findChildren<QWidget*>();
    // findChildren returns descendants at every depth but not the widget itself.
    all.prepend(widget);
    for (QWidget* w : all) {
        fitOne(w);
        const QString tip = w->toolTip();
        if (tip.contains(kVariantSeparator))
            w->setToolTip(tip.section(kVariantSeparator, 0, 0));
    }
}

} // namespace fitcaption

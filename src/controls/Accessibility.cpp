// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Accessibility.h"

#include "controls/ClickLabel.h"
#include "controls/ColourBar.h"
#include "controls/EditorBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace accessibility {

namespace {

// Tells screen readers and other assistive tools what the program's own controls are and what can
// be done with them. installFactory registers describe with Qt, which calls it with a class name
// and an object when an interface for that object is asked for. describe picks the wrapper that
// fits, or returns null to leave the object to Qt. The wrappers keep no state of their own: they
// read the widget at each call, and pass presses and new values on to it.
class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    // One nothing is connected to only shows something (a colour, a sample): no button.
    QAccessible::Role role() const override
    {
        return label()->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // A name set for accessibility goes first, with the visible text as the fallback; the
            // description falls back on the tooltip in the same way.
            QString name = label()->accessibleName();
            if (name.isEmpty())
                name = label()->text();
            return name;
        }
        case QAccessible::Description: {
            const QString description = label()->accessibleDescription();
            return description.isEmpty() ? label()->toolTip() : description;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A toggle reports being open as both checked and pressed; other labels keep the base
        // state.
        if (label()->isToggle()) {
            s.checkable = true;
            s.checked = label()->isOpen();
            s.pressed = label()->isOpen();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // Follows the same test as role, so a label announced as plain text offers no press.
        return label()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            label()->click();
    }
};

// The check box drawn as a push button is an OK or Cancel: a button, whatever its value.
class CheckButtonAccessible : public QAccessibleWidget
{
public:
    explicit CheckButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // "&OK" is read as "OK": the '&' only marks the shortcut letter. A name set for
        // accessibility is left to the base class.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            button()->click();
    }
};

// An option button kept exclusive by its owner rather than by the toolkit is still one of a
// set of options, not a check box.
class OptionAccessible : public CheckButtonAccessible
{
public:
    explicit OptionAccessible(QAbstractButton* button) : CheckButtonAccessible(button) {}

    QAccessible::Role role() const override { return QAccessible::RadioButton; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
};

class ColourBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ColourBarAccessible(ColourBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    QAbstractSlider* bar() const { return static_cast<QAbstractSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast must come before the pointer turns into void*: the value interface is the
        // second base and lies at another address than the QAccessibleWidget part, and the caller
        // reads the pointer as that interface.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    // toInt gives 0 for a value that isn't a number, and QAbstractSlider::setValue keeps the
    // result between minimum and maximum.
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }
};

// The message editor is one text control: the area it draws in is no second thing that holds
// the focus, which a screen reader would announce as an unnamed filler.
class EditorViewportAccessible : public QAccessibleWidget
{
public:
    explicit EditorViewportAccessible(QWidget* viewport)
        : QAccessibleWidget(viewport, QAccessible::Client)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // describe makes this wrapper only for the viewport of an EditorBox, so the parent widget
        // is the editor, whose name is given here.
        if (t == QAccessible::Name)
            return widget()->parentWidget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// Qt tries the object's own class name first and then those of its base classes, so a subclass of
// a listed class gets the same wrapper. Qt takes ownership of the interface returned.
QAccessibleInterface* describe(const QString& className, QObject* object)
{
    // QWidget is also tried as the base class name of other widgets, so the parent and its
    // viewport are checked as well; qobject_cast gives null for no parent or another type.
    if (className == QLatin1String("QWidget") && qobject_cast<EditorBox*>(object->parent()) &&
        static_cast<EditorBox*>(object->parent())->viewport() == object)
        return new EditorViewportAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    if (className == QLatin1String("CheckButton"))
        return new CheckButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QRadioButton"))
        return new OptionAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("ColourBar"))
        return new ColourBarAccessible(static_cast<ColourBar*>(object));
    return nullptr;
}

} // namespace

void installFactory()
{
    // A static local is initialised once, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility

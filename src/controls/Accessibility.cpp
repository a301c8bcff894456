#include "controls/Accessibility.h"

#include "controls/ClickLabel.h"
#include "controls/ColourBar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace accessibility {

namespace {

class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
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
        if (label()->isToggle()) {
            s.checkable = true;
            s.checked = label()->isOpen();
            s.pressed = label()->isOpen();
        }
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            label()->click();
    }
};

class ColourBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ColourBarAccessible(ColourBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    QAbstractSlider* bar() const { return static_cast<QAbstractSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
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
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }
};

QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickLabel")) {
        auto* label = static_cast<ClickLabel*>(object);
        // A label nobody clicks stays what it looks like: text.
        if (label->isClickable())
            return new ClickLabelAccessible(label);
        return nullptr;
    }
    if (className == QLatin1String("ColourBar"))
        return new ColourBarAccessible(static_cast<ColourBar*>(object));
    return nullptr;
}

} // namespace

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility

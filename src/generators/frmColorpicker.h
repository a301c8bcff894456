#pragma once
// The small colour picker: three bars and one swatch. It is opened for a named target (the
// editor or a field of the table or marquee dialog); a click on the swatch hands the colour
// to that target and closes the picker.

#include "app/Form.h"

#include <array>

class ClickLabel;
class QLineEdit;
class QScrollBar;

class frmColorpicker : public Form
{
    Q_OBJECT
public:
    frmColorpicker(Forms& forms, QWidget* owner = nullptr);

    ClickLabel* lblColor = nullptr; // caption = target name, background = the mix
    ClickLabel* Label1 = nullptr;   // colour keys above the bars: red, green, blue
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    std::array<QScrollBar*, 3> vslKleur{};
    QLineEdit* Text1 = nullptr; // never shown; the current colour string

    void Form_Load() override;
    void vslKleur_Change(int index);
    void lblColor_Click();
    void Form_Resize();

    // Shows the picker (creating it first when it is not open, otherwise bringing it
    // forward) and names the target its swatch applies to. The bars are kept.
    static frmColorpicker& open(Forms& forms, const QString& target);
    // Shows an already created picker and names its target (for callers that place it).
    void showFor(const QString& target);

    static constexpr int fixedOuterWidth = 1650;
    static constexpr int fixedOuterHeight = 3400;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void lockOuterSize();
};

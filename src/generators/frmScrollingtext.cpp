// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/frmScrollingtext.h"

#include "controls/ClickLabel.h"
#include "controls/EditableCombo.h"
#include "controls/EditorBox.h"
#include "forms/WindowRegistry.h"
#include "generators/DialogLook.h"
#include "generators/MarqueeText.h"
#include "generators/Mixer.h"
#include "generators/frmColorpicker.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Positions and sizes in this dialog are in twips: at 15 twips per pixel, 285 is 19 pixels. Labels
// and value fields share this height, so a row lines up.
constexpr int fieldHeight = 285;

using dialoglook::blueOnMenu;

// The caller names the label class and gets that same class back, so a ClickLabel can be connected
// by its clicked signal without a cast. Caption and place are set before fitCaption is called, as
// it is handed nothing but the label to work from.
template <class L>
L* fieldLabel(QWidget* parent, const char* name, const QString& caption, const QString& tip,
              int left, int top, int width)
{
    auto* label = new L(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Qt's default text format guesses whether a caption is markup; plain text shows it exactly as
    // written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!tip.isEmpty())
        label->setToolTip(tip);
    Form::place(label, left, top, width, fieldHeight);
    dialoglook::fitCaption(label);
    return label;
}

QLineEdit* valueField(QWidget* parent, const char* name, const QString& value, int longest,
                      int left, int top, int width)
{
    return dialoglook::valueField(parent, name, value, left, top, width, fieldHeight, longest);
}

QComboBox* attributeBox(QWidget* parent, const char* name, const QString& attribute,
                        const QStringList& choices, const QString& tip, int left, int top,
                        int width)
{
    // Whatever the user types is written as typed.
    QComboBox* box = editablecombo::create(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(choices);
    // Qt makes the first item current when items are added to an empty box. Clearing that first
    // leaves no choice selected, and the name set next is just edit text.
    box->setCurrentIndex(-1);
    // The attribute's own name means nothing was chosen yet.
    box->setEditText(attribute);
    box->setToolTip(tip);
    box->setPalette(blueOnMenu(box->palette()));
    Form::place(box, left, top, width, 315);
    return box;
}

} // namespace

frmScrollingtext::frmScrollingtext(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner,
           Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmScrollingtext"));
    setWindowTitle(tr("Ornaquil Marquee             (IE 3.0 upwards)"));
    setFont(dialoglook::dialogFont());

    lblWidth = fieldLabel<QLabel>(
        this, "lblWidth", QStringLiteral("WIDTH"),
        tr("Specifies the width of the marquee as a percentage of the screen width"), 240, 120,
        600);
    txtWidth = valueField(this, "txtWidth", QStringLiteral("100"), 3, 840, 120, 375);
    Label1 = fieldLabel<QLabel>(this, "Label1", QStringLiteral("%"), QString(), 1215, 120, 255);
    lblHeight = fieldLabel<QLabel>(
        this, "lblHeight", QStringLiteral("HEIGHT"),
        tr("Specifies the height of the marquee as a percentage of the screen height"), 1560, 120,
        720);
    txtHeight = valueField(this, "txtHeight", QStringLiteral("5"), 3, 2280, 120, 375);
    Label2 = fieldLabel<QLabel>(this, "Label2", QStringLiteral("%"), QString(), 2655, 120, 255);
    lblHSpace = fieldLabel<QLabel>(
        this, "lblHSpace", QStringLiteral("H-SPACE"),
        tr("Specifies the space to the left and right of the marquee in pixels"), 3120, 120, 840);
    txtHspace = valueField(this, "txtHspace", QStringLiteral("0"), 3, 3960, 120, 495);
    lblVspace = fieldLabel<QLabel>(this, "lblVspace", QStringLiteral("V-SPACE"),
                                   tr("Specifies the space above and below the marquee in pixels"),
                                   4680, 120, 960);
    txtVspace = valueField(this, "txtVspace", QStringLiteral("0"), 3, 5640, 120, 495);

    lblLoop = fieldLabel<QLabel>(
        this, "lblLoop", QStringLiteral("LOOP"),
        tr("Sets the number of times that the text scrolls. The default is infinite."), 240, 480,
        720);
    txtLoop = valueField(this, "txtLoop", QStringLiteral("0"), 0, 960, 480, 255);
    lblBGcolor = fieldLabel<ClickLabel>(this, "lblBGcolor", QStringLiteral("BG-COLOR"),
                                        tr("Click to pick color"), 1440, 480, 960);
    // As tall as its neighbours: at a third of a line its value would be cut in half.
    txtBgcolor = valueField(this, "txtBgcolor", QStringLiteral("#EBEBEB"), 7, 2400, 480, 855);
    lblForecolor = fieldLabel<ClickLabel>(this, "lblForecolor", QStringLiteral("FORE-COLOR"),
                                          tr("Click to pick color"), 3480, 480, 1200);
    txtForecolor = valueField(this, "txtForecolor", QStringLiteral("#0000FF"), 0, 4680, 480, 855);

    cboBehavior = attributeBox(
        this, "cboBehavior", QStringLiteral("BEHAVIOR"),
        {QStringLiteral("Scroll"), QStringLiteral("Slide"), QStringLiteral("Alternate")},
        tr("This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll "
           "then the text starts hidden, scrolls on to the screen and off again before "
           "repeating. This is the default. Slide starts the hidden, scrolls it onto and "
           "across the screen, stopping it once it touches the other side. Alternate "
           "bounces the text back and forth within the marquee."),
        240, 840, 1335);
    cboDirection = attributeBox(
        this, "cboDirection", QStringLiteral("DIRECTION"),
        {QStringLiteral("Left"), QStringLiteral("Right")},
        tr("Sets the way the text travels. Left moves it from the right edge towards the "
           "left, which is the default; Right moves it from the left edge towards the right."),
        2280, 840, 1335);
    cboAlign =
        attributeBox(this, "cboAlign", QStringLiteral("ALIGN"),
                     {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")},
                     tr("Aligns the marquee to the top, middle or bottom of the text around it"),
                     4320, 840, 975);

    lblScrollAm = fieldLabel<QLabel>(
        this, "lblScrollAm", QStringLiteral("SCROLLAMOUNT"),
        tr("Defines the number of pixels between each successive redraw of the text"), 240, 1320,
        1440);
    txtScrollamount = valueField(this, "txtScrollamount", QStringLiteral("2"), 4, 1680, 1320, 375);
    lblScrolldel = fieldLabel<QLabel>(
        this, "lblScrolldel", QStringLiteral("SCROLLDELAY"),
        tr("Defines the number of milliseconds between each successive redraw of the text"), 2280,
        1320, 1320);
    txtScrolldelay = valueField(this, "txtScrolldelay", QStringLiteral("75"), 4, 3600, 1320, 615);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setPlainText(EditorBox::toWidget(QStringLiteral("Your text here\r\n")));
    Text1->setPalette(blueOnMenu(Text1->palette()));
    place(Text1, 240, 1680, 5895, 1215);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, 4440, 3240, 855, 615);
    cmdCancel = new QPushButton(tr("CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 5280, 3240, 855, 615);

    connect(lblBGcolor, &ClickLabel::clicked, this, &frmScrollingtext::lblBGcolor_Click);
    connect(lblForecolor, &ClickLabel::clicked, this, &frmScrollingtext::lblForecolor_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmScrollingtext::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmScrollingtext::cmdCancel_Click);

    // Each label names its field; the two colour labels pick, so they are named for that.
    const std::pair<QLabel*, QWidget*> buddies[] = {{lblWidth, txtWidth},
                                                    {lblHeight, txtHeight},
                                                    {lblHSpace, txtHspace},
                                                    {lblVspace, txtVspace},
                                                    {lblLoop, txtLoop},
                                                    {lblBGcolor, txtBgcolor},
                                                    {lblForecolor, txtForecolor},
                                                    {lblScrollAm, txtScrollamount},
                                                    {lblScrolldel, txtScrolldelay}};
    for (const auto& [label, field] : buddies)
        label->setBuddy(field);
    lblBGcolor->setAccessibleName(tr("Pick the background colour"));
    lblForecolor->setAccessibleName(tr("Pick the text colour"));
    cboBehavior->setAccessibleName(tr("Behavior"));
    cboDirection->setAccessibleName(tr("Direction"));
    cboAlign->setAccessibleName(tr("Align"));
    // Their text fields are heard on their own: the same names.
    for (QComboBox* box : {cboBehavior, cboDirection, cboAlign})
        if (box->lineEdit())
            box->lineEdit()->setAccessibleName(box->accessibleName());
    Text1->setAccessibleName(tr("Scrolling text"));
    // The scrolling text has no use for tab characters; Tab goes on to the buttons.
    Text1->setTabChangesFocus(true);
    setCancelButton(cmdCancel);

    // A fixed single border, opening where the table dialog opens.
    setGeometry(platform::pixelRectFromTwips(2670, 2835, 6420, 4005));
    setFixedSize(platform::pixelsFromTwips(6420), platform::pixelsFromTwips(4005));
}

// Brings the sample in step with the field's default: hexadecimal EB is 14 * 16 + 11 = 235 in each
// channel. The default is written in both places, so a new one has to be changed in both.
void frmScrollingtext::Form_Load()
{
    // Matches the default background colour "#EBEBEB".
    setSampleBackground(Mixer::screenColor(235, 235, 235));
}

// Showing a window that is already visible does not bring it to the front, hence the raise and the
// activation. The returned reference lets the caller connect to marqueeChosen.
frmScrollingtext& frmScrollingtext::open(WindowRegistry& windows)
{
    frmScrollingtext& dialog = windows.window<frmScrollingtext>();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return dialog;
}

// Takes a plain function pointer, which a lambda converts to only if it captures nothing. So a
// colour handler cannot hold on to this dialog, and works on the one passed to it.
void frmScrollingtext::openPicker(const QString& target,
                                  void (*apply)(frmScrollingtext&, const QString&, const QColor&))
{
    frmColorpicker& picker = windows().window<frmColorpicker>();
    // Puts the picker's left edge against this dialog's right edge, tops level. This happens on
    // each click, so a picker that was moved away comes back.
    picker.moveOuter(outerLeft() + outerWidth(), outerTop());
    picker.showFor(target);
    // The picker stays when this dialog closes: its colour then goes into the next one.
    WindowRegistry& registry = windows();
    // Has to follow showFor, which cuts off earlier listeners and would cut off this one too. The
    // picker is the context object, so the connection lasts as long as the picker, not the dialog.
    // The registry is captured by reference and must outlive the picker.
    connect(&picker, &frmColorpicker::colourChosen, &picker,
            [&registry, apply](const QString& value, const QColor& color) {
                apply(registry.window<frmScrollingtext>(), value, color);
            });
}

void frmScrollingtext::lblBGcolor_Click()
{
    openPicker(tr("Marquee BG-Color"),
               [](frmScrollingtext& marquee, const QString& value, const QColor& color) {
                   marquee.txtBgcolor->setText(value);
                   marquee.setSampleBackground(color);
               });
}

void frmScrollingtext::lblForecolor_Click()
{
    openPicker(tr("Marquee Fore-Color"),
               [](frmScrollingtext& marquee, const QString& value, const QColor& color) {
                   marquee.txtForecolor->setText(value);
                   marquee.setSampleForeground(color);
               });
}

// Settling hands over each box's text, the attribute name it started with and a default, then
// writes the result back. This must come before the fields are read below, so that the tag and the
// boxes agree.
void frmScrollingtext::cmdOK_Click()
{
    cboAlign->setEditText(
        MarqueeText::settle(cboAlign->currentText(), u"ALIGN", QStringLiteral("Middle")));
    cboBehavior->setEditText(
        MarqueeText::settle(cboBehavior->currentText(), u"BEHAVIOR", QStringLiteral("Scroll")));
    cboDirection->setEditText(
        MarqueeText::settle(cboDirection->currentText(), u"DIRECTION", QStringLiteral("Left")));

    // The values go over as typed; nothing is converted to a number or checked for range here.
    MarqueeText::Fields f;
    f.foreColor = txtForecolor->text();
    f.width = txtWidth->text();
    f.height = txtHeight->text();
    f.align = cboAlign->currentText();
    f.hspace = txtHspace->text();
    f.vspace = txtVspace->text();
    f.bgcolor = txtBgcolor->text();
    f.behavior = cboBehavior->currentText();
    f.direction = cboDirection->currentText();
    f.loop = txtLoop->text();
    f.scrollamount = txtScrollamount->text();
    f.scrolldelay = txtScrolldelay->text();
    f.text = sampleText();
    // Keep this last: a directly connected receiver runs inside the emit and may close the dialog.
    // Nothing here closes it.
    emit marqueeChosen(MarqueeText::build(f));
}

// Closes without emitting, so the opener gets no tag.
void frmScrollingtext::cmdCancel_Click()
{
    close();
}

// Raw text keeps non-breaking spaces, which toPlainText would turn into ordinary ones. It also
// separates paragraphs with a Unicode separator instead of a newline, so it has to pass through
// fromWidget before use.
QString frmScrollingtext::sampleText() const
{
    return EditorBox::fromWidget(Text1->document()->toRawText());
}

void frmScrollingtext::setSampleBackground(const QColor& color)
{
    dialoglook::setSampleColor(Text1, QPalette::Base, color);
}

void frmScrollingtext::setSampleForeground(const QColor& color)
{
    dialoglook::setSampleColor(Text1, QPalette::Text, color);
}

QColor frmScrollingtext::sampleBackground() const
{
    return dialoglook::sampleColor(Text1, QPalette::Base);
}

QColor frmScrollingtext::sampleForeground() const
{
    return dialoglook::sampleColor(Text1, QPalette::Text);
}

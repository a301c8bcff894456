// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/frmTables.h"

#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "controls/SystemColors.h"
#include "forms/WindowRegistry.h"
#include "generators/DialogLook.h"
#include "generators/TableText.h"
#include "generators/frmColorpicker.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

namespace {

// In twips, like the other measures here: 17 pixels at 15 twips per pixel. The template rows start
// 360 apart, which leaves 105 between them.
constexpr int rowHeight = 255;

// Returns the label class the caller asked for, so the three clickable captions keep their clicked
// signal. The alignment passed in is horizontal only; vertical centring is added here.
template <class L>
L* templateLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, Qt::Alignment align)
{
    auto* label = new L(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The captions are tag text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    Form::place(label, left, top, width, rowHeight);
    return label;
}

QLineEdit* valueField(QWidget* parent, const char* name, const QString& value, int left, int top,
                      int width)
{
    return dialoglook::valueField(parent, name, value, left, top, width, rowHeight);
}

} // namespace

frmTables::frmTables(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner,
           Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTables"));
    setWindowTitle(tr("Ornaquil Tables"));
    setFont(dialoglook::dialogFont());
    QPalette p = palette();
    p.setColor(QPalette::Window, systemcolors::lightGrey());
    setPalette(p);
    setAutoFillBackground(true);

    buildTemplate();
    buildSample();
    buildButtons();

    connect(Label1, &ClickLabel::clicked, this, &frmTables::Label1_Click);
    connect(Label3, &ClickLabel::clicked, this, &frmTables::Label3_Click);
    connect(Label10, &ClickLabel::clicked, this, &frmTables::Label10_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTables::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTables::cmdCancel_Click);
    nameControls();
    setCancelButton(cmdCancel);

    // A fixed single border: the client area has its design size and cannot be resized.
    setGeometry(platform::pixelRectFromTwips(initialClientLeft, initialClientTop, clientWidth,
                                             clientHeight));
    setFixedSize(platform::pixelsFromTwips(clientWidth), platform::pixelsFromTwips(clientHeight));
}

// The tag as a fill-in template: a row of labels and fields per line of the tag.
void frmTables::buildTemplate()
{
    // Each label fills the gap up to the field it names, its "=" against the field; the
    // closing pieces sit right after the field they close.
    const Qt::Alignment toField = Qt::AlignRight;
    const Qt::Alignment afterField = Qt::AlignLeft;

    Label1 = templateLabel<ClickLabel>(this, "Label1", QStringLiteral("<TABLE BGCOLOR="), 120, 240,
                                       1560, toField);
    Label1->setToolTip(tr("Click to pick color"));
    Text1 = valueField(this, "Text1", QStringLiteral("#FF0000"), 1680, 240, 855);
    Label5 = templateLabel<QLabel>(this, "Label5", QStringLiteral(" CELLPADDING="), 2535, 240, 1305,
                                   toField);
    Label5->setToolTip(tr("Space between text and border"));
    Text2 = valueField(this, "Text2", QStringLiteral("5"), 3840, 240, 255);
    Label2 = templateLabel<QLabel>(this, "Label2", QStringLiteral(" CELLSPACING="), 4095, 240, 1425,
                                   toField);
    Text5 = valueField(this, "Text5", QStringLiteral("5"), 5520, 240, 375);

    Label6 =
        templateLabel<QLabel>(this, "Label6", QStringLiteral(" BORDER="), 120, 600, 840, toField);
    Text3 = valueField(this, "Text3", QStringLiteral("5"), 960, 600, 255);
    Label7 =
        templateLabel<QLabel>(this, "Label7", QStringLiteral(" WIDTH="), 1215, 600, 705, toField);
    Label7->setToolTip(tr("Width of the table relative to page width"));
    Text4 = valueField(this, "Text4", QStringLiteral("100"), 1920, 600, 375);
    Label4 =
        templateLabel<QLabel>(this, "Label4", QStringLiteral("%>"), 2295, 600, 375, afterField);

    Label3 = templateLabel<ClickLabel>(this, "Label3", QStringLiteral("<TD BGCOLOR="), 120, 960,
                                       1320, toField);
    Label3->setToolTip(tr("Click to pick color"));
    Text6 = valueField(this, "Text6", QStringLiteral("#FFFFFF"), 1440, 960, 735);
    Label13 =
        templateLabel<QLabel>(this, "Label13", QStringLiteral(">"), 2175, 960, 135, afterField);
    {
        QPalette blue = Label13->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        Label13->setPalette(blue);
    }
    Label10 = templateLabel<ClickLabel>(this, "Label10", QStringLiteral("<FONT COLOR="), 2310, 960,
                                        1170, toField);
    Label10->setToolTip(tr("Click to pick color"));
    Text7 = valueField(this, "Text7", QStringLiteral("#000000"), 3480, 960, 735);
    Label11 = templateLabel<QLabel>(this, "Label11", QStringLiteral(" FONT SIZE="), 4215, 960, 945,
                                    toField);
    Text8 = valueField(this, "Text8", QStringLiteral("4"), 5160, 960, 255);
    Label9 = templateLabel<QLabel>(this, "Label9", QStringLiteral(">"), 5415, 960, 255, afterField);

    Label16 = templateLabel<QLabel>(this, "Label16", QStringLiteral("<TR>"), 0, 0, 0, afterField);
    Label12 = templateLabel<QLabel>(this, "Label12", QStringLiteral("</TD> "), 0, 0, 0, afterField);
    Label14 = templateLabel<QLabel>(this, "Label14", QStringLiteral("</TR>"), 0, 0, 0, afterField);
    Label15 =
        templateLabel<QLabel>(this, "Label15", QStringLiteral("</TABLE>"), 0, 0, 0, afterField);
    for (QLabel* hidden : {Label16, Label12, Label14, Label15})
        hidden->hide();

    for (QLabel* label : std::initializer_list<QLabel*>{Label1, Label5, Label2, Label6, Label7,
                                                        Label4, Label3, Label10, Label11, Label9}) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
        dialoglook::fitCaption(label);
    }
}

void frmTables::buildSample()
{
    // The sample: a page, the table's background as a frame around the cell.
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAccessibleName(tr("Sample of the table"));
    Label8->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label8->setAutoFillBackground(true);
    {
        QPalette page = Label8->palette();
        page.setColor(QPalette::Window, QColor(224, 224, 224));
        Label8->setPalette(page);
    }
    place(Label8, 120, 1440, 6015, 1695);
    lblBordercolor = new ClickLabel(QString(), this);
    lblBordercolor->setObjectName(QStringLiteral("lblBordercolor"));
    lblBordercolor->setAccessibleName(tr("Table background in the sample"));
    lblBordercolor->setBackColor(QColor(255, 0, 0));
    place(lblBordercolor, 240, 1560, 5775, 1455);
    Text9 = new QPlainTextEdit(this);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text9->setPlainText(EditorBox::toWidget(QStringLiteral("Your text or image here\r\n")));
    {
        QPalette cell = Text9->palette();
        cell.setColor(QPalette::Text, Qt::black);
        Text9->setPalette(cell);
    }
    setSampleBackground(QColor(255, 255, 255));
    place(Text9, 360, 1680, 5535, 1215);
}

void frmTables::buildButtons()
{
    Check2 = new QCheckBox(tr("Center table. "), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setToolTip(tr("Center the table relative to page-width. Don't forget "
                          "</CENTER> to go to \"normal\" mode"));
    place(Check2, 120, 3240, 1215, 255);
    Check1 = new QCheckBox(tr("Center text."), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(tr("Center the text within the table"));
    place(Check1, 120, 3600, 1215, 255);
    dialoglook::widenToCaption(Check2);
    dialoglook::widenToCaption(Check1);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, 4440, 3240, 855, 615);
    cmdCancel = new QPushButton(tr("CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 5280, 3240, 855, 615);
}

void frmTables::nameControls()
{
    // The template's pieces of tag say little read out alone: each field and picker label is
    // named for what it sets.
    Label1->setAccessibleName(tr("Pick the table background colour"));
    Label3->setAccessibleName(tr("Pick the cell background colour"));
    Label10->setAccessibleName(tr("Pick the font colour"));
    const std::pair<QWidget*, const char*> fields[] = {
        {Text1, QT_TR_NOOP("Table background colour")},
        {Text2, QT_TR_NOOP("Cell padding")},
        {Text5, QT_TR_NOOP("Cell spacing")},
        {Text3, QT_TR_NOOP("Border")},
        {Text4, QT_TR_NOOP("Width in percent")},
        {Text6, QT_TR_NOOP("Cell background colour")},
        {Text7, QT_TR_NOOP("Font colour")},
        {Text8, QT_TR_NOOP("Font size")},
        {Text9, QT_TR_NOOP("Cell text")}};
    for (const auto& [field, name] : fields)
        field->setAccessibleName(tr(name));
    Label5->setBuddy(Text2);
    Label2->setBuddy(Text5);
    Label6->setBuddy(Text3);
    Label7->setBuddy(Text4);
    Label11->setBuddy(Text8);
    // The cell's text has no use for tab characters; Tab goes on to the check boxes.
    Text9->setTabChangesFocus(true);
}

// Nothing is left to set at load time: the constructor already gave the sample the colours that
// match the fields.
void frmTables::Form_Load() {}

// Raising and activating matter when the dialog is already open, as show alone would leave it
// behind other windows. The caller can connect to tableChosen on the returned dialog.
frmTables& frmTables::open(WindowRegistry& windows)
{
    frmTables& dialog = windows.window<frmTables>();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return dialog;
}

namespace {

// A picker for one of the dialog's colour fields: the colour goes into the field and the
// sample. The dialog is looked up when the colour comes, as the picker may outlive an opening.
template <class Apply> void pickInto(WindowRegistry& windows, const QString& target, Apply apply)
{
    // Opening comes before connecting, since it drops whoever was listening before. So a click on
    // the table colour followed by one on the cell colour, with no swatch click between, fills the
    // cell colour alone. The place passed in counts when the picker is created; one already open
    // stays where it is.
    frmColorpicker& picker = frmColorpicker::open(windows, target, frmTables::pickerPlace(windows));
    // The connection belongs to the picker and captures the registry, not a dialog, so no pointer
    // to a closed dialog is kept. The registry must outlive the picker.
    QObject::connect(&picker, &frmColorpicker::colourChosen, &picker,
                     [&windows, apply](const QString& value, const QColor& color) {
                         apply(windows.window<frmTables>(), value, color);
                     });
}

} // namespace

// The sample's table background is the label behind the cell, so the colour goes to that label
// instead of a text palette.
void frmTables::Label1_Click()
{
    pickInto(windows(), QStringLiteral("TABLE BGCOLOR"),
             [](frmTables& tables, const QString& value, const QColor& color) {
                 tables.Text1->setText(value);
                 tables.lblBordercolor->setBackColor(color);
             });
}

void frmTables::Label3_Click()
{
    pickInto(windows(), QStringLiteral("TD BGCOLOR"),
             [](frmTables& tables, const QString& value, const QColor& color) {
                 tables.Text6->setText(value);
                 tables.setSampleBackground(color);
             });
}

// The colour itself is not used here: the choice goes into the field, and from there into the tag.
void frmTables::Label10_Click()
{
    pickInto(windows(), QStringLiteral("FONT COLOR"),
             [](frmTables& tables, const QString& value, const QColor&) {
                 tables.Text7->setText(value);
             });
}

// The field numbers do not follow the order of the tag: Text5 is the cell spacing, while Text3 and
// Text4 are border and width. Texts are passed on as typed, without any check here.
void frmTables::cmdOK_Click()
{
    TableText::Fields f;
    f.tableBgcolor = Text1->text();
    f.cellpadding = Text2->text();
    f.cellspacing = Text5->text();
    f.border = Text3->text();
    f.width = Text4->text();
    f.cellBgcolor = Text6->text();
    f.fontColor = Text7->text();
    f.fontSize = Text8->text();
    f.cellText = cellText();
    f.centerTable = Check2->isChecked();
    f.centerText = Check1->isChecked();
    // Stays last, because a directly connected receiver may close the dialog during the emit.
    emit tableChosen(TableText::build(f));
}

// Goes through closeEvent, so cancelling removes an open picker just as the title bar's close
// button does.
void frmTables::cmdCancel_Click()
{
    close();
}

void frmTables::closeEvent(QCloseEvent* event)
{
    // The base class decides first, as it may refuse the close. In that case the event is not
    // accepted, the dialog stays, and the picker has to stay with it.
    Form::closeEvent(event);
    // A picker opened for one of this dialog's fields has nothing left to write into.
    if (event->isAccepted())
        windows().unload<frmColorpicker>();
}

// The raw text is taken because toPlainText would replace non-breaking spaces with ordinary ones;
// fromWidget then deals with the widget's own paragraph separators.
QString frmTables::cellText() const
{
    return EditorBox::fromWidget(Text9->document()->toRawText());
}

void frmTables::setSampleBackground(const QColor& color)
{
    dialoglook::setSampleColor(Text9, QPalette::Base, color);
}

QColor frmTables::sampleBackground() const
{
    return dialoglook::sampleColor(Text9, QPalette::Base);
}

// The rectangle is in twips and includes the window frame, the same measure initialOuterRect
// returns, so pickerPlace can use either.
QRect frmTables::outerRect() const
{
    return QRect(outerLeft(), outerTop(), outerWidth(), outerHeight());
}

// Estimates the outer rectangle of a dialog that is not showing, by adding the main window's frame
// to the initial client area. With no main window, a hidden one, or one without a native window
// yet, the margins stay zero and the result is the bare client area.
QRect frmTables::initialOuterRect(const WindowRegistry& windows)
{
    QMargins frame;
    if (const Form* main = windows.owner(); main && !main->isHidden() && main->windowHandle())
        frame = main->windowHandle()->frameMargins();
    const double perPixel = platform::twipsPerPixel();
    // Margins come in pixels and the rest is in twips. At 15 twips per pixel, a frame of 8 left,
    // 31 top, 8 right and 8 bottom becomes 120, 465, 120 and 120. The rectangle then starts 120
    // further left and 465 higher, and grows by 240 in width and 585 in height.
    const int left = int(frame.left() * perPixel);
    const int top = int(frame.top() * perPixel);
    const int right = int(frame.right() * perPixel);
    const int bottom = int(frame.bottom() * perPixel);
    return QRect(initialClientLeft - left, initialClientTop - top, clientWidth + left + right,
                 clientHeight + top + bottom);
}

QPoint frmTables::pickerPlace(const WindowRegistry& windows)
{
    // A table dialog that is not open counts with its initial place.
    const frmTables* tables = windows.loaded<frmTables>();
    // The null test comes first, since there may be no loaded dialog to ask whether it is hidden.
    const QRect beside =
        tables && !tables->isHidden() ? tables->outerRect() : initialOuterRect(windows);
    // Left plus width is the first position past the dialog; QRect's right() would give one less.
    // A rectangle starting at 2550 and 6660 wide puts the picker at 9210, level with its top.
    return QPoint(beside.left() + beside.width(), beside.top());
}

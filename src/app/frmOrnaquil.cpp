#include "app/frmOrnaquil.h"

#include "controls/CheckButton.h"
#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "controls/LineControl.h"
#include "controls/SystemColors.h"
#include "editor/EditorBox.h"
#include "layout/Elastic.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using classiclook::designFont;

// Marks a widget as one of the window's controls, in the order they are made.
template <class W> W* control(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("elasticControl", true);
    return widget;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                 int h)
{
    auto* box = control(new QGroupBox(caption, parent), name);
    Form::place(box, l, t, w, h);
    return box;
}

ClickLabel* labelButton(QWidget* parent, const char* name, const QString& caption, int l, int t,
                        const QFont& font)
{
    auto* label = control(new ClickLabel(caption, parent), name);
    Form::place(label, l, t, 855, 255);
    label->setAlignment(Qt::AlignCenter);
    label->setSingleBorder(true);
    label->setFont(font);
    label->setForeColor(systemcolors::windowText());
    label->setBackColor(systemcolors::inactiveBorder());
    label->setToolTip(caption);
    return label;
}

QAction* item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = QKeySequence())
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QMenu* submenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* topMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QPixmap icon(const QString& resource)
{
    QPixmap pixmap(resource);
    return pixmap;
}

} // namespace

frmOrnaquil::frmOrnaquil(Forms& forms, QWidget* owner) : Form(forms, owner)
{
    setObjectName(QStringLiteral("frmOrnaquil"));
    setWindowTitle(QStringLiteral("Ornaquil"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));
    setFont(designFont(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    client = new QWidget(this);
    layout->addWidget(client);

    buildControls();
    buildMenus();
    wire();

    setOuterSize(9585, 6345);
    moveOuter(60, 915);
}

frmOrnaquil::~frmOrnaquil() = default;

void frmOrnaquil::buildControls()
{
    QWidget* c = client;

    lblURL = control(new QLabel(c), "lblURL");
    lblEmail = control(new QLabel(c), "lblEmail");
    lblCall = control(new QLabel(c), "lblCall");
    lblDownloadURL = control(new QLabel(c), "lblDownloadURL");
    int left = 2040;
    for (QLabel* hidden : {lblURL, lblEmail, lblCall, lblDownloadURL}) {
        place(hidden, left, 0, 1215, 135);
        hidden->hide();
        left += 1320;
    }

    Line1 = control(new LineControl(c), "Line1");
    Line1->setLineColor(QColor(0, 0, 255));
    Line1->setPoints(120, 120, 9480, 120);

    // Media browser: drive, folder and file lists down the left.
    Frame1 = frame(c, "Frame1", QStringLiteral("Drive:"), 120, 240, 1815, 735);
    Drive1 = control(new DriveListBox(Frame1), "Drive1");
    place(Drive1, 120, 300, 1575, 315);
    Frame2 = frame(c, "Frame2", QStringLiteral("Folder:"), 120, 960, 1815, 1815);
    Dir1 = control(new DirListBox(Frame2), "Dir1");
    place(Dir1, 120, 240, 1575, 1455);
    Frame3 = frame(c, "Frame3", QStringLiteral("Files:"), 120, 2880, 1815, 3255);
    File1 = control(new FileListBox(Frame3), "File1");
    File1->setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid"));
    place(File1, 120, 240, 1575, 2895);

    // Thumbnail frame: the picture panel and the sound panel share it.
    Frame4 = frame(c, "Frame4", QStringLiteral("Thumbnail"), 2040, 240, 2895, 2535);
    Picture1 = control(new QLabel(Frame4), "Picture1");
    place(Picture1, 120, 240, 255, 255);
    Picture1->hide();
    Picture2 = control(new QLabel(Frame4), "Picture2");
    place(Picture2, 480, 240, 255, 255);
    Picture2->hide();
    imgImage = control(new ClickLabel(QString(), Frame4), "imgImage");
    place(imgImage, 120, 240, 1065, 1005);
    imgImage->setScaledContents(true);
    imgImage->setToolTip(QStringLiteral("Click to paste the image"));
    Image2 = control(new ClickLabel(QString(), Frame4), "Image2");
    place(Image2, 600, 600, 615, 615);
    Image2->setScaledContents(true);
    Image2->setPixmap(icon(QStringLiteral(":/icons/speaker.png")));
    Image2->hide();
    Image3 = control(new ClickLabel(QString(), Frame4), "Image3");
    place(Image3, 1800, 600, 615, 615);
    Image3->setScaledContents(true);
    Image3->setPixmap(icon(QStringLiteral(":/icons/pen.png")));
    Image3->hide();
    lblSounds = control(new QLabel(QStringLiteral("Select a file and click the speaker to listen. "
                                                  "Click the pen to paste the tag."),
                                   Frame4),
                        "lblSounds");
    place(lblSounds, 480, 1440, 1905, 720);
    lblSounds->setWordWrap(true);
    lblSounds->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Four lines of the hint have to fit its designed height.
    lblSounds->setFont(designFont(7.5));
    lblSounds->hide();

    // Font frame: size buttons, mixer, label-buttons.
    Frame7 = frame(c, "Frame7", QStringLiteral("Font"), 5040, 240, 3135, 2535);
    const int optionTops[7] = {240, 510, 790, 1080, 1400, 1730, 2040};
    const char* optionNames[7] = {"Option1", "Option2", "Option3", "Option4",
                                  "Option5", "Option6", "Option7"};
    QRadioButton** options[7] = {&Option1, &Option2, &Option3, &Option4,
                                 &Option5, &Option6, &Option7};
    for (int i = 0; i < 7; ++i) {
        *options[i] = control(new QRadioButton(QString::number(i + 1), Frame7), optionNames[i]);
        place(*options[i], 120, optionTops[i], 375, 255);
    }
    Option1->setChecked(true);

    lblMixer = control(new ClickLabel(QStringLiteral("Fontcolor"), Frame7), "lblMixer");
    place(lblMixer, 960, 240, 735, 255);
    lblMixer->setAlignment(Qt::AlignCenter);
    lblMixer->setForeColor(systemcolors::windowText());
    lblMixer->setBackColor(systemcolors::appWorkspace());
    // A border keeps the swatch apart from the frame when the mix is close to its grey.
    lblMixer->setSingleBorder(true);
    lblMixer->setToolTip(QStringLiteral("Click to paste the font-color-tag"));
    Line2 = control(new LineControl(Frame7), "Line2");
    Line2->setLineColor(QColor(255, 0, 0));
    Line2->setLineWidth(3);
    Line2->setPoints(960, 600, 1200, 600);
    Line4 = control(new LineControl(Frame7), "Line4");
    Line4->setLineColor(QColor(0, 255, 0));
    Line4->setLineWidth(3);
    Line4->setPoints(1200, 600, 1440, 600);
    Line3 = control(new LineControl(Frame7), "Line3");
    Line3->setLineColor(QColor(0, 0, 255));
    Line3->setLineWidth(3);
    Line3->setPoints(1440, 600, 1680, 600);
    const char* barNames[3] = {"vslKleur(0)", "vslKleur(1)", "vslKleur(2)"};
    for (int i = 0; i < 3; ++i) {
        auto* bar = control(new QScrollBar(Qt::Vertical, Frame7), barNames[i]);
        bar->setRange(0, 255);
        bar->setPageStep(5);
        bar->setSingleStep(1);
        // A dragged thumb reports its value when released, not on the way.
        bar->setTracking(false);
        place(bar, 960 + 240 * i, 720, 255, 1215);
        vslKleur[std::size_t(i)] = bar;
    }
    lblBackcolor = control(new ClickLabel(QStringLiteral("Backcolor"), Frame7), "lblBackcolor");
    place(lblBackcolor, 960, 2040, 735, 255);
    lblBackcolor->setAlignment(Qt::AlignCenter);
    lblBackcolor->setForeColor(systemcolors::windowText());
    lblBackcolor->setBackColor(systemcolors::appWorkspace());
    lblBackcolor->setSingleBorder(true);
    lblBackcolor->setToolTip(QStringLiteral("Click to paste the background-color-tag"));

    lblC = labelButton(Frame7, "lblC", QStringLiteral("Center"), 2040, 240, designFont(8.25));
    lblB = labelButton(Frame7, "lblB", QStringLiteral("Bold"), 2040, 600, designFont(8.25, true));
    lblI = labelButton(Frame7, "lblI", QStringLiteral("Italic"), 2040, 960,
                       designFont(8.25, false, true));
    lblU = labelButton(Frame7, "lblU", QStringLiteral("Underline"), 2040, 1320,
                       designFont(8.25, false, false, true));
    lblP = labelButton(Frame7, "lblP", QStringLiteral("Paragraph"), 2040, 1680, designFont(8.25));
    Label1 =
        labelButton(Frame7, "Label1", QStringLiteral("HTML tags"), 2040, 2040, designFont(8.25));
    Label1->setBackColor(systemcolors::lightGrey());
    Label1->setToolTip(QString());

    // Send frame.
    Frame6 = frame(c, "Frame6", QString(), 8280, 240, 1215, 2535);
    Label2 = control(new QLabel(QStringLiteral("Click icon to send"), Frame6), "Label2");
    place(Label2, 120, 240, 975, 495);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Image1 = control(new ClickLabel(QString(), Frame6), "Image1");
    place(Image1, 368, 840, 480, 480);
    Image1->setScaledContents(true);
    Image1->setPixmap(icon(QStringLiteral(":/icons/send.png")));
    Image1->setEnabled(false);
    File2 = control(new FileListBox(Frame6), "File2");
    place(File2, 120, 1560, 975, 735);
    File2->hide();

    // Editor frame: the notice lies beneath the editor and shows only while it is hidden.
    Frame5 = frame(c, "Frame5", QStringLiteral("Editor"), 2040, 2880, 7455, 3255);
    Frame5->setToolTip(QStringLiteral("Right click for menu"));
    Label3 = control(new ClickLabel(QStringLiteral("Your message is queued in Zendrel. Select Send "
                                                   "Message from the Edit menu for a new message "
                                                   "or Exit to quit Ornaquil"),
                                    Frame5),
                     "Label3");
    place(Label3, 360, 600, 5295, 1215);
    Label3->setWordWrap(true);
    Label3->setFont(designFont(12, true));
    Label3->setForeColor(QColor(0, 0, 255));
    Label3->setToolTip(QStringLiteral("Right click for menu"));
    Label3->hide();
    txtSendMessage = control(new EditorBox(Frame5), "txtSendMessage");
    place(txtSendMessage, 120, 240, 7215, 2835);
    txtSendMessage->setFont(designFont(9.75));
    txtSendMessage->setToolTip(QStringLiteral("Right click for menu"));
}

void frmOrnaquil::buildMenus()
{
    QMenuBar* bar = menuBar;

    mnuFile = topMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnuSetup = submenu(mnuFile, "mnuSetup", QStringLiteral("&Setup"));
    mnuSetupEdit = submenu(mnuSetup, "mnuSetupEdit", QStringLiteral("&Edit"));
    mnuSetupHeader = item(mnuSetupEdit, "mnuSetupHeader", QStringLiteral("&Header.txt"));
    mnuSetupHTML = item(mnuSetupEdit, "mnuSetupHTML", QStringLiteral("H&TMLtags.txt"));
    mnuSetupSig = item(mnuSetupEdit, "mnuSetupSig", QStringLiteral("&Sig.txt"));
    mnuEditOrnaquilini = item(mnuSetupEdit, "mnuEditOrnaquilini", QStringLiteral("&Ornaquil.ini"));
    mnuPersonal = item(mnuSetup, "mnuPersonal", QStringLiteral("&Personal"));
    mnuSetPathtozendrel =
        item(mnuSetup, "mnuSetPathtozendrel", QStringLiteral("&Set Path to Zendrel"));
    mnuFileExit = item(mnuFile, "mnuFileExit", QStringLiteral("&Exit"));

    mnuMessage = topMenu(bar, "mnuMessage", QStringLiteral("&Edit"));
    mnuSendMessage = item(mnuMessage, "mnuSendMessage", QStringLiteral("Edit a &Message"),
                          QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuMessageEdit = item(mnuMessage, "mnuMessageEdit", QStringLiteral("Edit a &Text-file"));

    mnuAdditionaltokens = topMenu(bar, "mnuAdditionaltokens", QStringLiteral("Additional tokens"));
    mnuAdditionaltokens->menuAction()->setVisible(false);

    mnuOptions = topMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    mnuDateTime = item(mnuOptions, "mnuDateTime", QStringLiteral("&Date Time stamp"),
                       QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuHTMLEmail = item(mnuOptions, "mnuHTMLEmail", QStringLiteral("&E-mail"),
                        QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuHTMLhomepage = item(mnuOptions, "mnuHTMLhomepage", QStringLiteral("&Homepage"),
                           QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuCrollingtext = item(mnuOptions, "mnuCrollingtext", QStringLiteral("&Marquee"),
                           QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuPreview = item(mnuOptions, "mnuPreview", QStringLiteral("&Preview"),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuSig = item(mnuOptions, "mnuSig", QStringLiteral("&Signature"),
                  QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuTables = item(mnuOptions, "mnuTables", QStringLiteral("&Tables"),
                     QKeySequence(Qt::CTRL | Qt::Key_T));

    mnufontsize = topMenu(bar, "mnufontsize", QStringLiteral("Fo&nts"));
    mnuFontFontcolor = item(mnufontsize, "mnuFontFontcolor", QStringLiteral("Font &Color"));
    mnuFontFontsize = submenu(mnufontsize, "mnuFontFontsize", QStringLiteral("Font &Size"));
    mnuFontSize1 = item(mnuFontFontsize, "mnuFontSize1", QStringLiteral("&1"));
    MnuFontsize2 = item(mnuFontFontsize, "MnuFontsize2", QStringLiteral("&2"));
    mnufontsize3 = item(mnuFontFontsize, "mnufontsize3", QStringLiteral("&3"));
    mnuFontsize4 = item(mnuFontFontsize, "mnuFontsize4", QStringLiteral("&4"));
    mnuFontSize5 = item(mnuFontFontsize, "mnuFontSize5", QStringLiteral("&5"));
    mnufontSize6 = item(mnuFontFontsize, "mnufontSize6", QStringLiteral("&6"));
    mnufontsize7 = item(mnuFontFontsize, "mnufontsize7", QStringLiteral("&7"));
    mnuFontfontstyle = submenu(mnufontsize, "mnuFontfontstyle", QStringLiteral("Font St&yle"));
    mnuFontFontstyle1 = item(mnuFontfontstyle, "mnuFontFontstyle1", QString());
    mnuFontfontstyle2 = item(mnuFontfontstyle, "mnuFontfontstyle2", QString());
    mnuFontfontstyle3 = item(mnuFontfontstyle, "mnuFontfontstyle3", QString());
    mnuFontfontstyle4 = item(mnuFontfontstyle, "mnuFontfontstyle4", QString());
    mnuFontfontstyle5 = item(mnuFontfontstyle, "mnuFontfontstyle5", QString());

    mnuTags = topMenu(bar, "mnuTags", QStringLiteral("&Tags"));
    mnuTagsBold = item(mnuTags, "mnuTagsBold", QStringLiteral("Bold"));
    mnuTagsCenter = item(mnuTags, "mnuTagsCenter", QStringLiteral("Center"));
    mnuTagsHR = item(mnuTags, "mnuTagsHR", QStringLiteral("Hard Return"));
    mnuTagsItalic = item(mnuTags, "mnuTagsItalic", QStringLiteral("Italic"));
    mnuTagsLi = item(mnuTags, "mnuTagsLi", QStringLiteral("List"));
    mnuTagsP = item(mnuTags, "mnuTagsP", QStringLiteral("Paragraph"));
    mnuTagsSUB = item(mnuTags, "mnuTagsSUB", QStringLiteral("Subscript"));
    mnuTagssup = item(mnuTags, "mnuTagssup", QStringLiteral("Superscript"));
    mnuTagsunderline = item(mnuTags, "mnuTagsunderline", QStringLiteral("Underline"));
    mnuTagsnbsp = item(mnuTags, "mnuTagsnbsp", QStringLiteral("nbsp;"));

    mnuImages = bar->addAction(QStringLiteral("&Images"));
    mnuImages->setObjectName(QStringLiteral("mnuImages"));
    mnuImages->setVisible(false);
    mnuSounds = topMenu(bar, "mnuSounds", QStringLiteral("&Sounds"));
    mnuSoundsMidi = item(mnuSounds, "mnuSoundsMidi", QStringLiteral("&Midi"));
    mnuSoundsWave = item(mnuSounds, "mnuSoundsWave", QStringLiteral("&Wave"));

    mnuInfo = topMenu(bar, "mnuInfo", QStringLiteral("&Help"));
    mnuHelpAbout = item(mnuInfo, "mnuHelpAbout", QStringLiteral("&About"));
    mnuHelpCheck = item(mnuInfo, "mnuHelpCheck", QStringLiteral("&Check for update on the Web "));
    mnuHelpHelp = item(mnuInfo, "mnuHelpHelp", QStringLiteral("&Help"));

    // The two pop-up menus live in the menu bar, hidden, as in the designer.
    mnuPopup = topMenu(bar, "mnuPopup", QStringLiteral("&PopUpMenu"));
    mnuPopup->menuAction()->setVisible(false);
    mnuPopupCopy = item(mnuPopup, "mnuPopupCopy", QStringLiteral("Copy "));
    mnuPopupCutnPaste = item(mnuPopup, "mnuPopupCutnPaste", QStringLiteral("Cut "));
    mnuPopupDateTime = item(mnuPopup, "mnuPopupDateTime", QStringLiteral("Date time stamp"));
    mnuPopUpEmail = item(mnuPopup, "mnuPopUpEmail", QStringLiteral("E-Mail "));
    mnuPopUpFontstyles = item(mnuPopup, "mnuPopUpFontstyles", QStringLiteral("Fontstyles"));
    mnuPopUpHome = item(mnuPopup, "mnuPopUpHome", QStringLiteral("Homepage"));
    mnuPopUpScrollingtext = item(mnuPopup, "mnuPopUpScrollingtext", QStringLiteral("Marquee "));
    mnuPopupPaste = item(mnuPopup, "mnuPopupPaste", QStringLiteral("Paste"));
    mnuPopupPasteQuote = item(mnuPopup, "mnuPopupPasteQuote", QStringLiteral("Paste Quoted"));
    mnuPopUpPreview = item(mnuPopup, "mnuPopUpPreview", QStringLiteral("Preview"));
    mnuPopupSig = item(mnuPopup, "mnuPopupSig", QStringLiteral("Signature"));
    mnuPopupTables = item(mnuPopup, "mnuPopupTables", QStringLiteral("Tables"));
    mnuPopUp1 = topMenu(bar, "mnuPopUp1", QStringLiteral("PopUpMenu"));
    mnuPopUp1->menuAction()->setVisible(false);
    mnuPopUp1SendMessage =
        item(mnuPopUp1, "mnuPopUp1SendMessage", QStringLiteral("Edit a Message"));
}

std::array<QRadioButton*, 7> frmOrnaquil::sizeButtons() const
{
    return {Option1, Option2, Option3, Option4, Option5, Option6, Option7};
}

std::array<QAction*, 7> frmOrnaquil::sizeItems() const
{
    return {mnuFontSize1, MnuFontsize2, mnufontsize3, mnuFontsize4,
            mnuFontSize5, mnufontSize6, mnufontsize7};
}

std::array<QAction*, 5> frmOrnaquil::faceItems() const
{
    return {mnuFontFontstyle1, mnuFontfontstyle2, mnuFontfontstyle3, mnuFontfontstyle4,
            mnuFontfontstyle5};
}

void frmOrnaquil::wire()
{
    auto on = [this](QAction* action, void (frmOrnaquil::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(mnuSetupHeader, &frmOrnaquil::mnuSetupHeader_Click);
    on(mnuSetupHTML, &frmOrnaquil::mnuSetupHTML_Click);
    on(mnuSetupSig, &frmOrnaquil::mnuSetupSig_Click);
    on(mnuEditOrnaquilini, &frmOrnaquil::mnuEditOrnaquilini_Click);
    on(mnuPersonal, &frmOrnaquil::mnuPersonal_Click);
    on(mnuSetPathtozendrel, &frmOrnaquil::mnuSetPathtozendrel_Click);
    on(mnuFileExit, &frmOrnaquil::mnuFileExit_Click);
    on(mnuSendMessage, &frmOrnaquil::mnuSendMessage_Click);
    on(mnuMessageEdit, &frmOrnaquil::mnuMessageEdit_Click);
    on(mnuDateTime, &frmOrnaquil::mnuDateTime_Click);
    on(mnuHTMLEmail, &frmOrnaquil::mnuHTMLEmail_Click);
    on(mnuHTMLhomepage, &frmOrnaquil::mnuHTMLhomepage_Click);
    on(mnuCrollingtext, &frmOrnaquil::mnuCrollingtext_Click);
    on(mnuPreview, &frmOrnaquil::mnuPreview_Click);
    on(mnuSig, &frmOrnaquil::mnuSig_Click);
    on(mnuTables, &frmOrnaquil::mnuTables_Click);
    on(mnuFontFontcolor, &frmOrnaquil::mnuFontFontcolor_Click);
    const auto sizes = sizeItems();
    for (int n = 1; n <= 7; ++n)
        connect(sizes[std::size_t(n - 1)], &QAction::triggered, this,
                [this, n] { mnuFontSize_Click(n); });
    const auto faces = faceItems();
    for (int n = 1; n <= 5; ++n)
        connect(faces[std::size_t(n - 1)], &QAction::triggered, this,
                [this, n] { mnuFontFontstyle_Click(n); });
    on(mnuTagsBold, &frmOrnaquil::mnuTagsBold_Click);
    on(mnuTagsCenter, &frmOrnaquil::mnuTagsCenter_Click);
    on(mnuTagsHR, &frmOrnaquil::mnuTagsHR_Click);
    on(mnuTagsItalic, &frmOrnaquil::mnuTagsItalic_Click);
    on(mnuTagsLi, &frmOrnaquil::mnuTagsLi_Click);
    on(mnuTagsP, &frmOrnaquil::mnuTagsP_Click);
    on(mnuTagsSUB, &frmOrnaquil::mnuTagsSUB_Click);
    on(mnuTagssup, &frmOrnaquil::mnuTagssup_Click);
    on(mnuTagsunderline, &frmOrnaquil::mnuTagsunderline_Click);
    on(mnuTagsnbsp, &frmOrnaquil::mnuTagsnbsp_Click);
    on(mnuImages, &frmOrnaquil::mnuImages_Click);
    on(mnuSoundsMidi, &frmOrnaquil::mnuSoundsMidi_Click);
    on(mnuSoundsWave, &frmOrnaquil::mnuSoundsWave_Click);
    on(mnuHelpAbout, &frmOrnaquil::mnuHelpAbout_Click);
    on(mnuHelpCheck, &frmOrnaquil::mnuHelpCheck_Click);
    on(mnuHelpHelp, &frmOrnaquil::mnuHelpHelp_Click);
    on(mnuPopupCopy, &frmOrnaquil::mnuPopupCopy_Click);
    on(mnuPopupCutnPaste, &frmOrnaquil::mnuPopupCutnPaste_Click);
    on(mnuPopupDateTime, &frmOrnaquil::mnuPopupDateTime_Click);
    on(mnuPopUpEmail, &frmOrnaquil::mnuPopUpEmail_Click);
    on(mnuPopUpFontstyles, &frmOrnaquil::mnuPopUpFontstyles_Click);
    on(mnuPopUpHome, &frmOrnaquil::mnuPopUpHome_Click);
    on(mnuPopUpScrollingtext, &frmOrnaquil::mnuPopUpScrollingtext_Click);
    on(mnuPopupPaste, &frmOrnaquil::mnuPopupPaste_Click);
    on(mnuPopupPasteQuote, &frmOrnaquil::mnuPopupPasteQuote_Click);
    on(mnuPopUpPreview, &frmOrnaquil::mnuPopUpPreview_Click);
    on(mnuPopupSig, &frmOrnaquil::mnuPopupSig_Click);
    on(mnuPopupTables, &frmOrnaquil::mnuPopupTables_Click);
    on(mnuPopUp1SendMessage, &frmOrnaquil::mnuPopUp1SendMessage_Click);

    const auto buttons = sizeButtons();
    for (int n = 1; n <= 7; ++n)
        connect(buttons[std::size_t(n - 1)], &QRadioButton::clicked, this,
                [this, n] { Option_Click(n); });
    for (int i = 0; i < 3; ++i)
        connect(vslKleur[std::size_t(i)], &QScrollBar::valueChanged, this,
                [this, i] { vslKleur_Change(i); });

    connect(lblB, &ClickLabel::clicked, this, &frmOrnaquil::lblB_Click);
    connect(lblC, &ClickLabel::clicked, this, &frmOrnaquil::lblC_Click);
    connect(lblI, &ClickLabel::clicked, this, &frmOrnaquil::lblI_Click);
    connect(lblU, &ClickLabel::clicked, this, &frmOrnaquil::lblU_Click);
    connect(lblP, &ClickLabel::clicked, this, &frmOrnaquil::lblP_Click);
    connect(Label1, &ClickLabel::clicked, this, &frmOrnaquil::Label1_Click);
    connect(lblMixer, &ClickLabel::clicked, this, &frmOrnaquil::lblMixer_Click);
    connect(lblBackcolor, &ClickLabel::clicked, this, &frmOrnaquil::lblBackcolor_Click);
    connect(Image1, &ClickLabel::clicked, this, &frmOrnaquil::Image1_Click);
    connect(imgImage, &ClickLabel::clicked, this, &frmOrnaquil::imgImage_Click);
    connect(Image2, &ClickLabel::clicked, this, &frmOrnaquil::Image2_Click);
    connect(Image3, &ClickLabel::clicked, this, &frmOrnaquil::Image3_Click);

    connect(Drive1, &DriveListBox::changed, this, &frmOrnaquil::Drive1_Change);
    connect(Dir1, &DirListBox::changed, this, &frmOrnaquil::Dir1_Change);
    connect(File1, &FileListBox::clicked, this, &frmOrnaquil::File1_Click);

    connect(txtSendMessage, &EditorBox::textChanged, this, &frmOrnaquil::txtSendMessage_Change);
    connect(txtSendMessage, &EditorBox::keyPressed, this, &frmOrnaquil::txtSendMessage_KeyPress);
    connect(txtSendMessage, &EditorBox::mouseDown, this,
            [this](Qt::MouseButton b, QPoint pos) { txtSendMessage_MouseDown(b, pos); });
    connect(Label3, &ClickLabel::mouseDown, this, [this](Qt::MouseButton b, QPoint pos) {
        Label3_MouseDown(b, Label3->mapToGlobal(pos));
    });
    Frame5->installEventFilter(this);
}

bool frmOrnaquil::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Frame5 && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on the notice passes on to the frame as well; the notice has handled it.
        if (!Frame5->childAt(mouse->position().toPoint()))
            Frame5_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmOrnaquil::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

void frmOrnaquil::Form_Resize()
{
    if (!m_elastic)
        m_elastic = std::make_unique<Elastic>();
    m_elastic->FormResize(this);
    keepBottomRowInside();
}

void frmOrnaquil::keepBottomRowInside()
{
    // The designed places leave room for a title bar and menu of about 400 twips; real ones
    // are taller, so the bottom row would run off the window. The frames of that row, and
    // the list and editor filling them, end a few pixels above the bottom edge instead.
    const int margin = 4;
    for (QGroupBox* box : {Frame3, Frame5}) {
        const int room = client->height() - margin - box->y();
        if (box->height() > room && room > 0)
            box->resize(box->width(), room);
    }
    for (QWidget* filling : {static_cast<QWidget*>(File1), static_cast<QWidget*>(txtSendMessage)}) {
        const int room = filling->parentWidget()->height() - margin - filling->y();
        if (filling->height() > room && room > 0)
            filling->resize(filling->width(), room);
    }
}

void frmOrnaquil::popUp(QMenu* menu, QPoint globalPos, bool disableEditor)
{
    Frame5->setUpdatesEnabled(false);
    // Disabling the editor pushes the focus on to the next control; it comes back afterwards,
    // so typing goes on where it was.
    const bool hadFocus = txtSendMessage->hasFocus();
    if (disableEditor)
        txtSendMessage->setEnabled(false);
    QApplication::processEvents();
    // The chosen command runs inside exec, while the frame is still frozen.
    menu->exec(globalPos);
    if (disableEditor) {
        txtSendMessage->setEnabled(true);
        if (hadFocus)
            txtSendMessage->setFocus(Qt::PopupFocusReason);
    }
    Frame5->setUpdatesEnabled(true);
}

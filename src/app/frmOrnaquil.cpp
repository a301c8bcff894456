// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmOrnaquil.h"

#include "app/Defaults.h"
#include "app/Language.h"
#include "controls/ClassicLook.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/EditorBox.h"
#include "controls/FileListBox.h"
#include "controls/LineControl.h"
#include "editor/EditorFrame.h"
#include "editor/FaceItems.h"
#include "editor/FontFrame.h"
#include "editor/FontTags.h"
#include "editor/Inserts.h"
#include "editor/Speller.h"
#include "editor/TagToggles.h"
#include "editor/frmFind.h"
#include "editor/frmFontstyles.h"
#include "forms/Placement.h"
#include "forms/Settings.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "layout/Elastic.h"
#include "media/MediaBrowser.h"
#include "message/DraftKeeper.h"
#include "message/ReferenceCheck.h"
#include "message/SendFrame.h"
#include "message/frmOutbox.h"
#include "message/frmWritemessage.h"
#include "platform/Dictionaries.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "preview/PreviewCommand.h"
#include "preview/SetupCommands.h"
#include "preview/frmLivePreview.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"
#include "preview/modAboutBugfix.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Gives the window its icon just after its first paint.
class IconAfterFirstPaint : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, m_window, [window = m_window] {
                window->setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};

// Shows a modeless window, or brings it to the front when it is open already.
void showInFront(QWidget& window)
{
    // Showing a window that is visible already changes nothing, so the same three calls serve both
    // cases. It comes first because a hidden window can't become the active one.
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

frmOrnaquil::frmOrnaquil(Forms& forms, QWidget* owner) : AppForm(forms, owner)
{
    // Every other window is owned by this one.
    forms.setOwner(this);
    setObjectName(QStringLiteral("frmOrnaquil"));
    setWindowTitle(QStringLiteral("Ornaquil"));
    // The icon once the window is drawn: decoding it and handing it to the window system (in
    // every size it asks for) is no reason to draw the window later.
    installEventFilter(new IconAfterFirstPaint(this));
    setFont(classiclook::designFont(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    client = new QWidget(this);
    layout->addWidget(client);

    buildHiddenLabels();
    buildPanels();
    buildMenus();
    startDrafts();
    wire();
    connect(&forms.settings(), &Settings::personalChanged, this, &frmOrnaquil::showPersonal);

    setOuterSize(9585, 6345);
    moveOuter(60, 915);
}

// Elastic has to be a complete type where m_elastic is destroyed, and this file includes its
// header.
frmOrnaquil::~frmOrnaquil() = default;

// These labels store values and are not meant to be seen. LoadSettings fills them; callsign,
// email, homepage and mnuHelpCheck_Click read them, and SaveSettings writes the download page back
// from lblDownloadURL. Removing one as unused on screen would lose its setting.
void frmOrnaquil::buildHiddenLabels()
{
    auto hidden = [this](const char* name) {
        auto* label = new QLabel(client);
        label->setObjectName(QString::fromLatin1(name));
        label->setProperty("elasticControl", true);
        return label;
    };
    lblURL = hidden("lblURL");
    lblEmail = hidden("lblEmail");
    lblCall = hidden("lblCall");
    lblDownloadURL = hidden("lblDownloadURL");
    // Each label starts 1320 after the one before, at 2040, 3360, 4680 and 6000. With a width of
    // 1215 that leaves a gap of 105.
    int left = 2040;
    for (QLabel* label : {lblURL, lblEmail, lblCall, lblDownloadURL}) {
        place(label, left, 0, 1215, 135);
        label->hide();
        left += 1320;
    }

    Line1 = new LineControl(client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setProperty("elasticControl", true);
    // The line runs level, both ends having y 120, from x 120 to 9480 in a window designed 9585
    // wide.
    Line1->setLineColor(QColor(0, 0, 255));
    Line1->setPoints(120, 120, 9480, 120);
}

// Among sibling widgets a later one lies on top. The media browser, made after Frame5 and
// stretched over the whole client area, would cover the editor without the raise at the end.
// Frame7 and Frame6 are made after the browser and so stand above it already.
void frmOrnaquil::buildPanels()
{
    // The editor frame is the message being written for the others, so it is made first; it
    // is raised above them afterwards, so the order on screen stays the design's.
    Frame5 = new EditorFrame(client);
    // The media browser's frames are placed on the client area, which it covers whole.
    media = new MediaBrowser(forms(), *Frame5, client);
    // The grid manages the media browser alone, which therefore follows the client area's size.
    // The three frames are not in it, so it doesn't move or stretch them.
    auto* cover = new QGridLayout(client);
    cover->setContentsMargins(0, 0, 0, 0);
    cover->addWidget(media, 0, 0);
    Frame7 = new FontFrame(forms(), *Frame5, client);
    Frame6 = new SendFrame(forms(), *Frame5, *this, client);
    Frame5->raise();
}

QStringList frmOrnaquil::faceNames() const
{
    QStringList names;
    for (const QAction* face : m_faceItems)
        names << faceitems::caption(face);
    return names;
}

void frmOrnaquil::wire()
{
    wireTabOrder();

    Frame5->setMenus(mnuPopup, mnuPopUp1);
    media->setFolderMenus(mnuImages, mnuSounds->menuAction());
    connect(Frame5, &EditorFrame::messageChanged, Frame6, &SendFrame::messageChanged);
    connect(Frame5, &EditorFrame::messageChanged, this, &frmOrnaquil::message_Changed);
    Frame6->attachMeter(Frame5->txtSendMessage->document());
    connect(Frame5->txtSendMessage, &EditorBox::documentReplaced, Frame6, &SendFrame::attachMeter);
    connect(Frame6, &SendFrame::queued, this, &frmOrnaquil::message_Queued);
    mnuSpellingOn->setCheckable(true);
    connect(&forms().settings(), &Settings::spellingChanged, this, &frmOrnaquil::applySpelling);
}

void frmOrnaquil::mnuSpellingOn_Click()
{
    Settings& settings = forms().settings();
    // The dictionary in use stays the one chosen, also when it was the system's.
    const QString inUse = Frame5->spellingLanguage();
    settings.setSpelling(
        {mnuSpellingOn->isChecked(), inUse.isEmpty() ? settings.spelling().language : inUse});
}

void frmOrnaquil::wireTabOrder()
{
    // As the window reads: the media column and the thumbnail, the font frame top to bottom
    // and left to right, the send icon and the meter under it, then the editor frame and the
    // message.
    QList<QWidget*> order{media->Drive1,   media->Dir1,   media->File1,
                          media->imgImage, media->Image2, media->Image3};
    for (QWidget* option : Frame7->sizeButtons())
        order << option;
    order << Frame7->lblMixer;
    for (QWidget* bar : Frame7->vslKleur)
        order << bar;
    order << Frame7->lblBackcolor << Frame7->lblC << Frame7->lblB << Frame7->lblI << Frame7->lblU
          << Frame7->lblP << Frame7->Label1 << Frame6->Image1 << Frame6->lblMeter << Frame5
          << Frame5->txtSendMessage;
    // setTabOrder links two widgets, so the list is walked in overlapping pairs: first with
    // second, second with third, and so on. Going front to back keeps the earlier links intact. Qt
    // wants both widgets of a pair in the same window, so this runs after the panels are built.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmOrnaquil::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first. The widget already has its new size at this point,
    // so Form_Resize can measure it.
    Form::resizeEvent(event);
    Form_Resize();
}

void frmOrnaquil::Form_Resize()
{
    // Form_Load makes the layout object and records the design in it. A resize that comes before
    // that finds none and gets one here, so the call below has an object to work on; Form_Load
    // later puts its own in place.
    if (!m_elastic)
        m_elastic = std::make_unique<Elastic>();
    m_elastic->FormResize(this);
    // Comes after the scaling, because it corrects heights the scaling has just set. In the other
    // order they would be set back.
    keepBottomRowInside();
}

void frmOrnaquil::keepBottomRowInside()
{
    // The designed places leave room for a title bar and menu of about 400 twips; real ones
    // are taller, so the bottom row would run off the window. The frames of that row, and
    // the list and editor filling them, end a few pixels above the bottom edge instead.
    const int margin = 4;
    // Pixels, measured in the client area. With a client height of 400 and a frame at y 250, room
    // is 400 - 4 - 250 = 146, so a frame 160 high is cut to 146 and one 140 high is left. Frames
    // are shortened here, not lengthened, and when no room is left at all the height stays as it
    // was. The cast gives the list one element type.
    for (QGroupBox* box : {media->Frame3, static_cast<QGroupBox*>(Frame5)}) {
        const int room = client->height() - margin - box->y();
        if (box->height() > room && room > 0)
            box->resize(box->width(), room);
    }
    // Has to follow the loop above, since the room is measured against the parent's height after
    // it was cut. In a frame now 146 high, a list at y 20 may be 146 - 4 - 20 = 122 high.
    for (QWidget* filling :
         {static_cast<QWidget*>(media->File1), static_cast<QWidget*>(Frame5->txtSendMessage)}) {
        const int room = filling->parentWidget()->height() - margin - filling->y();
        if (filling->height() > room && room > 0)
            filling->resize(filling->width(), room);
    }
}

// ---- Settings ---------------------------------------------------------------------------------

void frmOrnaquil::showSettings(const Settings& settings)
{
    // A folder that doesn't exist leaves the media list where it is.
    media->Dir1->setPath(platform::localPath(settings.mediaFolder()));

    // Each size change lays the controls out again; a value that is no number is passed over.
    const Settings::WindowPlace place = settings.windowPlace();
    if (place.width)
        setOuterWidth(*place.width);
    if (place.height)
        setOuterHeight(*place.height);
    if (place.left)
        moveOuter(*place.left, outerTop());
    if (place.top)
        moveOuter(outerLeft(), *place.top);

    lblDownloadURL->setText(settings.downloadPage());

    EditorBox* editor = Frame5->txtSendMessage;
    const Settings::EditorLook look = settings.editorLook();
    QFont font = editor->font();
    if (look.fontSize)
        font.setPointSizeF(*look.fontSize);
    if (!look.fontName.isEmpty())
        font.setFamily(look.fontName);
    editor->setFont(font);
    if (look.foreColor) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, defaults::colorFromNumber(*look.foreColor));
        editor->setPalette(palette);
    }

    const QStringList names = settings.faces();
    for (qsizetype n = 0; n < m_faceItems.size(); ++n)
        faceitems::setCaption(m_faceItems[n], names.value(n));
    showPersonal();
    // The dictionary loads once the window is up: nobody types before it shows.
    QTimer::singleShot(0, this, &frmOrnaquil::applySpelling);
}

void frmOrnaquil::setDictionaryFolders(const QStringList& folders)
{
    m_dictionaryFolders = folders;
    applySpelling();
}

void frmOrnaquil::applySpelling()
{
    const Settings::Spelling wanted = forms().settings().spelling();
    const QStringList folders =
        m_dictionaryFolders.value_or(platform::dictionaryFolders(forms().programFolder()));
    // Loading a dictionary takes a moment: not again for the same choice.
    if (m_spellingApplied && m_spellingApplied->first == wanted &&
        m_spellingApplied->second == folders)
        return;
    m_spellingApplied = {wanted, folders};
    const EditorFrame::Spelling state = Frame5->setSpelling(
        wanted.on, wanted.language, folders, forms().programFile(QStringLiteral("userwords.txt")));

    // The menu: the switch, then the dictionaries, or why there are none.
    for (QAction* action : mnuSpelling->actions()) {
        if (action == mnuSpellingOn)
            continue;
        mnuSpelling->removeAction(action);
        action->deleteLater();
    }
    mnuSpellingOn->setChecked(state == EditorFrame::Spelling::On);
    mnuSpellingOn->setEnabled(state == EditorFrame::Spelling::On ||
                              state == EditorFrame::Spelling::Off);
    mnuSpelling->addSeparator();
    QString why;
    switch (state) {
    case EditorFrame::Spelling::NotBuiltIn:
        why = tr("This copy of Ornaquil was built without Hunspell, so it checks no spelling.");
        break;
    case EditorFrame::Spelling::NoDictionary:
        why = tr("No spelling dictionary is installed (on Debian: hunspell-en-us, "
                 "hunspell-de-de or another hunspell package).");
        break;
    case EditorFrame::Spelling::Unreadable:
        why = tr("The spelling dictionary can't be read.");
        break;
    case EditorFrame::Spelling::On:
    case EditorFrame::Spelling::Off:
        break;
    }
    if (!why.isEmpty()) {
        QAction* reason = mnuSpelling->addAction(why);
        reason->setObjectName(QStringLiteral("mnuSpellingWhy"));
        reason->setEnabled(false);
        mnuSpellingOn->setToolTip(why);
        return;
    }
    mnuSpellingOn->setToolTip(QString());
    auto* languages = new QActionGroup(mnuSpelling);
    const QString inUse = Frame5->spellingLanguage();
    const QMap<QString, QString> found = Speller::dictionaries(folders);
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const QString name = it.key();
        QAction* language =
            mnuSpelling->addAction(QStringLiteral("%1 (%2)").arg(Speller::displayName(name), name));
        language->setObjectName(QStringLiteral("mnuSpelling_") + name);
        language->setCheckable(true);
        language->setChecked(name == inUse);
        language->setActionGroup(languages);
        connect(language, &QAction::triggered, this, [this, name] {
            forms().settings().setSpelling({true, name});
        });
    }
}

void frmOrnaquil::keepSettings(Settings& settings) const
{
    settings.setMediaFolder(QDir::toNativeSeparators(media->Dir1->path()));
    settings.setWindowPlace({outerWidth(), outerHeight(), outerLeft(), outerTop()});
    const EditorBox* editor = Frame5->txtSendMessage;
    Settings::EditorLook look;
    const double size = editor->font().pointSizeF();
    look.fontSize = size > 0 ? size : QFontInfo(editor->font()).pointSizeF();
    look.fontName = editor->font().family();
    look.foreColor = defaults::numberFromColor(editor->palette().color(QPalette::Text));
    settings.setEditorLook(look);
}

void frmOrnaquil::showPersonal()
{
    const Settings& settings = forms().settings();
    lblURL->setText(settings.homepage());
    lblEmail->setText(settings.email());
    lblCall->setText(settings.callsign());
}

QString frmOrnaquil::callsign() const
{
    return forms().settings().callsign();
}

QString frmOrnaquil::email() const
{
    return forms().settings().email();
}

QString frmOrnaquil::homepage() const
{
    return forms().settings().homepage();
}

// ---- What the opened windows report -----------------------------------------------------------

void frmOrnaquil::windowCreated(Form& window)
{
    if (auto* header = qobject_cast<frmWritemessage*>(&window)) {
        connect(header, &frmWritemessage::accepted, this, &frmOrnaquil::header_Accepted);
        connect(header, &frmWritemessage::cancelled, this, &frmOrnaquil::header_Cancelled);
        connect(header, &frmWritemessage::headerChanged, this, &frmOrnaquil::message_Changed);
    } else if (auto* faces = qobject_cast<frmFontstyles*>(&window)) {
        // The menu captions are the one authority for the face names.
        faces->setFaces(faceNames());
        connect(faces, &frmFontstyles::faceChosen, this, &frmOrnaquil::insertFace);
    } else if (auto* open = qobject_cast<frmOpenFile*>(&window)) {
        connect(open, &frmOpenFile::fileRead, Frame5, &EditorFrame::appendFile);
    } else if (auto* save = qobject_cast<frmSaveFile*>(&window)) {
        save->setMessage(Frame5);
        connect(save, &frmSaveFile::finished, this, &frmOrnaquil::endProgram);
    } else if (auto* tables = qobject_cast<frmTables*>(&window)) {
        connect(tables, &frmTables::tableChosen, this, &frmOrnaquil::insertTable);
    } else if (auto* marquee = qobject_cast<frmScrollingtext*>(&window)) {
        connect(marquee, &frmScrollingtext::marqueeChosen, this, &frmOrnaquil::insertMarquee);
    } else if (auto* find = qobject_cast<frmFind*>(&window)) {
        find->setEditor(Frame5->txtSendMessage, &m_search);
    } else if (auto* outbox = qobject_cast<frmOutbox*>(&window)) {
        outbox->setMessage(Frame5, this);
        outbox->setAirtime(&Frame6->airtimeSettings());
        connect(outbox, &frmOutbox::messageBack, this, &frmOrnaquil::outbox_MessageBack);
    }
}

void frmOrnaquil::header_Accepted()
{
    // Both properties are set because the two ways a message ends differ: header_Cancelled hides
    // the entry, message_Queued disables it.
    mnuMessageEdit->setVisible(true);
    mnuMessageEdit->setEnabled(true);
    Frame5->beginMessage();
    // Takes the activation back from the window that led here, the header dialog or the outbox, so
    // typing can go to the message. A main window that isn't shown is left alone.
    if (isVisible())
        activateWindow();
}

// Undoes mnuSendMessage_Click, which disabled the entry for starting a message when it opened the
// header dialog.
void frmOrnaquil::header_Cancelled()
{
    Frame5->cancelMessage();
    mnuSendMessage->setEnabled(true);
    mnuMessageEdit->setVisible(false);
}

// The message has left the editor for the outgoing folder, so its draft has no more use. The entry
// for a new message opens again and the one for adding a text file closes, the reverse of the
// state while writing.
void frmOrnaquil::message_Queued()
{
    Frame5->messageQueued();
    discardDraft();
    mnuSendMessage->setEnabled(true);
    mnuMessageEdit->setEnabled(false);
}

void frmOrnaquil::outbox_MessageBack(const QueuedMessage::Message& message)
{
    // As if the header had been typed and confirmed and the body written: the dialog holds the
    // header, hidden, and the send icon queues the message again.
    Frame5->hideNotice();
    // Asking for the dialog loads it if needed, but it isn't shown. The header has to be in it
    // before the message can be queued again.
    forms().frmWritemessage().setHeader(message.header);
    // mnuSendMessage_Click would have done this, but it is bypassed here.
    mnuSendMessage->setEnabled(false);
    header_Accepted();
    // Put in last, after header_Accepted has begun the message, so nothing done to the editor at
    // that point can touch the returned body.
    Frame5->txtSendMessage->setText(message.body);
}

// Unlike insertTable and insertMarquee, this doesn't close the window the choice came from, so
// another face can be picked from it.
void frmOrnaquil::insertFace(const QString& name)
{
    // Like the menu, not guarded: a hidden editor takes the tag too.
    Frame5->insertAtCaret(fonttags::faceTag(name));
    // The face window has the activation; the editor's focus counts only once this window has
    // it back.
    if (Frame5->isBeingWritten())
        activateWindow();
    Frame5->focus();
}

void frmOrnaquil::insertTable(const QString& table)
{
    // A message may have been queued while the dialog stood open: keep the table for the
    // next one.
    if (!Frame5->isBeingWritten())
        return;
    // The table goes in where the caret stands, then the caret moves to the end of the text. A
    // table put into the middle therefore leaves the caret behind whatever follows it, while
    // insertMarquee doesn't move it further.
    Frame5->insertAtCaret(table);
    Frame5->txtSendMessage->moveCaretToEnd();
    Frame5->focus();
    // Closed after the table is in the message. When the check above returns early the dialog
    // stays open with what was entered.
    forms().frmTables().close();
}

void frmOrnaquil::insertMarquee(const QString& marquee)
{
    // The same rule as for a table: with no message being written nothing is inserted and the
    // dialog stays open.
    if (!Frame5->isBeingWritten())
        return;
    Frame5->insertAtCaret(marquee);
    Frame5->focus();
    // An open picker stays: its colour may still go into the next marquee.
    forms().frmScrollingtext().close();
}

// ---- Set-up ------------------------------------------------------------------------------------

void frmOrnaquil::mnuSetupHeader_Click()
{
    // This and the next three handlers differ in the file name alone. The names are in lower case
    // although the menu shows capitals, which can matter on file systems that tell the two apart.
    setupfiles::edit(forms(), QStringLiteral("header.txt"));
}

void frmOrnaquil::mnuSetupHTML_Click()
{
    setupfiles::edit(forms(), QStringLiteral("htmltags.txt"));
}

void frmOrnaquil::mnuSetupSig_Click()
{
    setupfiles::edit(forms(), QStringLiteral("sig.txt"));
}

void frmOrnaquil::mnuEditOrnaquilini_Click()
{
    setupfiles::edit(forms(), QStringLiteral("ornaquil.ini"));
}

// ---- Edit --------------------------------------------------------------------------------------

void frmOrnaquil::mnuSendMessage_Click()
{
    // A notice left in the editor frame is taken away before the new message starts, as
    // outbox_MessageBack does too.
    Frame5->hideNotice();
    frmWritemessage& header = forms().frmWritemessage();
    if (header.isVisible())
        header.raise(); // shown again from the frame's menu while it is open already
    header.show();
    header.activateWindow();
    // One message at a time: the entry stays disabled until header_Cancelled or message_Queued
    // enables it.
    mnuSendMessage->setEnabled(false);
}

void frmOrnaquil::mnuPopUp1SendMessage_Click()
{
    // Calls the handler directly rather than triggering the other action, because a disabled
    // action doesn't trigger and that one is disabled as soon as the header dialog has been
    // opened.
    mnuSendMessage_Click();
}

void frmOrnaquil::mnuOutbox_Click()
{
    showInFront(forms().frmOutbox());
}

void frmOrnaquil::mnuQueueMessage_Click()
{
    // Exactly the icon's click: a disabled icon (nothing new to send) does nothing here either.
    Frame6->Image1_Click();
}

void frmOrnaquil::mnuFind_Click()
{
    if (Frame5->isBeingWritten())
        forms().window<frmFind>().showFor(false);
}

void frmOrnaquil::mnuReplace_Click()
{
    if (Frame5->isBeingWritten())
        forms().window<frmFind>().showFor(true);
}

void frmOrnaquil::mnuFindNext_Click()
{
    if (!Frame5->isBeingWritten())
        return;
    if (m_search.text.isEmpty()) {
        mnuFind_Click();
        return;
    }
    if (!textsearch::findNext(Frame5->txtSendMessage, m_search))
        platform::services().messageBox(tr("\"%1\" is not in the message.").arg(m_search.text));
}

void frmOrnaquil::mnuMessageEdit_Click()
{
    // Not modal: the message stays editable while a file is chosen.
    showInFront(forms().frmOpenFile());
}

// ---- Options -----------------------------------------------------------------------------------

void frmOrnaquil::mnuDateTime_Click()
{
    inserts::dateTime(*Frame5);
}

void frmOrnaquil::mnuHTMLEmail_Click()
{
    // The address is read from its label at the click, so the link carries the setting in force
    // now.
    inserts::emailLink(*Frame5, email());
}

void frmOrnaquil::mnuHTMLhomepage_Click()
{
    inserts::homepageLink(*Frame5, homepage());
}

void frmOrnaquil::mnuSig_Click()
{
    // Passes the path of the file, not its text, so the reading is left to the helper and can be
    // done afresh for each insert.
    inserts::signature(*Frame5, forms().programFile(QStringLiteral("sig.txt")));
}

void frmOrnaquil::mnuPreview_Click()
{
    preview::showPreview(forms(), *Frame5, callsign(), this, [this] { mnuLivePreview_Click(); });
}

void frmOrnaquil::mnuLivePreview_Click()
{
    // Made on the first call and kept. Later calls skip the placing as well, so the preview comes
    // to the front where the user left it.
    if (!m_livePreview) {
        // The preview is given a function, not a page: each call builds the page from the message
        // and callsign as they are then. This window is also its parent, so the captured pointer
        // lasts as long as the preview does.
        m_livePreview = new frmLivePreview(
            [this] { return preview::livePage(forms(), *Frame5, callsign()); }, this);
        // Filled before it is shown, so it doesn't open empty.
        m_livePreview->refresh();
        // Beside the editor, which it follows, rather than wherever the window system puts it.
        // Its frame is not known before it is shown; the main window's is the same kind.
        if (const QScreen* screen = this->screen()) {
            // Frame size less inner size is what title bar and borders add. With a frame of 656 by
            // 519 around 640 by 480 that is 16 by 39, so a preview of 500 by 400 is reckoned as
            // 516 by 439.
            const QSize outer = m_livePreview->size() + (frameGeometry().size() - size());
            // The available geometry leaves out task bars and docks, so the place is chosen from
            // room the preview can really use.
            m_livePreview->move(
                placement::besideOwner(frameGeometry(), outer, screen->availableGeometry()));
        }
    }
    showInFront(*m_livePreview);
}

frmLivePreview* frmOrnaquil::livePreview() const
{
    // Null until mnuLivePreview_Click has made the preview, so a caller has to check.
    return m_livePreview;
}

void frmOrnaquil::mnuCheckMessage_Click()
{
    referencecheck::showCheck(forms(), *Frame5, this);
}

void frmOrnaquil::mnuTables_Click()
{
    // Without a message a table has nowhere to go, so the dialog isn't opened. insertTable checks
    // again, since the message may have been queued by the time the table is chosen.
    if (Frame5->isBeingWritten())
        frmTables::open(forms());
}

void frmOrnaquil::mnuCrollingtext_Click()
{
    // Checked here on opening and once more in insertMarquee, for the same reason as with tables.
    if (Frame5->isBeingWritten())
        frmScrollingtext::open(forms());
}

// ---- Fonts -------------------------------------------------------------------------------------

void frmOrnaquil::mnuFontFontcolor_Click()
{
    // Checked for the editor when the colour comes, not now.
    frmColorpicker& picker =
        frmColorpicker::open(forms(), QStringLiteral("COLOR"), frmTables::pickerPlace(forms()));
    // The value is put between double quotes as it comes: red gives an opening FONT tag with COLOR
    // set to red. No closing tag is added. With this window as context, the connection ends when
    // either side is destroyed.
    connect(&picker, &frmColorpicker::colourChosen, this, [this](const QString& value) {
        if (Frame5->isBeingWritten())
            Frame5->insertAtCaret(QStringLiteral("<FONT COLOR=\"") + value + QStringLiteral("\">"));
    });
}

void frmOrnaquil::mnuFontSize_Click(int n)
{
    // Takes the same path as option n of the font frame, so the tag for a size is decided in one
    // place. wire passes numbers from 1 to 7.
    Frame7->Option_Click(n);
}

void frmOrnaquil::mnuFontFontstyle_Click(int n)
{
    // Not guarded: with no message open the tag goes into the hidden editor.
    if (n < 1 || n > m_faceItems.size())
        return;
    Frame5->insertAtCaret(fonttags::faceTag(faceitems::caption(m_faceItems[n - 1])));
}

// ---- Tags --------------------------------------------------------------------------------------

void frmOrnaquil::mnuTagsBold_Click()
{
    // This handler and the eight that follow, down to underline, each pass their own menu action
    // with the matching tag constant. The two must belong together: a wrong pair still compiles
    // and would toggle one tag under another tag's entry.
    tagtoggles::toggleItem(*Frame5, mnuTagsBold, tagtoggles::bold);
}

void frmOrnaquil::mnuTagsCenter_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsCenter, tagtoggles::center);
}

void frmOrnaquil::mnuTagsHR_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsHR, tagtoggles::hardReturn);
}

void frmOrnaquil::mnuTagsItalic_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsItalic, tagtoggles::italic);
}

void frmOrnaquil::mnuTagsLi_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsLi, tagtoggles::list);
}

void frmOrnaquil::mnuTagsP_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsP, tagtoggles::paragraph);
}

void frmOrnaquil::mnuTagsSUB_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsSUB, tagtoggles::subscript);
}

void frmOrnaquil::mnuTagssup_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagssup, tagtoggles::superscript);
}

void frmOrnaquil::mnuTagsunderline_Click()
{
    tagtoggles::toggleItem(*Frame5, mnuTagsunderline, tagtoggles::underline);
}

void frmOrnaquil::mnuTagsnbsp_Click()
{
    // An entity has no closing half, so it is inserted rather than toggled. It goes through
    // insertGuarded, where the face tags use insertAtCaret.
    Frame5->insertGuarded(QStringLiteral("&nbsp;"));
}

// ---- Images and sounds -------------------------------------------------------------------------

void frmOrnaquil::mnuImages_Click()
{
    // This handler and the two for sounds pass the click on. The media browser was also given the
    // actions of both entries in wire.
    media->mnuImages_Click();
}

void frmOrnaquil::mnuSoundsMidi_Click()
{
    media->mnuSoundsMidi_Click();
}

void frmOrnaquil::mnuSoundsWave_Click()
{
    media->mnuSoundsWave_Click();
}

// ---- Help --------------------------------------------------------------------------------------

void frmOrnaquil::mnuHelpAbout_Click()
{
    modAboutBugfix::ShowAbout(forms());
}

void frmOrnaquil::mnuHelpCheck_Click()
{
    // Whatever the settings file names, exactly as it stands.
    const QString address = forms().settings().downloadPage();
    if (platform::services().open(address) == platform::OpenResult::NotAccepted)
        platform::services().messageBox(
            tr("The address %1 can't be opened: the desktop has no program that "
               "opens it.")
                .arg(address));
}

void frmOrnaquil::mnuHelpHelp_Click()
{
    const QString page = language::helpPage(forms().programFolder());
    if (platform::services().open(page) == platform::OpenResult::NotAccepted)
        platform::services().messageBox(
            tr("The help page %1 can't be opened: the desktop has no program for "
               "web pages. Open the file in a web browser to read it.")
                .arg(QDir::toNativeSeparators(page)));
}

// ---- The editor's right-click menu -------------------------------------------------------------

void frmOrnaquil::mnuPopupCopy_Click()
{
    // The clipboard entries work on the editor frame's own text, so this window passes them on
    // without looking at the message.
    Frame5->mnuPopupCopy_Click();
}

void frmOrnaquil::mnuPopupCutnPaste_Click()
{
    Frame5->mnuPopupCutnPaste_Click();
}

void frmOrnaquil::mnuPopupPaste_Click()
{
    Frame5->mnuPopupPaste_Click();
}

void frmOrnaquil::mnuPopupPasteQuote_Click()
{
    // The settings file's path goes along, read from the registry at the click, which the other
    // clipboard entries don't need.
    Frame5->mnuPopupPasteQuote_Click(forms().iniFile());
}

void frmOrnaquil::mnuPopUpFontstyles_Click()
{
    frmFontstyles& window = forms().frmFontstyles();
    // Centred only while hidden, and before it is shown, so it doesn't jump. A window already open
    // stays where the user put it.
    if (window.isHidden())
        window.centerOnScreen();
    showInFront(window);
}

void frmOrnaquil::mnuPopupTables_Click()
{
    // Opens without the check mnuTables_Click makes, but insertTable still refuses a table when no
    // message is being written.
    frmTables::open(forms());
}

void frmOrnaquil::mnuPopUpScrollingtext_Click()
{
    // Here too the check is left to insertMarquee.
    frmScrollingtext::open(forms());
}

// The entries that repeat a command of the menu bar.
void frmOrnaquil::mnuPopupDateTime_Click()
{
    // Calling the menu bar's handler keeps both entries alike, so a change to the command is made
    // there once. The same goes for the four handlers that follow.
    mnuDateTime_Click();
}

void frmOrnaquil::mnuPopUpEmail_Click()
{
    mnuHTMLEmail_Click();
}

void frmOrnaquil::mnuPopUpHome_Click()
{
    mnuHTMLhomepage_Click();
}

void frmOrnaquil::mnuPopupSig_Click()
{
    mnuSig_Click();
}

void frmOrnaquil::mnuPopUpPreview_Click()
{
    // Goes the whole way of the menu command, including the callback that opens the live preview.
    mnuPreview_Click();
}

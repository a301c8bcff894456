// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/frmWritemessage.h"

#include "forms/Settings.h"

#include "controls/ClassicLook.h"
#include "controls/EditableCombo.h"
#include "forms/WindowRegistry.h"
#include "message/HostLists.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QValidator>
#include <QWindow>

#include <algorithm>

namespace {

QFont boldDesignFont(double points)
{
    return classiclook::designFont(points, true);
}

constexpr int kOuterWidth = 5445;
constexpr int kOuterHeight = 4635;
// Keeps a field to one line: a pasted or dropped text's line breaks and other control
// characters become a space before the field takes them.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Corrects the text in place and accepts it, so no input is refused. The cursor is placed by
    // cleaning the part before it separately, which keeps it behind the same text even if cleaning
    // changes the length.
    State validate(QString& input, int& pos) const override
    {
        const QString line = MessageFile::oneLine(input);
        if (line != input) {
            pos = int(MessageFile::oneLine(input.left(pos)).size());
            input = line;
        }
        return Acceptable;
    }
};

QLabel* label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
              const QFont& font)
{
    auto* text = new QLabel(caption, parent);
    text->setObjectName(QString::fromLatin1(name));
    Form::place(text, l, t, w, 255);
    text->setFont(font);
    return text;
}

QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h, const QFont& font,
                   const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    Form::place(box, l, t, w, h);
    box->setFont(font);
    box->setToolTip(tip);
    return box;
}

// Makes a button of the one size used here. Auto-default is switched off so that Enter does not
// press a button just because a dialog would treat it as a default.
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption, int l, int t,
                           const QFont& font, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    Form::place(b, l, t, 855, 375);
    b->setFont(font);
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace

frmWritemessage::frmWritemessage(WindowRegistry& windows, QWidget* owner)
    : Form(windows, owner,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmWritemessage"));
    setWindowTitle(tr("Write a message"));

    const QFont fieldFont = boldDesignFont(9.75);
    const QFont buttonFont = boldDesignFont(8.25);

    fra1 = new QGroupBox(this);
    fra1->setObjectName(QStringLiteral("fra1"));
    fra1->setAccessibleName(tr("Message header")); // no caption on screen
    place(fra1, 0, 0, 5415, 2175);
    fra2 = new QGroupBox(this);
    fra2->setObjectName(QStringLiteral("fra2"));
    fra2->setAccessibleName(tr("Address Book"));
    place(fra2, 0, 2160, 5415, 2415);

    Label1 = label(fra1, "Label1", tr("Type"), 120, 300, 675, fieldFont);
    txtType = textBox(fra1, "txtType", 840, 240, 375, 360, fieldFont,
                      tr("Type can be P(ersonal) or B(ulletin)"));
    txtType->setMaxLength(1);
    txtType->setText(QStringLiteral("P"));

    Label2 = label(fra1, "Label2", tr("To"), 1440, 300, 435, fieldFont);
    txtCall =
        textBox(fra1, "txtCall", 1920, 240, 1455, 360, fieldFont, tr("The addressees callsign"));
    txtCall->hide();
    cboTo = editablecombo::create(fra1); // the topic is taken as typed, never completed
    cboTo->setObjectName(QStringLiteral("cboTo"));
    place(cboTo, 1920, 240, 1455, 360);
    cboTo->setFont(fieldFont);
    cboTo->setToolTip(tr("Click to change to a bulletin"));

    lblName = label(fra1, "lblName", tr("Name"), 3480, 300, 675, fieldFont);
    txtName = textBox(fra1, "txtName", 4200, 240, 975, 360, fieldFont, tr("The addressees name"));

    Label3 = label(fra1, "Label3", tr("At"), 120, 780, 675, fieldFont);
    txtAt = textBox(fra1, "txtAt", 840, 720, 4335, 360, fieldFont,
                    tr("Hierarchical address of the addressees BBS or an area in case "
                       "of a bulletin"));
    txtAt->setMaxLength(60);

    Label4 = label(fra1, "Label4", tr("Title"), 120, 1260, 675, fieldFont);
    txtTitle =
        textBox(fra1, "txtTitle", 840, 1200, 4335, 360, fieldFont, tr("Write your subject here"));
    txtTitle->setMaxLength(26);

    cmdOK = commandButton(fra1, "cmdOK", tr("&Ok"), 840, 1680, buttonFont,
                          tr("Click to edit your message in Ornaquil"));
    cmdCancel = commandButton(fra1, "cmdCancel", tr("&Cancel"), 1800, 1680, buttonFont, QString());

    Label5 = label(fra2, "Label5", tr("Address Book"), 120, 120, 2415, buttonFont);
    liAddress = new QListWidget(fra2);
    liAddress->setObjectName(QStringLiteral("liAddress"));
    place(liAddress, 120, 360, 5175, 1980);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    liAddress->setFont(courier);
    liAddress->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liAddress->setToolTip(tr("Click to paste the full address to the fields in the upper area"));
    liAddress->setUniformItemSizes(true); // long lines are never measured one by one

    auto* oneLine = new OneLineValidator(this);
    for (QLineEdit* field : {txtType, txtCall, txtName, txtAt, txtTitle, cboTo->lineEdit()})
        field->setValidator(oneLine);

    connect(txtType, &QLineEdit::textChanged, this, &frmWritemessage::txtType_Change);
    connect(txtCall, &QLineEdit::textChanged, this, &frmWritemessage::txtCall_Change);
    connect(txtAt, &QLineEdit::textChanged, this, &frmWritemessage::txtAt_Change);
    // Only what is typed: a topic chosen from the list is taken as listed.
    connect(cboTo->lineEdit(), &QLineEdit::textEdited, this, &frmWritemessage::cboTo_Change);
    connect(liAddress, &QListWidget::itemClicked, this, &frmWritemessage::liAddress_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmWritemessage::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWritemessage::cmdCancel_Click);
    txtType->installEventFilter(this);
    cboTo->installEventFilter(this);
    for (QLineEdit* field : {txtType, txtCall, txtName, txtAt, txtTitle})
        connect(field, &QLineEdit::textChanged, this, &frmWritemessage::headerChanged);
    connect(cboTo, &QComboBox::editTextChanged, this, &frmWritemessage::headerChanged);
    liAddress->installEventFilter(this);

    // The labels name their fields; the two To fields take turns in one place.
    Label1->setBuddy(txtType);
    Label2->setBuddy(txtCall);
    txtCall->setAccessibleName(tr("To callsign"));
    cboTo->setAccessibleName(tr("To bulletin topic"));
    lblName->setBuddy(txtName);
    Label3->setBuddy(txtAt);
    Label4->setBuddy(txtTitle);
    Label5->setBuddy(liAddress);
    liAddress->setAccessibleName(tr("Address Book"));
    setCancelButton(cmdCancel);

    // A fixed border: the client area is the designed outer size less the frame, which the
    // window system tells us once the window is shown.
    setFixedSize(platform::pixelsFromTwips(kOuterWidth), platform::pixelsFromTwips(kOuterHeight));
}

void frmWritemessage::Form_Load()
{
    centerOn(parentWidget());
    readAddressBook(true);
    // A host folder chosen while the dialog is loaded brings its own address book and topics.
    connect(&windows().settings(), &Settings::hostFolderChanged, this,
            [this] { readAddressBook(false); });
}

void frmWritemessage::readAddressBook(bool askWhenMissing)
{
    m_hostFolder = windows().hostFolder();
    liAddress->clear();
    const QString path = hostlists::addressBook(m_hostFolder);
    if (std::optional<hostlists::Sorted> known = hostlists::cached(path)) {
        showAddressBook(*known, askWhenMissing);
        return;
    }
    // Read and sorted on a worker thread; the dialog answers meanwhile and its list fills when
    // the book is ready.
    m_addressBookPending = true;
    auto result = std::make_shared<hostlists::Sorted>();
    QThread* reader = QThread::create([path, result] { *result = hostlists::load(path); });
    connect(reader, &QThread::finished, this, [this, result, path, askWhenMissing] {
        // A book of a host folder left meanwhile is not shown.
        if (path != hostlists::addressBook(m_hostFolder))
            return;
        m_addressBookPending = false;
        showAddressBook(*result, askWhenMissing);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void frmWritemessage::showAddressBook(const hostlists::Sorted& book, bool askWhenMissing)
{
    switch (book.status) {
    case hostlists::Status::Missing:
        // Asked when the dialog opens; a host folder just chosen is not questioned again.
        if (askWhenMissing)
            windows().askForHostFolder();
        return;
    case hostlists::Status::Failed:
        return;
    case hostlists::Status::Read:
        break;
    }
    liAddress->addItems(*book.lines);
    // Chosen from the book or typed on meanwhile: the type's own fields stay as they are.
    if (txtType->text() == u'P') {
        txtCall->show();
        cboTo->hide();
    }
}

bool frmWritemessage::event(QEvent* event)
{
    // Read before handling: a deferred delete ends this object inside Form::event.
    const QEvent::Type type = event->type();
    const bool handled = Form::event(event);
    if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::Move)
        return handled;
    if (!m_sizeFixed && windowHandle()) {
        const QMargins m = windowHandle()->frameMargins();
        if (!m.isNull()) {
            m_sizeFixed = true;
            setFixedSize(platform::pixelsFromTwips(kOuterWidth) - m.left() - m.right(),
                         platform::pixelsFromTwips(kOuterHeight) - m.top() - m.bottom());
            // The design leaves no room for a title bar: the address book gives up what the
            // frame takes, so that its last row and scroll bar stay in the window.
            const int overflow = fra2->geometry().bottom() + 1 - height();
            if (overflow > 0) {
                fra2->resize(fra2->width(), fra2->height() - overflow);
                liAddress->resize(liAddress->width(), liAddress->height() - overflow);
            }
        }
    }
    return handled;
}

// Adds key, mouse and focus handling to three controls. Except for Enter in the address book, the
// event goes on to the control as usual.
bool frmWritemessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtType) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Backspace empties the field wherever the cursor stands. Tab, Delete and Ctrl
            // combinations yield no printable character and leave the type alone.
            if (key->key() == Qt::Key_Backspace)
                txtType_KeyPress(8);
            else if (typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() != 127)
                txtType_KeyPress(typed[0].unicode());
        } else if (event->type() == QEvent::MouseButtonPress) {
            txtType_MouseDown();
        }
    } else if (watched == liAddress && event->type() == QEvent::KeyPress) {
        // The arrow keys walk the book; Enter takes the entry, as a click does.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier, which must not count as a held key.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            liAddress_Click();
            return true;
        }
    } else if (watched == cboTo && event->type() == QEvent::FocusIn) {
        // Opening and closing its own list, or coming back from another window, is no new
        // visit of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cboTo_GotFocus();
    }
    return Form::eventFilter(watched, event);
}

void frmWritemessage::txtType_KeyPress(int keyAscii)
{
    Q_UNUSED(keyAscii);
    // The new character replaces the old one.
    txtType->clear();
}

void frmWritemessage::txtType_MouseDown()
{
    txtType->setFocus(Qt::MouseFocusReason);
}

// Fills the form from an existing header. The type goes first, because its change handling empties
// the fields set after it.
void frmWritemessage::setHeader(const MessageFile::Header& header)
{
    // Setting a line edit to the text it already has sends no textChanged, so the handler is
    // called directly.
    if (txtType->text() == header.type)
        txtType_Change(); // the same type: the other fields are emptied all the same
    else
        txtType->setText(header.type);
    // The handler has put the type in upper case by now, so a header with b is recognised as well.
    if (txtType->text() == u'B')
        cboTo->setEditText(header.to); // as a topic chosen from the list: kept as it was
    else
        txtCall->setText(header.to);
    txtAt->setText(header.at);
    txtTitle->setText(header.title);
}

// Puts the type in upper case, empties both To fields and the address, and shows the fields that
// belong to the type. An empty or other type matches neither branch and leaves the visible fields
// as they are.
void frmWritemessage::txtType_Change()
{
    const QString type = txtType->text().toUpper();
    if (type != txtType->text()) {
        // Without the blocker, setting the upper-case letter would call this handler again from
        // within itself.
        const QSignalBlocker quiet(txtType);
        txtType->setText(type);
    }
    txtCall->clear();
    cboTo->setEditText(QString());
    txtAt->clear();
    if (type == u'P') {
        lblName->show();
        txtName->show();
        txtCall->show();
        cboTo->hide();
        // P moves on to the callsign at once; B leaves the focus where it is.
        txtCall->setFocus(Qt::OtherFocusReason);
    } else if (type == u'B') {
        lblName->hide();
        txtName->hide();
        txtCall->hide();
        // The title is emptied for a bulletin only; a change to P keeps it.
        txtTitle->clear();
        cboTo->show();
    }
}

namespace {
// Setting the text calls the change handler once more, but by then the text is in upper case and
// the second pass stops there. The cursor goes to the end after each change, even one made in the
// middle.
void upperCaseToEnd(QLineEdit* box)
{
    const QString upper = box->text().toUpper();
    if (upper != box->text())
        box->setText(upper);
    box->setCursorPosition(int(box->text().size()));
}
} // namespace

void frmWritemessage::txtCall_Change()
{
    upperCaseToEnd(txtCall);
}

void frmWritemessage::txtAt_Change()
{
    upperCaseToEnd(txtAt);
}

// Holds a typed topic to six upper-case characters: "bulletin" becomes "BULLET" with a beep. Its
// own setText does not call it again, because textEdited reports the user's edits only.
void frmWritemessage::cboTo_Change()
{
    QLineEdit* edit = cboTo->lineEdit();
    QString text = edit->text().toUpper();
    const bool tooLong = text.size() > 6;
    if (tooLong)
        text.truncate(6);
    if (text != edit->text())
        edit->setText(text);
    edit->setCursorPosition(int(text.size()));
    if (tooLong)
        platform::services().beep();
}

void frmWritemessage::cboTo_GotFocus()
{
    cboTo->clear();
    txtName->clear();
    txtAt->clear();
    cboTo->setEditText(QString());
    const hostlists::Sorted topics = hostlists::sorted(platform::joinPath(
        m_hostFolder, QStringList{QStringLiteral("Bulls"), QStringLiteral("topics.txt")}));
    if (topics.status == hostlists::Status::Missing) {
        windows().askForHostFolder();
        return;
    }
    {
        // Filling the list must not pick its first topic as the text.
        const QSignalBlocker quiet(cboTo);
        cboTo->addItems(*topics.lines);
        cboTo->setCurrentIndex(-1);
        cboTo->setEditText(QString());
    }
}

// Takes an address book line apart by position: the callsign is the first 6 characters, the
// address the last 30, and the name field gets everything from the eighth on. In a line of 50
// characters the address starts at the 21st. A line shorter than 30 goes into the address whole.
void frmWritemessage::liAddress_Click()
{
    const QListWidgetItem* item = liAddress->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    // Must come before the fields are filled, since changing the type empties them.
    if (txtType->text() != u'P')
        txtType->setText(QStringLiteral("P"));
    txtCall->setText(entry.left(6));
    // header joins both To fields, so a topic left here would end up in front of the callsign.
    cboTo->setEditText(QString());
    txtAt->setText(entry.right(30));
    txtName->setText(entry.mid(7));
    txtName->setCursorPosition(0); // the name's start shows, not the address at its end
}

void frmWritemessage::cmdOK_Click()
{
    if (txtTitle->text().isEmpty()) {
        platform::services().messageBox(tr(" Title can't be empty!!"));
        txtTitle->setFocus(Qt::OtherFocusReason);
        return;
    }
    hide();
    emit accepted();
}

// The signal goes out before unload, while the form and its fields still exist for the listeners.
void frmWritemessage::cmdCancel_Click()
{
    emit cancelled();
    unload();
}

MessageFile::Header frmWritemessage::header() const
{
    // The two To fields are joined without asking the type, which works because the one not in use
    // is kept empty: topic "ALL" and no callsign give "ALL".
    return MessageFile::Header{txtType->text(), cboTo->currentText() + txtCall->text(),
                               txtAt->text(), txtTitle->text()};
}

// Unlike header, this keeps topic and callsign apart and includes the name, so restoreDraft can
// put each text back in its own field.
void frmWritemessage::fillDraft(Draft::Content& draft) const
{
    draft.type = txtType->text();
    draft.topic = cboTo->currentText();
    draft.call = txtCall->text();
    draft.name = txtName->text();
    draft.at = txtAt->text();
    draft.title = txtTitle->text();
}

// An unchanged type runs no handler here, but that does no harm, as each of the other fields is
// overwritten below.
void frmWritemessage::restoreDraft(const Draft::Content& draft)
{
    // The type first: its change handling shows the fields of that type and empties them.
    txtType->setText(draft.type);
    cboTo->setEditText(draft.topic);
    txtCall->setText(draft.call);
    txtName->setText(draft.name);
    txtAt->setText(draft.at);
    txtTitle->setText(draft.title);
}

// Closing the window counts as Cancel, so listeners get the same signal either way, and the close
// is not refused.
bool frmWritemessage::acceptClose()
{
    cmdCancel_Click();
    return true;
}

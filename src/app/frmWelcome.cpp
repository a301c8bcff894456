// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmWelcome.h"

#include "app/Defaults.h"
#include "app/DemoHost.h"
#include "app/ReadWrite2INI.h"
#include "app/frmPath2Zendrel.h"
#include "forms/Settings.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Callsigns and BBS names are letters, digits and the '-' of an SSID, in capitals.
QLineEdit* callBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The pattern has to match the whole text, so '@' can't be typed and stays free as the
    // separator in "CALL@BBS". It also accepts an empty box: QLineEdit sends returnPressed only
    // for acceptable input, so Enter still starts with nothing typed.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9/-]{0,12}")), box));
    // textEdited comes from the user's editing and not from setText, so putting the capitals back
    // doesn't call this again. setText moves the caret to the end; without restoring it, a letter
    // typed in the middle would throw the caret there.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const int caret = box->cursorPosition();
        box->setText(text.toUpper());
        box->setCursorPosition(caret);
    });
    return box;
}

// The callsign and home BBS of a stored AX.25 address "CALL@BBS".
std::pair<QString, QString> splitAddress(const QString& address)
{
    // Splits at the first '@': "PA3XYZ@PI8ABC" has it at 6, giving "PA3XYZ" and, from 7 on,
    // "PI8ABC". Without one the whole text is the callsign and the BBS is empty.
    const qsizetype at = address.indexOf(u'@');
    if (at < 0)
        return {address, QString()};
    return {address.left(at), address.mid(at + 1)};
}

} // namespace

frmWelcome::frmWelcome(Forms& forms, QWidget* owner)
    : AppForm(forms, owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(tr("Welcome to Ornaquil"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));

    lblIntro = new QLabel(tr("Ornaquil writes packet-radio mail and leaves it in Zendrel's "
                             "outgoing mail folder. Tell it who you are and where Zendrel is; "
                             "you can change both later in File, Setup."),
                          this);
    lblIntro->setObjectName(QStringLiteral("lblIntro"));
    lblIntro->setWordWrap(true);

    lblCall = new QLabel(tr("Your &callsign:"), this);
    lblCall->setObjectName(QStringLiteral("lblCall"));
    txtCall = callBox(this, "txtCall");
    txtCall->setPlaceholderText(tr("for example PA3XYZ"));
    lblCall->setBuddy(txtCall);
    lblBBS = new QLabel(tr("Your home &BBS:"), this);
    lblBBS->setObjectName(QStringLiteral("lblBBS"));
    txtBBS = callBox(this, "txtBBS");
    txtBBS->setPlaceholderText(tr("for example PI8ABC"));
    lblBBS->setBuddy(txtBBS);

    lblHost = new QLabel(tr("Zendrel's folder (the host folder):"), this);
    lblHost->setObjectName(QStringLiteral("lblHost"));
    optFound = new QRadioButton(this);
    optFound->setObjectName(QStringLiteral("optFound"));
    optOther = new QRadioButton(tr("&Another folder:"), this);
    optOther->setObjectName(QStringLiteral("optOther"));
    txtOther = new QLineEdit(this);
    txtOther->setObjectName(QStringLiteral("txtOther"));
    txtOther->setAccessibleName(tr("Another host folder"));
    cmdChoose = new QPushButton(tr("C&hoose..."), this);
    cmdChoose->setObjectName(QStringLiteral("cmdChoose"));
    cmdChoose->setAccessibleName(tr("Choose the host folder"));
    optDemo = new QRadioButton(tr("A &demo host folder, to try Ornaquil out"), this);
    optDemo->setObjectName(QStringLiteral("optDemo"));
    // The group is exclusive, so checking one option clears the other two; with one checked in
    // Form_Load, cmdStart_Click can take its last branch as the demo folder.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : {optFound, optOther, optDemo})
        group->addButton(option);

    cmdSkip = new QPushButton(tr("S&kip"), this);
    cmdSkip->setObjectName(QStringLiteral("cmdSkip"));
    cmdStart = new QPushButton(tr("&Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(lblCall, 0, 0);
    fields->addWidget(txtCall, 0, 1);
    fields->addWidget(lblBBS, 1, 0);
    fields->addWidget(txtBBS, 1, 1);
    auto* other = new QHBoxLayout;
    other->addWidget(optOther);
    other->addWidget(txtOther, 1);
    other->addWidget(cmdChoose);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSkip);
    buttons->addWidget(cmdStart);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblIntro);
    layout->addSpacing(6);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addWidget(lblHost);
    layout->addWidget(optFound);
    layout->addLayout(other);
    layout->addWidget(optDemo);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setCancelButton(cmdSkip);

    connect(cmdChoose, &QPushButton::clicked, this, &frmWelcome::cmdChoose_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmWelcome::cmdStart_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmWelcome::cmdSkip_Click);
    // Typing in the box selects its option. A setText from the program doesn't, so the handler in
    // Form_Load checks the option itself.
    connect(txtOther, &QLineEdit::textEdited, optOther, [this] { optOther->setChecked(true); });
    // Enter in a field starts, as the button drawn as the default promises.
    for (QLineEdit* field : {txtCall, txtBBS, txtOther})
        connect(field, &QLineEdit::returnPressed, cmdStart, &QPushButton::click);
    // Twips are 1440 to the inch, so the width is 5 inches. The height is left for Form_Load,
    // which knows which options are shown.
    resize(platform::pixelsFromTwips(7200), height());
}

bool frmWelcome::isFirstStart(const Forms& forms)
{
    return !QFileInfo::exists(forms.iniFile());
}

QStringList frmWelcome::candidates()
{
    return {platform::localPath(defaults::hostFolder())};
}

QString frmWelcome::foundHost()
{
    // A plain file with a candidate's name is passed over. An empty result tells Form_Load to
    // offer no found folder.
    for (const QString& folder : candidates()) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

void frmWelcome::Form_Load()
{
    const auto [call, bbs] = splitAddress(forms().settings().callsign());
    // The stored placeholder is no callsign to offer.
    if (forms().settings().callsign() != defaults::ax25Call()) {
        txtCall->setText(call);
        txtBBS->setText(bbs);
    }
    const QString found = foundHost();
    if (found.isEmpty()) {
        // With optFound hidden and unchecked, cmdStart_Click doesn't get to read its "folder"
        // property, which is set only in the other branch.
        optFound->hide();
        optDemo->setChecked(true);
    } else {
        optFound->setText(tr("&Zendrel found in %1").arg(QDir::toNativeSeparators(found)));
        // The caption holds the path in native separators inside translated text, so the plain
        // path is kept in a property for cmdStart_Click to read back.
        optFound->setProperty("folder", found);
        optFound->setChecked(true);
    }
    // As high as what is shown needs, the intro wrapped at the window's width.
    resize(width(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                  : sizeHint().height());
    // A folder picked in the host folder dialog comes back here.
    connect(&forms().settings(), &Settings::hostFolderChanged, this, [this](const QString& folder) {
        txtOther->setText(QDir::toNativeSeparators(folder));
        optOther->setChecked(true);
    });
    centerOnScreen();
}

void frmWelcome::cmdChoose_Click()
{
    // The dialog is shown without waiting for it. Its OK stores the host folder at once, before
    // Start is pressed, and the choice comes back through hostFolderChanged. If it is already
    // open, raise and activateWindow bring it to the front.
    frmPath2Zendrel& dialog = forms().frmPath2Zendrel();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

// Settles the host folder first and stores nothing until that has worked: each failure shows a
// message and returns with the form still open.
void frmWelcome::cmdStart_Click()
{
    QString host;
    if (optFound->isChecked()) {
        host = optFound->property("folder").toString();
    } else if (optOther->isChecked()) {
        // Undoes the native separators the box is filled with: on Windows "C:\Zendrel" becomes
        // "C:/Zendrel".
        host = QDir::fromNativeSeparators(txtOther->text().trimmed());
        if (host.isEmpty() || !QFileInfo(host).isDir()) {
            platform::services().messageBox(
                tr("The folder %1 doesn't exist. Choose Zendrel's folder, or take the demo host "
                   "folder.")
                    .arg(txtOther->text().trimmed()));
            txtOther->setFocus();
            return;
        }
    } else {
        host = demohost::folderIn(forms().programFolder());
        QString reason;
        // make can fail without giving a reason, so the message comes in two forms.
        if (!demohost::make(host, &reason)) {
            platform::services().messageBox(
                reason.isEmpty() ? tr("The demo host folder %1 could not be made.")
                                       .arg(QDir::toNativeSeparators(host))
                                 : tr("The demo host folder %1 could not be made (%2).")
                                       .arg(QDir::toNativeSeparators(host), reason));
            return;
        }
    }

    ReadWrite2INI::storeHostFolder(forms(), host);
    // "PA3XYZ" and "PI8ABC" become "PA3XYZ@PI8ABC", the form splitAddress takes apart. A home BBS
    // without a callsign isn't used.
    const QString call = txtCall->text().trimmed();
    const QString bbs = txtBBS->text().trimmed();
    const Settings& settings = forms().settings();
    // Nothing typed keeps the address in force; a callsign alone is an address of its own.
    const QString address = call.isEmpty()  ? settings.callsign()
                            : bbs.isEmpty() ? call
                                            : call + u'@' + bbs;
    // storePersonal takes the personal values together, so the home page and e-mail address, which
    // this form doesn't show, are handed back as they are.
    ReadWrite2INI::storePersonal(forms(), settings.homepage(), settings.email(), address);
    finish();
}

void frmWelcome::cmdSkip_Click()
{
    finish();
}

void frmWelcome::finish()
{
    // Start, Skip and closing all end here, and acceptClose can lead back in while the form goes.
    // The flag is set before the signal and unload, so finished goes out once at most.
    if (m_finished)
        return;
    m_finished = true;
    // The host folder dialog may still be open from Choose.
    if (frmPath2Zendrel* dialog = forms().loaded<frmPath2Zendrel>())
        dialog->hide();
    // Sent before unload, so slots connected directly run while the form is still loaded.
    emit finished();
    unload();
}

bool frmWelcome::acceptClose()
{
    cmdSkip_Click();
    return true;
}

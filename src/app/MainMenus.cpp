// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menus and commands: one table, and the menus made and wired from it.

#include "app/Language.h"
#include "app/frmOrnaquil.h"
#include "editor/TagToggles.h"
#include "platform/Services.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

// Every menu, command and separator of the window, in the order they show. The menus, their
// wiring and the tests' view of the window are all made from this table, so a command is added
// here and nowhere else (besides its handler).
QList<frmOrnaquil::MenuRow> frmOrnaquil::menuTable()
{
    // Order matters beyond looks: buildMenus() reads the rows once from top to bottom, so a menu's
    // row must stand above the rows that name it in .menu. A null .menu puts the entry in the menu
    // bar. Names are the lookup keys and are case-sensitive, so "mnufontsize" (Fonts) and
    // "mnuFontFontsize" (Font Size) must be spelled exactly, and each needs to be unique among the
    // menus or among the commands. tr() runs when the table is made, so the translations must be
    // installed before that for the captions to be translated.
    return {
        {.menu = nullptr, .name = "mnuFile", .caption = tr("&File"), .kind = Kind::Menu},
        {.menu = "mnuFile", .name = "mnuSetup", .caption = tr("&Setup"), .kind = Kind::Menu},
        {.menu = "mnuSetup", .name = "mnuSetupEdit", .caption = tr("&Edit"), .kind = Kind::Menu},
        {.menu = "mnuSetupEdit",
         .name = "mnuSetupHeader",
         .caption = QStringLiteral("&Header.txt"),
         .handler = &frmOrnaquil::mnuSetupHeader_Click},
        {.menu = "mnuSetupEdit",
         .name = "mnuSetupHTML",
         .caption = QStringLiteral("H&TMLtags.txt"),
         .handler = &frmOrnaquil::mnuSetupHTML_Click},
        {.menu = "mnuSetupEdit",
         .name = "mnuSetupSig",
         .caption = QStringLiteral("&Sig.txt"),
         .handler = &frmOrnaquil::mnuSetupSig_Click},
        {.menu = "mnuSetupEdit",
         .name = "mnuEditOrnaquilini",
         .caption = QStringLiteral("&Ornaquil.ini"),
         .handler = &frmOrnaquil::mnuEditOrnaquilini_Click},
        {.menu = "mnuSetup",
         .name = "mnuPersonal",
         .caption = tr("&Personal"),
         .handler = &frmOrnaquil::mnuPersonal_Click},
        {.menu = "mnuSetup",
         .name = "mnuSetPathtozendrel",
         .caption = tr("&Set Path to Zendrel"),
         .handler = &frmOrnaquil::mnuSetPathtozendrel_Click},
        {.menu = "mnuFile",
         .name = "mnuFileExit",
         .caption = tr("&Exit"),
         .handler = &frmOrnaquil::mnuFileExit_Click},
        {.menu = nullptr, .name = "mnuMessage", .caption = tr("&Edit"), .kind = Kind::Menu},
        {.menu = "mnuMessage",
         .name = "mnuSendMessage",
         .caption = tr("Edit a &Message"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_M),
         .handler = &frmOrnaquil::mnuSendMessage_Click,
         .action = &frmOrnaquil::mnuSendMessage},
        {.menu = "mnuMessage",
         .name = "mnuMessageEdit",
         .caption = tr("Edit a &Text-file"),
         .handler = &frmOrnaquil::mnuMessageEdit_Click,
         .action = &frmOrnaquil::mnuMessageEdit},
        {.menu = "mnuMessage",
         .name = "mnuOutbox",
         .caption = tr("Out&box"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_B),
         .handler = &frmOrnaquil::mnuOutbox_Click},
        {.menu = "mnuMessage", .kind = Kind::Separator},
        {.menu = "mnuMessage",
         .name = "mnuFind",
         .caption = tr("&Find..."),
         .key = QKeySequence(Qt::CTRL | Qt::Key_F),
         .handler = &frmOrnaquil::mnuFind_Click},
        {.menu = "mnuMessage",
         .name = "mnuFindNext",
         .caption = tr("Find &next"),
         .key = QKeySequence(Qt::Key_F3),
         .handler = &frmOrnaquil::mnuFindNext_Click},
        {.menu = "mnuMessage",
         .name = "mnuReplace",
         .caption = tr("&Replace..."),
         .key = QKeySequence(Qt::CTRL | Qt::Key_R),
         .handler = &frmOrnaquil::mnuReplace_Click},
        {.menu = "mnuMessage", .kind = Kind::Separator},
        {.menu = "mnuMessage",
         .name = "mnuQueueMessage",
         .caption = tr("&Queue the message"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_Return),
         .handler = &frmOrnaquil::mnuQueueMessage_Click},
        {.menu = nullptr,
         .name = "mnuAdditionaltokens",
         .caption = tr("Additional tokens"),
         .kind = Kind::Menu,
         .hidden = true},
        {.menu = nullptr, .name = "mnuOptions", .caption = tr("&Options"), .kind = Kind::Menu},
        {.menu = "mnuOptions",
         .name = "mnuDateTime",
         .caption = tr("&Date Time stamp"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_D),
         .handler = &frmOrnaquil::mnuDateTime_Click},
        {.menu = "mnuOptions",
         .name = "mnuHTMLEmail",
         .caption = tr("&E-mail"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_E),
         .handler = &frmOrnaquil::mnuHTMLEmail_Click},
        {.menu = "mnuOptions",
         .name = "mnuHTMLhomepage",
         .caption = tr("&Homepage"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_H),
         .handler = &frmOrnaquil::mnuHTMLhomepage_Click},
        {.menu = "mnuOptions",
         .name = "mnuCrollingtext",
         .caption = tr("&Marquee"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .handler = &frmOrnaquil::mnuCrollingtext_Click},
        {.menu = "mnuOptions",
         .name = "mnuPreview",
         .caption = tr("&Preview"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_P),
         .handler = &frmOrnaquil::mnuPreview_Click},
        {.menu = "mnuOptions",
         .name = "mnuSig",
         .caption = tr("&Signature"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_S),
         .handler = &frmOrnaquil::mnuSig_Click},
        {.menu = "mnuOptions",
         .name = "mnuTables",
         .caption = tr("&Tables"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_T),
         .handler = &frmOrnaquil::mnuTables_Click},
        {.menu = "mnuOptions", .kind = Kind::Separator},
        {.menu = "mnuOptions",
         .name = "mnuLivePreview",
         .caption = tr("&Live preview"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_L),
         .handler = &frmOrnaquil::mnuLivePreview_Click},
        {.menu = "mnuOptions",
         .name = "mnuCheckMessage",
         .caption = tr("Check mess&age"),
         .handler = &frmOrnaquil::mnuCheckMessage_Click},
        {.menu = "mnuOptions",
         .name = "mnuSpelling",
         .caption = tr("Spellin&g"),
         .kind = Kind::Menu,
         .submenu = &frmOrnaquil::mnuSpelling},
        {.menu = "mnuSpelling",
         .name = "mnuSpellingOn",
         .caption = tr("Check spelling while &typing"),
         .handler = &frmOrnaquil::mnuSpellingOn_Click,
         .action = &frmOrnaquil::mnuSpellingOn},
        {.menu = "mnuOptions", .kind = Kind::Separator},
        // Its items are the languages, made by buildLanguageMenu().
        {.menu = "mnuOptions",
         .name = "mnuLanguage",
         .caption = tr("Lang&uage"),
         .kind = Kind::Menu,
         .submenu = &frmOrnaquil::mnuLanguage},
        {.menu = nullptr, .name = "mnufontsize", .caption = tr("Fo&nts"), .kind = Kind::Menu},
        {.menu = "mnufontsize",
         .name = "mnuFontFontcolor",
         .caption = tr("Font &Color"),
         .handler = &frmOrnaquil::mnuFontFontcolor_Click},
        {.menu = "mnufontsize",
         .name = "mnuFontFontsize",
         .caption = tr("Font &Size"),
         .kind = Kind::Menu},
        {.menu = "mnuFontFontsize",
         .name = "mnuFontSize1",
         .caption = QStringLiteral("&1"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 1},
        {.menu = "mnuFontFontsize",
         .name = "MnuFontsize2",
         .caption = QStringLiteral("&2"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 2},
        {.menu = "mnuFontFontsize",
         .name = "mnufontsize3",
         .caption = QStringLiteral("&3"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 3},
        {.menu = "mnuFontFontsize",
         .name = "mnuFontsize4",
         .caption = QStringLiteral("&4"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 4},
        {.menu = "mnuFontFontsize",
         .name = "mnuFontSize5",
         .caption = QStringLiteral("&5"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 5},
        {.menu = "mnuFontFontsize",
         .name = "mnufontSize6",
         .caption = QStringLiteral("&6"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 6},
        {.menu = "mnuFontFontsize",
         .name = "mnufontsize7",
         .caption = QStringLiteral("&7"),
         .numbered = &frmOrnaquil::mnuFontSize_Click,
         .number = 7},
        {.menu = "mnufontsize",
         .name = "mnuFontfontstyle",
         .caption = tr("Font St&yle"),
         .kind = Kind::Menu},
        {.menu = "mnuFontfontstyle",
         .name = "mnuFontFontstyle1",
         .caption = QString(),
         .numbered = &frmOrnaquil::mnuFontFontstyle_Click,
         .number = 1},
        {.menu = "mnuFontfontstyle",
         .name = "mnuFontfontstyle2",
         .caption = QString(),
         .numbered = &frmOrnaquil::mnuFontFontstyle_Click,
         .number = 2},
        {.menu = "mnuFontfontstyle",
         .name = "mnuFontfontstyle3",
         .caption = QString(),
         .numbered = &frmOrnaquil::mnuFontFontstyle_Click,
         .number = 3},
        {.menu = "mnuFontfontstyle",
         .name = "mnuFontfontstyle4",
         .caption = QString(),
         .numbered = &frmOrnaquil::mnuFontFontstyle_Click,
         .number = 4},
        {.menu = "mnuFontfontstyle",
         .name = "mnuFontfontstyle5",
         .caption = QString(),
         .numbered = &frmOrnaquil::mnuFontFontstyle_Click,
         .number = 5},
        {.menu = nullptr, .name = "mnuTags", .caption = tr("&Tags"), .kind = Kind::Menu},
        {.menu = "mnuTags",
         .name = "mnuTagsBold",
         .caption = tagtoggles::caption(tagtoggles::bold),
         .handler = &frmOrnaquil::mnuTagsBold_Click,
         .action = &frmOrnaquil::mnuTagsBold},
        {.menu = "mnuTags",
         .name = "mnuTagsCenter",
         .caption = tagtoggles::caption(tagtoggles::center),
         .handler = &frmOrnaquil::mnuTagsCenter_Click,
         .action = &frmOrnaquil::mnuTagsCenter},
        {.menu = "mnuTags",
         .name = "mnuTagsHR",
         .caption = tagtoggles::caption(tagtoggles::hardReturn),
         .handler = &frmOrnaquil::mnuTagsHR_Click,
         .action = &frmOrnaquil::mnuTagsHR},
        {.menu = "mnuTags",
         .name = "mnuTagsItalic",
         .caption = tagtoggles::caption(tagtoggles::italic),
         .handler = &frmOrnaquil::mnuTagsItalic_Click,
         .action = &frmOrnaquil::mnuTagsItalic},
        {.menu = "mnuTags",
         .name = "mnuTagsLi",
         .caption = tagtoggles::caption(tagtoggles::list),
         .handler = &frmOrnaquil::mnuTagsLi_Click,
         .action = &frmOrnaquil::mnuTagsLi},
        {.menu = "mnuTags",
         .name = "mnuTagsP",
         .caption = tagtoggles::caption(tagtoggles::paragraph),
         .handler = &frmOrnaquil::mnuTagsP_Click,
         .action = &frmOrnaquil::mnuTagsP},
        {.menu = "mnuTags",
         .name = "mnuTagsSUB",
         .caption = tagtoggles::caption(tagtoggles::subscript),
         .handler = &frmOrnaquil::mnuTagsSUB_Click,
         .action = &frmOrnaquil::mnuTagsSUB},
        {.menu = "mnuTags",
         .name = "mnuTagssup",
         .caption = tagtoggles::caption(tagtoggles::superscript),
         .handler = &frmOrnaquil::mnuTagssup_Click,
         .action = &frmOrnaquil::mnuTagssup},
        {.menu = "mnuTags",
         .name = "mnuTagsunderline",
         .caption = tagtoggles::caption(tagtoggles::underline),
         .handler = &frmOrnaquil::mnuTagsunderline_Click,
         .action = &frmOrnaquil::mnuTagsunderline},
        {.menu = "mnuTags",
         .name = "mnuTagsnbsp",
         .caption = QStringLiteral("&nbsp;"),
         .handler = &frmOrnaquil::mnuTagsnbsp_Click},
        {.menu = nullptr,
         .name = "mnuImages",
         .caption = tr("&Images"),
         .handler = &frmOrnaquil::mnuImages_Click,
         .hidden = true,
         .action = &frmOrnaquil::mnuImages},
        {.menu = nullptr,
         .name = "mnuSounds",
         .caption = tr("&Sounds"),
         .kind = Kind::Menu,
         .submenu = &frmOrnaquil::mnuSounds},
        {.menu = "mnuSounds",
         .name = "mnuSoundsMidi",
         .caption = tr("&Midi"),
         .handler = &frmOrnaquil::mnuSoundsMidi_Click},
        {.menu = "mnuSounds",
         .name = "mnuSoundsWave",
         .caption = tr("&Wave"),
         .handler = &frmOrnaquil::mnuSoundsWave_Click},
        {.menu = nullptr, .name = "mnuInfo", .caption = tr("&Help"), .kind = Kind::Menu},
        {.menu = "mnuInfo",
         .name = "mnuHelpAbout",
         .caption = tr("&About"),
         .handler = &frmOrnaquil::mnuHelpAbout_Click},
        {.menu = "mnuInfo",
         .name = "mnuHelpCheck",
         .caption = tr("&Check for update on the Web "),
         .handler = &frmOrnaquil::mnuHelpCheck_Click},
        {.menu = "mnuInfo",
         .name = "mnuHelpHelp",
         .caption = tr("&Help"),
         .handler = &frmOrnaquil::mnuHelpHelp_Click},
        // The two pop-up menus live in the menu bar, hidden, as in the designer.
        {.menu = nullptr,
         .name = "mnuPopup",
         .caption = tr("&PopUpMenu"),
         .kind = Kind::Menu,
         .hidden = true,
         .submenu = &frmOrnaquil::mnuPopup},
        {.menu = "mnuPopup",
         .name = "mnuPopupCopy",
         .caption = tr("Copy "),
         .handler = &frmOrnaquil::mnuPopupCopy_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupCutnPaste",
         .caption = tr("Cut "),
         .handler = &frmOrnaquil::mnuPopupCutnPaste_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupDateTime",
         .caption = tr("Date time stamp"),
         .handler = &frmOrnaquil::mnuPopupDateTime_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopUpEmail",
         .caption = tr("E-Mail "),
         .handler = &frmOrnaquil::mnuPopUpEmail_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopUpFontstyles",
         .caption = tr("Fontstyles"),
         .handler = &frmOrnaquil::mnuPopUpFontstyles_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopUpHome",
         .caption = tr("Homepage"),
         .handler = &frmOrnaquil::mnuPopUpHome_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopUpScrollingtext",
         .caption = tr("Marquee "),
         .handler = &frmOrnaquil::mnuPopUpScrollingtext_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupPaste",
         .caption = tr("Paste"),
         .handler = &frmOrnaquil::mnuPopupPaste_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupPasteQuote",
         .caption = tr("Paste Quoted"),
         .handler = &frmOrnaquil::mnuPopupPasteQuote_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopUpPreview",
         .caption = tr("Preview"),
         .handler = &frmOrnaquil::mnuPopUpPreview_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupSig",
         .caption = tr("Signature"),
         .handler = &frmOrnaquil::mnuPopupSig_Click},
        {.menu = "mnuPopup",
         .name = "mnuPopupTables",
         .caption = tr("Tables"),
         .handler = &frmOrnaquil::mnuPopupTables_Click},
        {.menu = nullptr,
         .name = "mnuPopUp1",
         .caption = tr("PopUpMenu"),
         .kind = Kind::Menu,
         .hidden = true,
         .submenu = &frmOrnaquil::mnuPopUp1},
        {.menu = "mnuPopUp1",
         .name = "mnuPopUp1SendMessage",
         .caption = tr("Edit a Message"),
         .handler = &frmOrnaquil::mnuPopUp1SendMessage_Click},

    };
}

// Works in one pass. Each menu is entered in m_menus as soon as it exists, and later rows find
// their parent there: "mnuFile" goes into the bar, "mnuSetup" into it, "mnuSetupEdit" into that,
// and then "mnuSetupHeader" becomes a command three levels down. Members such as mnuSendMessage
// and mnuSounds are set along the way, so code that uses them has to run afterwards. Call it once
// per window, as a second call would add every entry again.
void frmOrnaquil::buildMenus()
{
    for (const MenuRow& row : menuTable()) {
        // value() gives a null pointer for a name it doesn't hold, which looks the same as a row
        // meant for the menu bar; the assertion below tells the two apart.
        QMenu* parent = row.menu ? m_menus.value(QLatin1String(row.menu)) : nullptr;
        // Fails when .menu names a menu that has no row above this one, through a misspelling or a
        // wrong order. Q_ASSERT does nothing in a build with QT_NO_DEBUG, where such a menu or
        // command would end up in the menu bar.
        Q_ASSERT(parent || !row.menu);
        switch (row.kind) {
        case Kind::Separator:
            // A separator row must name a menu: the assertion accepts a null .menu, but there is
            // no parent to add to then.
            parent->addSeparator();
            break;
        case Kind::Menu: {
            // The new menu is owned by the menu or bar it is added to; m_menus and the members
            // hold plain pointers and must not delete it.
            QMenu* menu = parent ? parent->addMenu(row.caption) : menuBar->addMenu(row.caption);
            menu->setObjectName(QLatin1String(row.name));
            // Hides the entry that opens the menu, not the menu itself. "mnuPopup" is therefore
            // absent from the bar but can still be opened as a pop-up menu.
            menu->menuAction()->setVisible(!row.hidden);
            // Has to happen before the next row is read, since that row may already name this menu
            // as its parent.
            m_menus.insert(menu->objectName(), menu);
            // .submenu is a pointer to a member of this class, so the "mnuSounds" row sets this
            // window's mnuSounds. A menu without one can still be reached by name through menu().
            if (row.submenu)
                this->*row.submenu = menu;
            break;
        }
        case Kind::Command: {
            // A command can stand in the bar itself, without a menu: the "mnuImages" row has a
            // null .menu.
            QAction* action =
                parent ? parent->addAction(row.caption) : menuBar->addAction(row.caption);
            action->setObjectName(QLatin1String(row.name));
            // Keys must stay unique across the table. Qt treats a shortcut shared by two active
            // actions as ambiguous and triggers neither of them.
            if (!row.key.isEmpty())
                action->setShortcut(row.key);
            action->setVisible(!row.hidden);
            // A second row with the same name would replace this entry, and command() would then
            // find only the later action, although both show in the menu.
            m_commands.insert(action->objectName(), action);
            // Gives the rest of the window direct access to the actions whose state changes;
            // restoreDraft(), for one, disables mnuSendMessage through its member.
            if (row.action)
                this->*row.action = action;
            // A command row sets either .handler or .numbered. With both set, one click would call
            // both.
            if (row.handler)
                connect(action, &QAction::triggered, this, row.handler);
            // Numbered rows share one handler and differ in the number they pass: "&3" under Font
            // Size calls mnuFontSize_Click(3), and the second Font Style row calls
            // mnuFontFontstyle_Click(2). The actions are also collected in table order, sizes 1 to
            // 7 in m_sizeItems and styles 1 to 5 in m_faceItems. Whatever isn't mnuFontSize_Click
            // counts as a style, so a third kind of numbered row would need its own list. The
            // style rows have empty captions in the table, and m_faceItems is the way back to
            // them.
            if (row.numbered) {
                // Copied out of the row because the table is a temporary that is gone after the
                // loop, while the lambda runs at each click. Capturing `row` by reference would
                // leave it dangling.
                const auto handler = row.numbered;
                const int number = row.number;
                connect(action, &QAction::triggered, this,
                        [this, handler, number] { (this->*handler)(number); });
                (row.numbered == &frmOrnaquil::mnuFontSize_Click ? m_sizeItems : m_faceItems)
                    .append(action);
            }
            break;
        }
        }
    }
    // Comes after the loop because mnuLanguage is set by its own row. The items added here aren't
    // entered in m_commands, so command("mnuLanguage_de") returns null; they can be found by
    // object name.
    buildLanguageMenu();
}

// Fills the submenu from language::available(), so a language added there appears here without a
// new table row.
void frmOrnaquil::buildLanguageMenu()
{
    // A QActionGroup is exclusive by default: checking one language unchecks the one before. The
    // menu is the group's parent, so the group lives as long as its items.
    auto* group = new QActionGroup(mnuLanguage);
    // This is the language stored for the next start, which can differ from language::inForce()
    // once the user has picked another. A missing or unknown code comes back empty and so matches
    // "System default"; a known one is trimmed and in lower case, so " DE" in the file matches
    // "de". Exactly one item is checked either way.
    const QString chosen = language::chosen(forms().iniFile());
    // available() leaves the system default out, so it is put in front here with the empty code
    // that chosen() and install() also take for it.
    QList<language::Choice> choices{{QString(), tr("System default")}};
    choices += language::available();
    for (const language::Choice& choice : choices) {
        // Each language by its own name, so that it can be found whatever language is shown.
        QAction* action = mnuLanguage->addAction(choice.name);
        // Gives "mnuLanguage_de" for German and "mnuLanguage_system" for the empty code, which
        // would otherwise leave a name ending in an underscore.
        action->setObjectName(QStringLiteral("mnuLanguage_") +
                              (choice.code.isEmpty() ? QStringLiteral("system") : choice.code));
        action->setCheckable(true);
        // setChecked() doesn't emit triggered(), so marking the current choice neither writes the
        // settings file nor shows a message.
        action->setChecked(choice.code == chosen);
        group->addAction(action);
        // A copy for the lambda, as `choice` refers into a list that ends with this function.
        const QString code = choice.code;
        // triggered() also comes when the item already checked is chosen again; the same code is
        // then simply stored once more and the message shown again.
        connect(action, &QAction::triggered, this, [this, code] { mnuLanguage_Click(code); });
    }
}

// Only stores the choice and tells the user. It doesn't call language::install(), because the
// captions of this window were translated when its menus were made and wouldn't follow.
void frmOrnaquil::mnuLanguage_Click(const QString& code)
{
    QString error;
    // For "System default" the code is empty, and an empty value is read back by chosen() as the
    // system's language.
    if (!language::choose(forms().iniFile(), code, &error)) {
        platform::services().messageBox(
            tr("The language could not be saved to %1 (%2).")
                .arg(QDir::toNativeSeparators(forms().iniFile()), error));
        // Leaves before the closing message, which would promise a change that wasn't stored.
        return;
    }
    // Stays as it is for the empty code, since no entry of available() has one. For "nl" the loop
    // replaces it with "Nederlands", the language's own name as shown in the menu.
    QString name = tr("the system's language");
    for (const language::Choice& choice : language::available())
        if (choice.code == code)
            name = choice.name;
    platform::services().messageBox(tr("Ornaquil speaks %1 from its next start.").arg(name));
}

// Looks up an action from the table by its exact name: "MnuFontsize2" is found, "mnuFontsize2"
// gives null. The name of a menu or of a language item gives null too, so check the result unless
// the name is known to be a command row.
QAction* frmOrnaquil::command(const QString& name) const
{
    return m_commands.value(name);
}

// The counterpart of command() for menu rows, also null for an unknown name. Hidden menus are
// included, so menu("mnuPopup") returns the pop-up menu although the bar doesn't show it.
QMenu* frmOrnaquil::menu(const QString& name) const
{
    return m_menus.value(name);
}

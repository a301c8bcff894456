#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/SystemColors.h"
#include "editor/EditorBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// A tag inserted in two halves: the opening text on one use, the closing text on the next.
// caption is the Tags menu item's caption while the tag is closed.
struct ToggleTag
{
    QLatin1String caption;
    QLatin1String open;
    QLatin1String close;
};

constexpr ToggleTag bold{QLatin1String("Bold"), QLatin1String("<B>"), QLatin1String("</B>")};
constexpr ToggleTag center{QLatin1String("Center"), QLatin1String("<CENTER>"),
                           QLatin1String("</CENTER>")};
constexpr ToggleTag hardReturn{QLatin1String("Hard Return"),
                               QLatin1String("<HR WIDTH=\"100%\" COLOR=\"#000000\">"),
                               QLatin1String("</HR>")};
constexpr ToggleTag italic{QLatin1String("Italic"), QLatin1String("<I>"), QLatin1String("</I>")};
constexpr ToggleTag list{QLatin1String("List"), QLatin1String("<LI>"), QLatin1String("</LI>")};
constexpr ToggleTag paragraph{QLatin1String("Paragraph"), QLatin1String("<P>"),
                              QLatin1String("</P>")};
constexpr ToggleTag subscript{QLatin1String("Subscript"), QLatin1String("<SUB>"),
                              QLatin1String("</SUB>")};
constexpr ToggleTag superscript{QLatin1String("Superscript"), QLatin1String("<SUP>"),
                                QLatin1String("</SUP>")};
constexpr ToggleTag underline{QLatin1String("Underline"), QLatin1String("<U>"),
                              QLatin1String("</U>")};

const QString endPrefix = QStringLiteral("End ");

// A label-button is open exactly while its background is pure red; its tooltip says what the
// next click does. The caption never changes.
void toggleLabel(frmOrnaquil& w, ClickLabel* label, const ToggleTag& tag)
{
    if (!w.editorVisible())
        return;
    if (label->backColor() == systemcolors::openToggle()) {
        w.insertAtCaret(tag.close);
        label->setToolTip(label->text());
        label->setBackColor(systemcolors::inactiveBorder());
    } else {
        label->setBackColor(systemcolors::openToggle());
        w.insertAtCaret(tag.open);
        label->setToolTip(endPrefix + label->text());
    }
    w.focusEditor();
}

// A Tags menu item is open exactly while its caption is "End " and its closed caption. It has
// its own state, apart from the label-button of the same tag.
void toggleItem(frmOrnaquil& w, QAction* item, const ToggleTag& tag)
{
    if (!w.editorVisible())
        return;
    const QString openCaption = endPrefix + tag.caption;
    if (item->text() == openCaption) {
        w.insertAtCaret(tag.close);
        item->setText(tag.caption);
    } else {
        w.insertAtCaret(tag.open);
        item->setText(openCaption);
    }
    w.focusEditor();
}

} // namespace

void frmOrnaquil::txtSendMessage_Change()
{
    Image1->setEnabled(true);
}

void frmOrnaquil::txtSendMessage_KeyPress(int keyAscii)
{
    // The editor adds its own line break after the tag.
    if (keyAscii == 13)
        insertAtCaret(QStringLiteral("<BR>"));
}

void frmOrnaquil::txtSendMessage_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::RightButton)
        popUp(mnuPopup, globalPos, true);
}

void frmOrnaquil::Frame5_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::RightButton)
        popUp(mnuPopUp1, globalPos, false);
}

void frmOrnaquil::Label3_MouseDown(Qt::MouseButton button, QPoint globalPos)
{
    if (button == Qt::RightButton)
        popUp(mnuPopUp1, globalPos, false);
}

void frmOrnaquil::lblB_Click()
{
    toggleLabel(*this, lblB, bold);
}

void frmOrnaquil::lblC_Click()
{
    toggleLabel(*this, lblC, center);
}

void frmOrnaquil::lblI_Click()
{
    toggleLabel(*this, lblI, italic);
}

void frmOrnaquil::lblU_Click()
{
    toggleLabel(*this, lblU, underline);
}

void frmOrnaquil::lblP_Click()
{
    // Not a toggle: a paragraph break on every click.
    insertGuarded(QStringLiteral("<P>"));
}

void frmOrnaquil::mnuTagsBold_Click()
{
    toggleItem(*this, mnuTagsBold, bold);
}

void frmOrnaquil::mnuTagsCenter_Click()
{
    toggleItem(*this, mnuTagsCenter, center);
}

void frmOrnaquil::mnuTagsHR_Click()
{
    toggleItem(*this, mnuTagsHR, hardReturn);
}

void frmOrnaquil::mnuTagsItalic_Click()
{
    toggleItem(*this, mnuTagsItalic, italic);
}

void frmOrnaquil::mnuTagsLi_Click()
{
    toggleItem(*this, mnuTagsLi, list);
}

void frmOrnaquil::mnuTagsP_Click()
{
    toggleItem(*this, mnuTagsP, paragraph);
}

void frmOrnaquil::mnuTagsSUB_Click()
{
    toggleItem(*this, mnuTagsSUB, subscript);
}

void frmOrnaquil::mnuTagssup_Click()
{
    toggleItem(*this, mnuTagssup, superscript);
}

void frmOrnaquil::mnuTagsunderline_Click()
{
    toggleItem(*this, mnuTagsunderline, underline);
}

void frmOrnaquil::mnuTagsnbsp_Click()
{
    insertGuarded(QStringLiteral("&nbsp;"));
}

// The clipboard commands of the editor's right-click menu. They are reached only through the
// shown editor, so they neither test its visibility nor move the focus.

void frmOrnaquil::mnuPopupCopy_Click()
{
    if (!txtSendMessage->hasSelection())
        return;
    // The clipboard carries '\n' line breaks; Qt gives other programs their native ones.
    QGuiApplication::clipboard()->setText(EditorBox::toWidget(txtSendMessage->selectedText()));
}

void frmOrnaquil::mnuPopupCutnPaste_Click()
{
    if (!txtSendMessage->hasSelection())
        return;
    mnuPopupCopy_Click();
    insertAtCaret(QString());
}

void frmOrnaquil::mnuPopupPaste_Click()
{
    // A blank first, so pasted text never runs into the word before the caret.
    insertAtCaret(QLatin1Char(' ') + QGuiApplication::clipboard()->text());
}

// The right-click menu's entries that repeat a command of the menu bar.
void frmOrnaquil::mnuPopupDateTime_Click()
{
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
    mnuPreview_Click();
}

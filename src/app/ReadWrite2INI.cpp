#include "app/ReadWrite2INI.h"

#include "app/Defaults.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "controls/ClickLabel.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "controls/FileListBox.h"
#include "editor/EditorFrame.h"
#include "editor/FaceItems.h"
#include "editor/frmFontstyles.h"
#include "media/MediaBrowser.h"
#include "message/AirtimeSettings.h"
#include "message/SendFrame.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/modInifile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace ReadWrite2INI {

namespace {

const QString kPath = QStringLiteral("PATH");
const QString kPersonal = QStringLiteral("PERSONAL");
const QString kWindow = QStringLiteral("PROGRAM_DONT_CHANGE");
const QString kProgram = QStringLiteral("PROGRAM");
const QString kEditor = QStringLiteral("EDITOR");
const QString kHtml = QStringLiteral("HTML");

// Anything beyond this is no window place or size a screen could show (twips).
constexpr double kMaxTwips = 1.0e7;
// The largest font size the editor ever accepted (points).
constexpr double kMaxFontSize = 2160.0;

QString fontStyleKey(int n)
{
    return QStringLiteral("FONTSTYLE_") + QString::number(n);
}

// A single-precision number, as the window and font settings are kept.
std::optional<int> twipsValue(const QString& text, bool positive)
{
    const std::optional<double> value = toNumber(text);
    if (!value)
        return std::nullopt;
    const double single = double(float(*value));
    if (!std::isfinite(single) || std::fabs(single) > kMaxTwips || (positive && single <= 0))
        return std::nullopt;
    return int(std::lround(single));
}

// A 32-bit colour number holding an RGB colour; system colour numbers (high bit set) and
// anything else that is no RGB value are passed over.
std::optional<QColor> colorValue(const QString& text)
{
    const std::optional<double> value = toNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < 0 || rounded > double(0xFFFFFF))
        return std::nullopt;
    return defaults::colorFromNumber(quint32(rounded));
}

double editorPointSize(const EditorBox* editor)
{
    const double size = editor->font().pointSizeF();
    return size > 0 ? size : QFontInfo(editor->font()).pointSizeF();
}

} // namespace

std::optional<double> toNumber(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString fromNumber(double value)
{
    // QString::number never uses the regional settings; seven digits hold any float.
    return QString::number(value, 'g', 7);
}

void LoadSettings(Forms& forms)
{
    using modInifile::ReadIni;
    const QString file = forms.iniFile();
    frmOrnaquil& frm = forms.frmOrnaquil();

    // 1. The media folder list; a folder that doesn't exist leaves it where it is.
    frm.media->Dir1->setPath(platform::localPath(
        ReadIni(kPath, QStringLiteral("HTMLIB"), file, defaults::mediaFolder())));

    // 2. The host folder. Referring to the dialog loads it, and its own load reads the same key
    //    into its folder list first. Once loaded, the dialog holds the host folder for the run:
    //    loading the settings again (after the personal dialog's OK) must not move its file
    //    list away from a folder picked since, or messages would go where the dialog no
    //    longer points.
    const bool hostFolderHeld = forms.isLoaded<frmPath2Zendrel>();
    frmPath2Zendrel& path = forms.frmPath2Zendrel();
    if (!hostFolderHeld)
        path.File1->setPath(platform::localPath(
            ReadIni(kPath, QStringLiteral("ZENDREL"), file, defaults::hostFolder())));

    // 3. Personal settings, held by the main window's hidden labels.
    frm.lblURL->setText(ReadIni(kPersonal, QStringLiteral("URL"), file, defaults::homepage()));
    frm.lblEmail->setText(ReadIni(kPersonal, QStringLiteral("EMAIL"), file, defaults::email()));
    frm.lblCall->setText(
        ReadIni(kPersonal, QStringLiteral("AX25CALL"), file, defaults::ax25Call()));

    // 4. The window's size and place; each size change lays the controls out again.
    if (const auto width = twipsValue(
            ReadIni(kWindow, QStringLiteral("WIDTH"), file, QString::number(defaults::windowWidth)),
            true))
        frm.setOuterWidth(*width);
    if (const auto height = twipsValue(ReadIni(kWindow, QStringLiteral("HEIGTH"), file,
                                               QString::number(defaults::windowHeight)),
                                       true))
        frm.setOuterHeight(*height);
    if (const auto left = twipsValue(
            ReadIni(kWindow, QStringLiteral("LEFT"), file, QString::number(defaults::windowLeft)),
            false))
        frm.moveOuter(*left, frm.outerTop());
    if (const auto top = twipsValue(
            ReadIni(kWindow, QStringLiteral("TOP"), file, QString::number(defaults::windowTop)),
            false))
        frm.moveOuter(frm.outerLeft(), *top);

    // 5. The download page.
    frm.lblDownloadURL->setText(
        ReadIni(kProgram, QStringLiteral("URL"), file, defaults::downloadPage()));

    // 6. The editor's font and text colour.
    EditorBox* editor = frm.Frame5->txtSendMessage;
    if (const auto size = toNumber(ReadIni(kEditor, QStringLiteral("FONTSIZE"), file,
                                           fromNumber(defaults::editorFontSize)))) {
        const double single = double(float(*size));
        if (single > 0 && single <= kMaxFontSize) {
            QFont font = editor->font();
            font.setPointSizeF(single);
            editor->setFont(font);
        }
    }
    const QString name =
        ReadIni(kEditor, QStringLiteral("FONTNAME"), file, defaults::editorFontName());
    if (!name.isEmpty()) {
        QFont font = editor->font();
        font.setFamily(name);
        editor->setFont(font);
    }
    if (const auto color = colorValue(ReadIni(kEditor, QStringLiteral("FORECOLOR"), file,
                                              QString::number(defaults::editorForeColor)))) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, *color);
        editor->setPalette(palette);
    }

    // 7. The five font faces of the "Font Style" menu.
    const auto faces = frm.faceItems();
    for (int n = 1; n <= 5; ++n)
        faceitems::setCaption(faces[std::size_t(n - 1)],
                              ReadIni(kHtml, fontStyleKey(n), file, defaults::fontStyle(n)));

    // 8. The link and the size limit the send frame's meter and the outbox reckon with.
    frm.Frame6->setAirtimeSettings(airtimesettings::read(file));
}

bool SaveSettings(Forms& forms, QString* reason)
{
    const QString file = forms.iniFile();
    frmOrnaquil& frm = forms.frmOrnaquil();
    bool written = true;
    // Every key is tried; one that fails does not stop the rest.
    const auto write = [&written, reason](const QString& section, const QString& key,
                                          const QString& value, const QString& path) {
        QString why;
        if (modInifile::WriteIni(section, key, value, path, &why))
            return;
        if (written && reason)
            *reason = why;
        written = false;
    };

    // 1. The folder the media browser shows.
    write(kPath, QStringLiteral("HTMLIB"), QDir::toNativeSeparators(frm.media->Dir1->path()), file);

    // 2. Personal settings from the personal dialog; loading it copies the values in force into
    //    its boxes, and an open dialog's unconfirmed edits are written as they stand.
    frmPersonal& personal = forms.frmPersonal();
    write(kPersonal, QStringLiteral("URL"), personal.Text1->text(), file);
    write(kPersonal, QStringLiteral("EMAIL"), personal.Text2->text(), file);
    write(kPersonal, QStringLiteral("AX25CALL"), personal.Text3->text(), file);

    // 3. The window's size and place.
    write(kWindow, QStringLiteral("HEIGTH"), QString::number(frm.outerHeight()), file);
    write(kWindow, QStringLiteral("WIDTH"), QString::number(frm.outerWidth()), file);
    write(kWindow, QStringLiteral("LEFT"), QString::number(frm.outerLeft()), file);
    write(kWindow, QStringLiteral("TOP"), QString::number(frm.outerTop()), file);

    // The download page goes back where start-up reads it.
    write(kProgram, QStringLiteral("URL"), frm.lblDownloadURL->text(), file);

    // 4. The editor's font and text colour.
    const EditorBox* editor = frm.Frame5->txtSendMessage;
    write(kEditor, QStringLiteral("FONTSIZE"), fromNumber(editorPointSize(editor)), file);
    write(kEditor, QStringLiteral("FONTNAME"), editor->font().family(), file);
    write(kEditor, QStringLiteral("FORECOLOR"),
          QString::number(defaults::numberFromColor(editor->palette().color(QPalette::Text))),
          file);

    // 5. The font faces, from the font face window (its load copies the menu captions).
    frmFontstyles& styles = forms.frmFontstyles();
    const ClickLabel* labels[5] = {styles.Label1, styles.Label2, styles.Label3, styles.Label4,
                                   styles.Label5};
    for (int n = 1; n <= 5; ++n)
        write(kHtml, fontStyleKey(n), labels[n - 1]->text(), file);
    return written;
}

void reportNotSaved(const QString& file, const QString& reason)
{
    const QString where = QDir::toNativeSeparators(file);
    platform::services().messageBox(
        reason.isEmpty()
            ? QCoreApplication::translate("ReadWrite2INI", "The settings could not be saved to %1.")
                  .arg(where)
            : QCoreApplication::translate("ReadWrite2INI",
                                          "The settings could not be saved to %1 (%2).")
                  .arg(where, reason));
}

} // namespace ReadWrite2INI

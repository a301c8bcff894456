// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ReadWrite2INI.h"

#include "app/Defaults.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "app/frmPersonal.h"
#include "message/AirtimeSettings.h"
#include "message/SendFrame.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/modInifile.h"

#include <QCoreApplication>
#include <QDir>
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
const QString kSpelling = QStringLiteral("SPELLING");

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
std::optional<quint32> colorValue(const QString& text)
{
    const std::optional<double> value = toNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < 0 || rounded > double(0xFFFFFF))
        return std::nullopt;
    return quint32(rounded);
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
    Settings& settings = forms.settings();
    frmOrnaquil* frm = forms.loaded<frmOrnaquil>();

    // 1. The media folder list; a folder that doesn't exist leaves it where it is.
    settings.setMediaFolder(
        ReadIni(kPath, QStringLiteral("HTMLIB"), file, defaults::mediaFolder()));

    // 2. The host folder, read once: loading the settings again (after the personal dialog's
    //    OK) must not move it away from a folder chosen since, or messages would go where the
    //    user no longer points.
    if (settings.hostFolder().isEmpty())
        settings.setHostFolder(platform::localPath(
            ReadIni(kPath, QStringLiteral("ZENDREL"), file, defaults::hostFolder())));

    // 3. Personal settings.
    settings.setPersonal(
        ReadIni(kPersonal, QStringLiteral("URL"), file, defaults::homepage()),
        ReadIni(kPersonal, QStringLiteral("EMAIL"), file, defaults::email()),
        ReadIni(kPersonal, QStringLiteral("AX25CALL"), file, defaults::ax25Call()));

    // 4. The window's size and place.
    Settings::WindowPlace place;
    place.width = twipsValue(
        ReadIni(kWindow, QStringLiteral("WIDTH"), file, QString::number(defaults::windowWidth)),
        true);
    place.height = twipsValue(
        ReadIni(kWindow, QStringLiteral("HEIGTH"), file, QString::number(defaults::windowHeight)),
        true);
    place.left = twipsValue(
        ReadIni(kWindow, QStringLiteral("LEFT"), file, QString::number(defaults::windowLeft)),
        false);
    place.top = twipsValue(
        ReadIni(kWindow, QStringLiteral("TOP"), file, QString::number(defaults::windowTop)), false);
    settings.setWindowPlace(place);

    // 5. The download page.
    settings.setDownloadPage(
        ReadIni(kProgram, QStringLiteral("URL"), file, defaults::downloadPage()));

    // 6. The editor's font and text colour.
    Settings::EditorLook look;
    if (const auto size = toNumber(ReadIni(kEditor, QStringLiteral("FONTSIZE"), file,
                                           fromNumber(defaults::editorFontSize)))) {
        const double single = double(float(*size));
        if (single > 0 && single <= kMaxFontSize)
            look.fontSize = single;
    }
    look.fontName = ReadIni(kEditor, QStringLiteral("FONTNAME"), file, defaults::editorFontName());
    look.foreColor = colorValue(ReadIni(kEditor, QStringLiteral("FORECOLOR"), file,
                                        QString::number(defaults::editorForeColor)));
    settings.setEditorLook(look);

    // 7. The five font faces of the "Font Style" menu.
    QStringList faces;
    for (int n = 1; n <= 5; ++n)
        faces << ReadIni(kHtml, fontStyleKey(n), file, defaults::fontStyle(n));
    settings.setFaces(faces);

    // 8. Spelling while typing: on unless switched off, in the system's language unless another
    //    was chosen.
    Settings::Spelling spelling;
    spelling.on = ReadIni(kSpelling, QStringLiteral("ON"), file, QStringLiteral("1")).trimmed() !=
                  QLatin1String("0");
    spelling.language = ReadIni(kSpelling, QStringLiteral("LANGUAGE"), file, QString()).trimmed();
    settings.setSpelling(spelling);

    // What the main window shows of them, and the link and the size limit its send frame's
    // meter and the outbox reckon with.
    if (frm) {
        frm->showSettings(settings);
        frm->Frame6->setAirtimeSettings(airtimesettings::read(file));
    }
}

namespace {

bool save(Forms& forms, bool withOpenEdits, QString* reason)
{
    const QString file = forms.iniFile();
    Settings& settings = forms.settings();
    // What the user changed by moving the window, the media browser or the editor's font.
    if (const frmOrnaquil* frm = forms.loaded<frmOrnaquil>())
        frm->keepSettings(settings);

    bool written = true;
    // Every key is tried; one that fails does not stop the rest.
    const auto write = [&written, &file, reason](const QString& section, const QString& key,
                                                 const QString& value) {
        QString why;
        if (modInifile::WriteIni(section, key, value, file, &why))
            return;
        if (written && reason)
            *reason = why;
        written = false;
    };

    // 1. The folder the media browser shows.
    write(kPath, QStringLiteral("HTMLIB"), settings.mediaFolder());

    // 2. Personal settings; an open personal dialog's unconfirmed edits are written as they
    //    stand, as they would be lost otherwise.
    QString homepage = settings.homepage();
    QString email = settings.email();
    QString callsign = settings.callsign();
    if (const frmPersonal* personal = forms.loaded<frmPersonal>(); personal && withOpenEdits) {
        homepage = personal->Text1->text();
        email = personal->Text2->text();
        callsign = personal->Text3->text();
    }
    write(kPersonal, QStringLiteral("URL"), homepage);
    write(kPersonal, QStringLiteral("EMAIL"), email);
    write(kPersonal, QStringLiteral("AX25CALL"), callsign);

    // 3. The window's size and place.
    const Settings::WindowPlace place = settings.windowPlace();
    const auto number = [](const std::optional<int>& value) {
        return value ? QString::number(*value) : QString();
    };
    write(kWindow, QStringLiteral("HEIGTH"), number(place.height));
    write(kWindow, QStringLiteral("WIDTH"), number(place.width));
    write(kWindow, QStringLiteral("LEFT"), number(place.left));
    write(kWindow, QStringLiteral("TOP"), number(place.top));

    // The download page goes back where start-up reads it.
    write(kProgram, QStringLiteral("URL"), settings.downloadPage());

    // 4. The editor's font and text colour.
    const Settings::EditorLook look = settings.editorLook();
    write(kEditor, QStringLiteral("FONTSIZE"),
          fromNumber(look.fontSize.value_or(defaults::editorFontSize)));
    write(kEditor, QStringLiteral("FONTNAME"), look.fontName);
    write(kEditor, QStringLiteral("FORECOLOR"),
          QString::number(look.foreColor.value_or(defaults::editorForeColor)));

    // 5. The font faces.
    const QStringList faces = settings.faces();
    for (int n = 1; n <= 5; ++n)
        write(kHtml, fontStyleKey(n), faces.value(n - 1));

    // 6. Spelling.
    const Settings::Spelling spelling = settings.spelling();
    write(kSpelling, QStringLiteral("ON"), spelling.on ? QStringLiteral("1") : QStringLiteral("0"));
    write(kSpelling, QStringLiteral("LANGUAGE"), spelling.language);
    return written;
}

} // namespace

bool SaveSettings(Forms& forms, QString* reason)
{
    return save(forms, true, reason);
}

bool storeHostFolder(Forms& forms, const QString& folder)
{
    const QString file = forms.iniFile();
    forms.settings().setHostFolder(folder);
    QString reason;
    if (modInifile::WriteIni(kPath, QStringLiteral("ZENDREL"), QDir::toNativeSeparators(folder),
                             file, &reason))
        return true;
    reportNotSaved(file, reason);
    return false;
}

bool storePersonal(Forms& forms, QString homepage, QString email, QString callsign)
{
    // An empty box stands for a placeholder; no other test is made.
    if (homepage.isEmpty())
        homepage = QStringLiteral("http://");
    if (email.isEmpty())
        email = QStringLiteral("Your E-mail address");
    if (callsign.isEmpty())
        callsign = QStringLiteral("CALL@BBS");
    forms.settings().setPersonal(homepage, email, callsign);

    // The values just given, not what the dialog's boxes held before the placeholders.
    QString reason;
    bool written = save(forms, false, &reason);

    // The quoted paste's look goes back to its stock values with every OK.
    static const char* const quote[][2] = {
        {"BG_LEFT", "#CECECE"},
        {"TEXT", "QUOTE:"},
        {"FONTFACE_LEFT", "Comic Sans MS"},
        {"FONTSIZE_LEFT", "5"},
        {"FONTCOLOR_LEFT", "#FF0000"},
        {"BG_RIGHT", "#DDDDDD"},
        {"FONTFACE_RIGHT", "Comic Sans MS"},
        {"FONTSIZE_RIGHT", "3"},
        {"FONTCOLOR_RIGHT", "#000000"},
    };
    const QString file = forms.iniFile();
    for (const auto& [key, value] : quote) {
        QString why;
        if (modInifile::WriteIni(QStringLiteral("QUOTE"), QString::fromLatin1(key),
                                 QString::fromLatin1(value), file, &why))
            continue;
        if (written)
            reason = why;
        written = false;
    }
    if (!written)
        reportNotSaved(file, reason);

    LoadSettings(forms);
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

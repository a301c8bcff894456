// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a setting is when the settings file doesn't hold it. One place, so that every window
// that reads a key falls back to the same value.

#include <QColor>
#include <QString>

namespace defaults {

// [PATH]
inline QString hostFolder()
{
    return QStringLiteral("C:\\Zendrel");
}
inline QString mediaFolder()
{
    return QStringLiteral("C:\\Zendrel\\htmlib");
}

// [PERSONAL]: placeholders the user is meant to replace.
inline QString homepage()
{
    return QStringLiteral("http://www.yourhomepage.org");
}
inline QString email()
{
    return QStringLiteral("yourname@example.org");
}
inline QString ax25Call()
{
    return QStringLiteral("callsign@homebbs");
}

// [PROGRAM] URL: where "Check for update on the Web" leads.
inline QString downloadPage()
{
    return QStringLiteral("https://ornaquil.example.org/download");
}

// [PROGRAM_DONT_CHANGE]: the main window's place and outer size, in twips.
constexpr int windowWidth = 9705;
constexpr int windowHeight = 7035;
constexpr int windowLeft = 1110;
constexpr int windowTop = 1005;

// [EDITOR]: the editor's designed font.
inline QString editorFontName()
{
    return QStringLiteral("MS Sans Serif");
}
constexpr double editorFontSize = 9.75;
// A colour number: red in the low byte, then green, then blue (0x00BBGGRR).
constexpr quint32 editorForeColor = 0;

// [HTML] FONTSTYLE_1 … FONTSTYLE_5
QString fontStyle(int n);

// Colour numbers as the settings file stores them.
QColor colorFromNumber(quint32 number);
quint32 numberFromColor(const QColor& color);

} // namespace defaults

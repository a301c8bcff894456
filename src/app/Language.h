// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the program speaks: its own texts and Qt's (standard buttons, context menus),
// chosen once at start-up. English is the language of the source; the others are compiled
// into the program.

#include <QList>
#include <QLocale>
#include <QString>

namespace language {

struct Choice
{
    QString code; // "de", "nl" ...; empty for the system's language
    QString name; // in that language itself: "Deutsch", "Nederlands" ...
};

// The languages besides the system default, English first, each named in itself.
QList<Choice> available();

// The locale a code stands for; the system's for an empty or unknown code.
QLocale localeFor(const QString& code);

// The language the settings file holds for the next start: a code, or empty for the
// system's language. Section [PROGRAM], key LANGUAGE.
QString chosen(const QString& iniFile);
// Stores it; true when the file was written, else *error says why.
bool choose(const QString& iniFile, const QString& code, QString* error = nullptr);

// The code of the language the program speaks now ("en" when no translation is in force).
QString inForce();

// The help page in the language in force where the program folder has one
// ("ornaquil_de.htm"), the English one ("ornaquil.htm") otherwise.
QString helpPage(const QString& programFolder);

// Installs the translations for the code (empty: the system's language) into the application,
// replacing any installed before. Needs a QCoreApplication. A language the program does not
// speak leaves it in English, with Qt's own texts still in that language where Qt has them.
void install(const QString& code);

} // namespace language

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dictionary of Hunspell and the user's own words. The dictionaries are the .aff and .dic
// pairs found in the given folders, named as their files are ("en_US", "de_DE", "nl"). Words
// the user adds are kept in a word list of the program folder, one a line, and count in every
// language; words ignored count until the program ends. Built without Hunspell, no dictionary
// loads.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class Speller
{
public:
    Speller();
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // False when the program was built without Hunspell.
    static bool available();
    // Name → the path of the pair without its extension, the first folder holding a name winning.
    static QMap<QString, QString> dictionaries(const QStringList& folders);
    // The dictionary for the system's language: the same name ("de_DE"), else the same language
    // ("de_AT" for "de_DE"), else American English, else the first; empty when there is none.
    static QString defaultLanguage(const QStringList& names, const QString& systemName);
    // The name of a dictionary in its own language ("Deutsch (Deutschland)").
    static QString displayName(const QString& name);

    // Loads the pair; false (and nothing loaded) when it can't be read.
    bool load(const QString& basePath, const QString& name);
    bool isLoaded() const;
    QString language() const { return m_language; }

    // The user's word list; read now, written to on every addition.
    void setWordList(const QString& path);
    bool isCorrect(QStringView word) const;
    QStringList suggestions(QStringView word, int most = 6) const;
    // Kept in the word list; false when the list could not be written (the word still counts).
    bool addWord(const QString& word);
    void ignore(const QString& word);

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
    QString m_language;
    QString m_wordList;
    QSet<QString> m_own;     // added, in every language
    QSet<QString> m_ignored; // until the program ends
};

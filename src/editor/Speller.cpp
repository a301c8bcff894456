// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/Speller.h"

#include "platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef ORNAQUIL_HAVE_HUNSPELL
#include <hunspell.hxx>
#endif

#include <string>

struct Speller::Engine
{
#ifdef ORNAQUIL_HAVE_HUNSPELL
    std::unique_ptr<Hunspell> hunspell;
    // Dictionaries say which encoding their words are in; nearly all are UTF-8 now.
    bool utf8 = true;
    QByteArray encodingName;

    std::string encode(QStringView word) const
    {
        QByteArray bytes;
        if (utf8) {
            bytes = word.toUtf8();
        } else {
            QStringEncoder encoder(encodingName.constData());
            bytes = encoder.isValid() ? QByteArray(encoder(word)) : word.toLatin1();
        }
        return bytes.toStdString();
    }
    QString decode(const std::string& bytes) const
    {
        if (utf8)
            return QString::fromStdString(bytes);
        QStringDecoder decoder(encodingName.constData());
        const QByteArray raw = QByteArray::fromStdString(bytes);
        return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
    }
#endif
};

Speller::Speller() = default;
Speller::~Speller() = default;

bool Speller::available()
{
#ifdef ORNAQUIL_HAVE_HUNSPELL
    return true;
#else
    return false;
#endif
}

QMap<QString, QString> Speller::dictionaries(const QStringList& folders)
{
    QMap<QString, QString> found;
    // One entry for each dictionary, however many names link to it (Debian links es_AR, es_MX
    // and the rest to es_ES): the name of the file itself wins.
    QMap<QString, QString> byFile; // the real .dic → the name kept for it
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList dics = dir.entryList({QStringLiteral("*.dic")}, QDir::Files);
        for (const QString& dic : dics) {
            const QString name = QFileInfo(dic).completeBaseName();
            // Hyphenation patterns and thesauri share the folder; they are no dictionaries.
            if (name.startsWith(QLatin1String("hyph_")) || name.startsWith(QLatin1String("th_")))
                continue;
            const QString base = dir.filePath(name);
            if (found.contains(name) || !QFileInfo::exists(base + QStringLiteral(".aff")))
                continue;
            const QFileInfo file(dir.filePath(dic));
            const QString real = file.canonicalFilePath();
            const auto kept = byFile.constFind(real);
            if (kept != byFile.cend()) {
                if (file.isSymLink())
                    continue;
                found.remove(*kept);
            }
            byFile.insert(real, name);
            found.insert(name, base);
        }
    }
    return found;
}

QString Speller::defaultLanguage(const QStringList& names, const QString& systemName)
{
    if (names.isEmpty())
        return QString();
    if (names.contains(systemName))
        return systemName;
    const QString language = systemName.section(u'_', 0, 0);
    // The language's own country first ("de_DE" before "de_AT" for plain "de").
    const QString same = language + u'_' + language.toUpper();
    if (names.contains(same))
        return same;
    if (names.contains(language))
        return language;
    for (const QString& name : names)
        if (name.section(u'_', 0, 0) == language)
            return name;
    if (names.contains(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return names.first();
}

QString Speller::displayName(const QString& name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return name;
    // Each dictionary by its language's own name, as the languages of Options, Language are:
    // "Deutsch (Deutschland)" reads the same whatever language the program speaks.
    QString text = locale.nativeLanguageName();
    if (text.isEmpty())
        text = QLocale::languageToString(locale.language());
    if (name.contains(u'_')) {
        QString territory = locale.nativeTerritoryName();
        if (territory.isEmpty())
            territory = QLocale::territoryToString(locale.territory());
        text += QStringLiteral(" (") + territory + QStringLiteral(")");
    }
    return text;
}

bool Speller::load(const QString& basePath, const QString& name)
{
    m_engine.reset();
    m_language.clear();
#ifdef ORNAQUIL_HAVE_HUNSPELL
    const QString aff = basePath + QStringLiteral(".aff");
    const QString dic = basePath + QStringLiteral(".dic");
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable())
        return false;
    auto engine = std::make_unique<Engine>();
    engine->hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                  QFile::encodeName(dic).constData());
    engine->encodingName = QByteArray::fromStdString(engine->hunspell->get_dict_encoding());
    const QByteArray upper = engine->encodingName.toUpper();
    engine->utf8 = upper.isEmpty() || upper == "UTF-8" || upper == "UTF8";
    if (upper.startsWith("ISO8859-"))
        engine->encodingName = "ISO-8859-" + upper.mid(8);
    m_engine = std::move(engine);
    m_language = name;
    for (const QString& word : std::as_const(m_own))
        m_engine->hunspell->add(m_engine->encode(word));
    return true;
#else
    Q_UNUSED(basePath);
    Q_UNUSED(name);
    return false;
#endif
}

bool Speller::isLoaded() const
{
    return m_engine != nullptr;
}

void Speller::setWordList(const QString& path)
{
    m_wordList = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || m_own.contains(line))
            continue;
        m_own.insert(line);
#ifdef ORNAQUIL_HAVE_HUNSPELL
        if (m_engine)
            m_engine->hunspell->add(m_engine->encode(line));
#endif
    }
}

bool Speller::isCorrect(QStringView word) const
{
    if (!m_engine)
        return true;
    const QString text = word.toString();
    if (m_ignored.contains(text) || m_own.contains(text))
        return true;
#ifdef ORNAQUIL_HAVE_HUNSPELL
    return m_engine->hunspell->spell(m_engine->encode(word));
#else
    return true;
#endif
}

QStringList Speller::suggestions(QStringView word, int most) const
{
    QStringList list;
#ifdef ORNAQUIL_HAVE_HUNSPELL
    if (!m_engine)
        return list;
    for (const std::string& s : m_engine->hunspell->suggest(m_engine->encode(word))) {
        if (list.size() >= most)
            break;
        list << m_engine->decode(s);
    }
#else
    Q_UNUSED(word);
    Q_UNUSED(most);
#endif
    return list;
}

bool Speller::addWord(const QString& word)
{
    const QString clean = word.trimmed();
    if (clean.isEmpty() || m_own.contains(clean))
        return true;
    m_own.insert(clean);
#ifdef ORNAQUIL_HAVE_HUNSPELL
    if (m_engine)
        m_engine->hunspell->add(m_engine->encode(clean));
#endif
    if (m_wordList.isEmpty())
        return false;
    QStringList all(m_own.begin(), m_own.end());
    all.sort(Qt::CaseInsensitive);
    return platform::writeDurably(m_wordList, (all.join(u'\n') + u'\n').toUtf8());
}

void Speller::ignore(const QString& word)
{
    m_ignored.insert(word);
}

// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Language.h"

#include "platform/Paths.h"
#include "platform/modInifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace language {

namespace {

// The program's own compiled translations, embedded as resources.
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kSection = QStringLiteral("PROGRAM");
const QString kKey = QStringLiteral("LANGUAGE");

QString& inForceCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

std::unique_ptr<QTranslator>& own()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// Qt's own translations: the system's folder on Linux, a "translations" folder beside the
// program where a package carries them (Windows).
std::unique_ptr<QTranslator> qtTranslations(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders)
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    return nullptr;
}

} // namespace

QList<Choice> available()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("nl"), QStringLiteral("Nederlands")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("it"), QStringLiteral("Italiano")},
            {QStringLiteral("es"), QStringLiteral("Español")}};
}

QString chosen(const QString& iniFile)
{
    const QString code = modInifile::ReadIni(kSection, kKey, iniFile).trimmed().toLower();
    for (const Choice& c : available())
        if (c.code == code)
            return code;
    return QString();
}

bool choose(const QString& iniFile, const QString& code, QString* error)
{
    return modInifile::WriteIni(kSection, kKey, code, iniFile, error);
}

QString inForce()
{
    return inForceCode();
}

QString helpPage(const QString& programFolder)
{
    const QString english = platform::joinPath(programFolder, QStringLiteral("ornaquil.htm"));
    if (inForce() == QLatin1String("en"))
        return english;
    const QString own =
        platform::joinPath(programFolder, QStringLiteral("ornaquil_%1.htm").arg(inForce()));
    return QFileInfo(own).isFile() ? own : english;
}

QLocale localeFor(const QString& code)
{
    for (const Choice& c : available())
        if (c.code == code)
            return QLocale(code);
    return QLocale::system();
}

void install(const QString& code)
{
    const QLocale locale = localeFor(code);
    // A language chosen in the program also gives its numbers and dates; the system default
    // keeps the system's own formats, which may differ from its language's.
    QLocale::setDefault(code.isEmpty() ? QLocale::system() : locale);
    auto translator = std::make_unique<QTranslator>();
    // English carries only its plural forms ("1 message", "2 messages"); it is also what a
    // language the program does not speak gets.
    if (!translator->load(locale, QStringLiteral("ornaquil"), QStringLiteral("_"), kOwnFolder) &&
        !translator->load(QStringLiteral("ornaquil_en"), kOwnFolder))
        translator.reset();
    inForceCode() =
        translator ? translator->language().section(u'_', 0, 0).toLower() : QStringLiteral("en");
    if (inForceCode().isEmpty())
        inForceCode() = QStringLiteral("en");
    replace(own(), std::move(translator));
    replace(qts(), qtTranslations(locale));
}

} // namespace language

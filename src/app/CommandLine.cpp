// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace commandline {

namespace {

// QGuiApplication's and QApplication's documented options; the first group takes a value.
const QStringList& toolkitOptionsWithValue()
{
    // Names are kept without dashes, as withoutToolkitOptions() compares them after stripping. An
    // option listed here also swallows the argument after it, so a plain flag put in this list
    // would make a real argument vanish.
    static const QStringList names = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("style"),           QStringLiteral("stylesheet")};
    return names;
}

const QStringList& toolkitFlags()
{
    static const QStringList names = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
    return names;
}

} // namespace

// Goes through the list once and copies what isn't a toolkit option, in order. {"ornaquil",
// "-style", "fusion", "--help"} becomes {"ornaquil", "--help"}.
QStringList withoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // The program's name stays first whatever it looks like, since the parser skips the first
        // entry. Words without a dash stay too, so parse() can refuse them.
        if (i == 0 || !arg.startsWith(QLatin1Char('-')) || arg == QStringLiteral("--")) {
            kept << arg;
            continue;
        }
        // One dash or two makes no difference: -style and --style both become "style".
        QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        // "style=fusion" is cut to "style" for the lookup; the value is already part of this
        // argument.
        if (inlineValue)
            name.truncate(equals);
        if (toolkitOptionsWithValue().contains(name)) {
            // With "-style fusion" the value is the next argument; left in, it would be refused as
            // unexpected. When the option comes last, the index just passes the end and the loop
            // stops.
            if (!inlineValue)
                ++i; // its value
            continue;
        }
        // qmljsdebugger is dropped with or without "=value", but the argument after it is never
        // taken as its value.
        if (toolkitFlags().contains(name) || name == QStringLiteral("qmljsdebugger"))
            continue;
        // Unknown options are kept, so that the parser reports them.
        kept << arg;
    }
    return kept;
}

// Only a list with nothing left after the program's name lets the program start. Each later return
// has `run` false: code 0 for help and version, code 2 with usage on the error channel for
// anything else.
Outcome parse(const QStringList& arguments)
{
    const QStringList ours = withoutToolkitOptions(arguments);
    // The default Outcome means "start". An empty list ends up here as well.
    if (ours.size() <= 1)
        return {};

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "commandline", "Writes packet-radio mail messages in HTML and queues them into the "
                       "outgoing mail folder of the Zendrel terminal program."));
    // Our own help option: the built-in one also offers --help-all, a list of Qt's options
    // that this usage text would not show.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("commandline", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    // parse() only reports failure, where process() would print and end the program itself; the
    // caller keeps that decision.
    if (!parser.parse(ours))
        return {false, 2, parser.errorText() + QLatin1Char('\n') + parser.helpText(), true};
    // Help is tested before version, so it wins when both are given.
    if (parser.isSet(help))
        return {false, 0, parser.helpText(), false};
    if (parser.isSet(version))
        return {false, 0,
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() + QLatin1Char('\n') +
                    QCoreApplication::translate("commandline",
                                                "Copyright 2026 The Ornaquil developers\n"
                                                "License %1: GNU GPL version 3 or later "
                                                "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                                "This is free software: you are free to change "
                                                "and redistribute it.\n"
                                                "There is NO WARRANTY, to the extent permitted "
                                                "by law.\n")
                        .arg(QStringLiteral("GPL-3.0-or-later")),
                false};
    // The program opens no files given to it.
    const QStringList extra = parser.positionalArguments();
    // A lone "--" gets this far with no positional argument, and constFirst() must not be called
    // on an empty list.
    const QString what = extra.isEmpty() ? QString() : extra.constFirst();
    return {false, 2,
            QCoreApplication::translate("commandline", "Unexpected argument '%1'.\n").arg(what) +
                parser.helpText(),
            true};
}

} // namespace commandline

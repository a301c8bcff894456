// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/Forms.h"
#include "app/Language.h"
#include "app/RealServices.h"
#include "app/frmOrnaquil.h"
#include "app/frmWelcome.h"
#include "app/multipleinstance.h"
#include "controls/ClassicLook.h"
#include "message/HostLists.h"
#include "platform/LargeBuffers.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifndef ORNAQUIL_VERSION
#define ORNAQUIL_VERSION "0"
#endif

namespace {

// --help, --version and wrong arguments are answered here, without a window system.
// Returns the exit code, or -1 when the program is to start.
int answerCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (commandline::withoutToolkitOptions(arguments).size() <= 1)
        return -1;
    const QCoreApplication core(argc, argv);
    language::install(QString());
    const commandline::Outcome outcome = commandline::parse(QCoreApplication::arguments());
    if (outcome.run)
        return -1;
    std::fputs(outcome.text.toLocal8Bit().constData(), outcome.toStderr ? stderr : stdout);
    return outcome.exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    platform::keepLargeBuffers();
    QCoreApplication::setApplicationName(QStringLiteral("Ornaquil"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORNAQUIL_VERSION));
    if (const int code = answerCommandLine(argc, argv); code >= 0)
        return code;

    QApplication app(argc, argv);
    app::RealServices services;
    platform::setServices(&services);
    // The program ends through its File menu only, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // The executable's own folder where the user can write there; for an installed program
    // the user's data folder.
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const platform::ProgramFolderChoice choice = platform::chooseProgramFolder(
        ownFolder, platform::installedDataFolder(ownFolder),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString programFolder = choice.folder;

    // A second start of this installation brings the first one forward and ends here, before
    // any window exists and before the settings file is read.
    auto guard = std::make_unique<multipleinstance::Guard>(programFolder);
    if (guard->ActivatePrevInstance())
        return 0;

    // The language chosen in Options, Language, else the system's; a change there counts from
    // the next start.
    language::install(
        language::chosen(platform::joinPath(programFolder, QStringLiteral("Ornaquil.ini"))));

    if (const QString why = guard->unguarded(); !why.isEmpty())
        platform::services().messageBox(
            QCoreApplication::translate(
                "main", "Ornaquil can't tell whether it is started a second time (%1). Start it "
                        "only once: two copies would write over each other's draft and "
                        "settings.")
                .arg(why));
    if (!choice.failedToCreate.isEmpty())
        platform::services().messageBox(
            QCoreApplication::translate(
                "main", "The folder %1 could not be created. Ornaquil starts with its "
                        "default settings.")
                .arg(QDir::toNativeSeparators(choice.failedToCreate)));

    classiclook::installDesignFont();
    Forms forms(programFolder);
    const bool firstStart = frmWelcome::isFirstStart(forms);
    frmOrnaquil& main = forms.frmOrnaquil();
    guard->onActivate([&main] {
        // Restore a minimised window, but leave a maximised one maximised.
        if (main.isMinimized())
            main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        main.show();
        main.raise();
        main.activateWindow();
    });
    // Logging off or shutting down: every window goes, nothing is saved, and the program ends
    // once the session manager's request has been answered.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager&) {
        main.Form_Unload();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    const auto showMain = [&main] {
        main.show();
        // Over the shown window: a message kept by a run that ended without Exit.
        QTimer::singleShot(0, &main, &frmOrnaquil::offerDraft);
    };
    // Never used from this program folder: a word of welcome comes first.
    if (firstStart) {
        frmWelcome& welcome = forms.frmWelcome();
        QObject::connect(&welcome, &frmWelcome::finished, &main, showMain);
        welcome.show();
    } else {
        showMain();
    }
    // The address book read and sorted meanwhile, so the header dialog opens with it at once.
    QTimer::singleShot(0, &main, [&forms] { hostlists::reloadFrom(forms.hostFolder()); });
    const int code = QApplication::exec();
    if (main.programEnded()) {
        // Ended through Exit: the settings and any unsent message are on the disk, and a
        // message being queued has been written. Taking down every window and control one by one
        // would only keep the user waiting; the guard's socket goes, the rest the system frees.
        guard.reset();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

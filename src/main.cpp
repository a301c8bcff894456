#include "app/Forms.h"
#include "app/RealServices.h"
#include "app/frmOrnaquil.h"
#include "app/multipleinstance.h"
#include "controls/ClassicLook.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ornaquil"));
    // The program ends through its File menu only, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start of this installation brings the first one forward and ends here, before
    // any window exists and before the settings file is read.
    const QString programFolder = QCoreApplication::applicationDirPath();
    multipleinstance::Guard guard(programFolder);
    if (guard.ActivatePrevInstance())
        return 0;

    platform::RealServices services;
    platform::setServices(&services);
    classiclook::installDesignFont();
    Forms forms(programFolder);
    frmOrnaquil& main = forms.frmOrnaquil();
    guard.onActivate([&main] {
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
    main.show();
    return QApplication::exec();
}

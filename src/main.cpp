#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "app/multipleinstance.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ornaquil"));
    // The program ends through its File menu only, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = QCoreApplication::applicationDirPath();
    multipleinstance::Guard guard(programFolder);
    if (guard.ActivatePrevInstance())
        return 0;

    Forms forms(programFolder);
    frmOrnaquil& main = forms.frmOrnaquil();
    guard.onActivate([&main] {
        main.showNormal();
        main.raise();
        main.activateWindow();
    });
    // Logging off: every window goes, nothing is saved.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main,
                     [&main](QSessionManager&) { main.Form_Unload(); });
    main.show();
    return QApplication::exec();
}

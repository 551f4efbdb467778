#include "frmMain.h"

#include "QtDialogs.h"
#include "X11WindowSystem.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("MVV4");
    // The one set of dialogs of the process; the plugins share it.
    platform::QtDialogs dialogs;
    platform::Dialogs::install(&dialogs);
    platform::X11WindowSystem windows;
    platform::WindowSystem::install(&windows);
    // Closing the window unloads it, so the controls end with it.
    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return app.exec();
}

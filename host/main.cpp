#include "frmMain.h"

#include "QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("MVV4");
    platform::ensureQtDialogs();
    // Closing the window unloads it, so the controls end with it.
    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return app.exec();
}

#include "frmMain.h"

#include "QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("MVV4");
    platform::ensureQtDialogs();
    frmMain w;
    w.show();
    return app.exec();
}

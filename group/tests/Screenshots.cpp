// Shows the group control alone and saves a picture of each tab:
//   group_screenshots <folder>
// Run under a display (xvfb-run) from an empty settings folder.

#include "ucGroup.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    ucGroup control;
    control.setWindowTitle(QStringLiteral("Packwell"));
    control.resize(760, 480);
    control.show();
    auto* tabs = control.findChild<QTabBar*>(QStringLiteral("tbsTabStrip"));
    const char* const names[] = {"create", "extract"};

    int failures = 0;
    for (int i = 0; i < 2; ++i) {
        tabs->setCurrentIndex(i);
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("group-%1.png").arg(QLatin1String(names[i])));
        if (!control.grab().save(path)) ++failures;
    }
    return failures;
}

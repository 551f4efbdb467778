// Shows the launcher alone and saves a picture of each tab:
//   launcher_screenshots <folder>
// Run under a display (xvfb-run) from an empty settings folder.

#include "ucComLn.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    ucComLn control;
    control.setWindowTitle(QStringLiteral("mvcomln"));
    control.resize(760, 420);
    control.show();
    auto* tabs = control.findChild<QTabBar*>(QStringLiteral("tbsOptions"));
    const char* const names[] = {"single", "multi", "ic", "modem", "rtscon"};
    const char* const modes[] = {"chkSingle", "chkMulti", nullptr, nullptr, nullptr};

    int failures = 0;
    for (int i = 0; i < 5; ++i) {
        tabs->setCurrentIndex(i);
        if (modes[i]) control.findChild<QCheckBox*>(QLatin1String(modes[i]))->setChecked(true);
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("launcher-%1.png").arg(QLatin1String(names[i])));
        if (!control.grab().save(path)) ++failures;
    }
    return failures;
}

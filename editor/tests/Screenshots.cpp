// Shows the editor alone with a CON file open and saves its picture:
//   editor_screenshots <folder>
// Run under a display (xvfb-run) from empty settings and data folders.

#include "ConEditor.h"
#include "ucConEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

// The exit code is the number of pictures that could not be saved, 0 to 2; it is also 1 when the
// script cannot be written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // Deletes its folder when it goes out of scope, so it is declared before the control that
    // opens a file in it.
    QTemporaryDir scripts;
    const QString path = scripts.filePath(QStringLiteral("user.con"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write("// Player settings\r\n"
               "define MAXPLAYERHEALTH 100\r\n"
               "define STARTARMORAMOUNT 0\r\n"
               "define MAXPLAYERATOMICHEALTH 200\r\n\r\n"
               "definelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD HOLOCAUST\r\n"
               "definelevelname 0 1 E1L2.MAP 05:10 03:21 RED LIGHT DISTRICT\r\n");
    // Closing flushes the text to disk, which has to happen before the editor reads the file.
    file.close();

    ucConEdit control;
    control.setWindowTitle(QStringLiteral("Quillet"));
    control.resize(760, 460);
    control.show();
    control.OpenConFile(path);
    control.editor(0)->insertPlainText(QStringLiteral("// changed\n"));
    // Showing, typing and changing tabs leave layout and paint events queued. They are worked off
    // in several rounds, since handling one event can post another, and only then is the picture
    // taken.
    const auto settle = [] {
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
    };
    settle();
    int failures = control.grab().save(QDir(folder).filePath(QStringLiteral("editor.png"))) ? 0 : 1;
    // The Functions pane.
    control.findChild<QTabWidget*>(QStringLiteral("tbsCon"))->setCurrentIndex(5);
    settle();
    if (!control.grab().save(QDir(folder).filePath(QStringLiteral("editor-functions.png")))) ++failures;
    return failures;
}

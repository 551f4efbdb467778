/*
 * Starts the test program: prepares the environment, creates the application and installs the
 * failing dialogs as the base that scripted blocks replace and restore.
 */
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Widget tests need an application object; tests run on the offscreen platform.
int main(int argc, char** argv)
{
    // Has to precede the QApplication, which chooses its platform plugin during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/morvane-test-runtime";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    FailingDialogs failing;
    platform::Dialogs::install(&failing);
    return RUN_ALL_TESTS();
}

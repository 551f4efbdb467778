#include "frmMain.h"

#include "ControlLoader.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

TEST(frmMain, LoadsTheFourControlsOrReportsAMissingOneByName)
{
    TestEnv env;
    {
        ScriptedDialogs dialogs;
        frmMain w;
        for (const auto& spec : ControlLoader::controls())
            EXPECT_NE(w.control(spec.className), nullptr) << spec.className.toStdString();
        EXPECT_TRUE(dialogs.calls().isEmpty());
        // The real controls' events reach the window by name.
        QMetaObject::invokeMethod(w.ucGroup, "SettingStatusText",
                                  Q_ARG(QString, "Reading the group, please wait"));
        EXPECT_EQ(w.sbPanel1->text(), "Reading the group, please wait");
        QMetaObject::invokeMethod(w.ucLaunch, "DukeWindowChanged", Q_ARG(bool, false));
        EXPECT_TRUE(w.mnuViewUnhideDuke3d->isEnabled());
    }

    // A program folder holding only three of the libraries.
    const QString folder = env.folder("prog");
    for (const QString lib : {"mvcomln", "Packwell", "Quillet"})
        QFile::copy(QCoreApplication::applicationDirPath() + "/lib" + lib + ".so",
                    folder + "/lib" + lib + ".so");
    qputenv("MORVANE_PROGRAM_DIR", folder.toLocal8Bit());
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        frmMain w;
        EXPECT_EQ(w.control("Tessary.ucTC"), nullptr);
        EXPECT_NE(w.control("Launcher.ucComLn"), nullptr);
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.calls()[0].text.startsWith("The control library Tessary could not be loaded."));
        EXPECT_EQ(dialogs.calls()[0].title, "Morvane");
    }
    qunsetenv("MORVANE_PROGRAM_DIR");
}

TEST(frmMain, DamagedStoreIsReportedOnceWithTheRealControls)
{
    TestEnv env;
    const QByteArray junk(4096, 'j');
    env.write("config/settings.db", junk);
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    frmMain w;
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("settings.db.damaged-"));
    const QStringList aside = QDir(env.file("config")).entryList({"settings.db.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(env.read("config/" + aside[0]), junk);
}

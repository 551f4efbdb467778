#include "Process.h"
#include "TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform::process;

TEST(Process, DosProgramsStartThroughDosbox)
{
    TestEnv env;
    const QString game = env.folder("Duke Nukem 3D");
    env.write("Duke Nukem 3D/DUKE3D.EXE", "MZ");
    const QString log = env.file("args.log");
    qputenv("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("bin/dosbox", log)));

    const StartResult r = startProgram(game + "/DUKE3D.EXE", " /v1 /l2", game, WindowStyle::Maximized);
    qunsetenv("MORVANE_DOSBOX");
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(waitForFile(log)),
              "-c\nmount c \"" + game + "\"\n-c\nc:\n-c\nDUKE3D.EXE /v1 /l2\n-c\nexit\n-fullscreen\n");
}

TEST(Process, RefusesMissingProgramsAndOverlongDosCommandLines)
{
    TestEnv env;
    const QString game = env.folder("game");
    StartResult r = startProgram(game + "/SETUP.EXE", "", game);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.error, game + "/SETUP.EXE not found.");

    env.write("game/COMMIT.EXE", "MZ");
    r = startProgram(game + "/commit.exe", QString(127, 'x'), game);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.error.contains("126"));
}

TEST(Process, NativeProgramsGetAnArgumentList)
{
    TestEnv env;
    const QString log = env.file("native.log");
    const QString tool = env.recordingScript("tools/ictool", log);
    const StartResult r = startProgram(tool, "-a \"$(touch x)\";b", env.path());
    ASSERT_TRUE(r.started);
    EXPECT_EQ(waitForFile(log), "-a\n\"$(touch\nx)\";b\n");
    EXPECT_FALSE(QFile::exists(env.file("x")));
}

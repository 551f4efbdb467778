#include "Process.h"
#include "ScopedEnvironment.h"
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
    ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("bin/dosbox", log)));

    const StartResult r = startProgram(game + "/DUKE3D.EXE", " /v1 /l2", game, WindowStyle::Maximized);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(waitForFile(log)),
              "-c\nmount c \"" + game + "\"\n-c\nc:\n-c\nDUKE3D.EXE /v1 /l2\n-c\nexit\n-fullscreen\n");
}

// DOSBox expands %...% in each -c text: every "%" is doubled, and DOS counts
// the text as typed. The program goes by its name on disk.
TEST(Process, DosboxGetsPercentSignsDoubledAndTheNameOnDisk)
{
    TestEnv env;
    const QString game = env.folder("50%OFF%PATH");
    const QString tools = env.folder("tools%");
    env.write("50%OFF%PATH/DUKE3D.EXE", "MZ");
    env.write("tools%/Build.Exe", "MZ");
    const QString log = env.file("args.log");
    ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("bin/dosbox", log)));
    const QString percents(125, '%');
    const struct {
        QString program, text, expected;
    } cases[] = {
        {game + "/duke3d.exe", " -name 50%OFF%PATH",
         "-c\nmount c \"" + env.path() +
             "/50%%OFF%%PATH\"\n-c\nc:\n-c\nDUKE3D.EXE -name 50%%OFF%%PATH\n-c\nexit\n"},
        {tools + "/BUILD.EXE", " " + percents,
         "-c\nmount c \"" + env.path() + "/50%%OFF%%PATH\"\n-c\nc:\n-c\nmount d \"" + env.path() +
             "/tools%%\"\n-c\nd:\\Build.Exe " + percents + percents + "\n-c\nexit\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(log);
        const StartResult r = startProgram(c.program, c.text, game);
        ASSERT_TRUE(r.started) << r.error.toStdString();
        EXPECT_EQ(waitForFile(log).toStdString(), c.expected.toStdString());
    }
}

TEST(Process, RefusesMissingProgramsAndOverlongDosCommandLines)
{
    TestEnv env;
    const QString game = env.folder("game");
    StartResult r = startProgram(game + "/SETUP.EXE", "", game);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.error, game + "/SETUP.EXE not found.");

    env.write("game/COMMIT.EXE", "MZ");
    ScopedEnvironment dosbox("MORVANE_DOSBOX",
                             QFile::encodeName(env.recordingScript("bin/dosbox", env.file("args.log"))));
    // DOS sees the tail with its leading blank: 125 characters of text fill its 126.
    r = startProgram(game + "/commit.exe", QString(126, 'x'), game);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.error.contains("126"));
    r = startProgram(game + "/COMMIT.EXE", " " + QString(125, 'x'), game);
    EXPECT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(waitForFile(env.file("args.log"))).split("\n").value(5),
              "COMMIT.EXE " + QString(125, 'x'));

    // DOSBox's shell would redirect: the game folder's files must not be written by typed text.
    for (const char* text : {" /v1 >GAME.CON", " /nameA<B", " /v1 | x"}) {
        r = startProgram(game + "/COMMIT.EXE", text, game);
        EXPECT_FALSE(r.started) << text;
        EXPECT_TRUE(r.error.startsWith("The command line for COMMIT.EXE holds")) << text;
    }

    // A folder whose name holds a double quote cannot be mounted.
    const QString quoted = env.folder("say \"cheese\"");
    env.write("say \"cheese\"/DUKE3D.EXE", "MZ");
    r = startProgram(quoted + "/DUKE3D.EXE", "", quoted);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.error, "DOSBox cannot use the folder " + quoted + ": its name holds a double quote.");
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

/*
 * Launches programs through startProgram with recording scripts standing in for the real ones, and
 * checks the argument list each script logs, one argument per line. Files holding just the letters
 * MZ play the DOS programs; these go through the program named by MORVANE_DOSBOX, which a test
 * sets for its own scope before the start. A started script writes its log in its own time, so the
 * log is read through waitForFile. A refused start is judged by the started flag and by the error
 * text, which names the cause.
 */
#include "Process.h"
#include "ScopedEnvironment.h"
#include "TestEnv.h"

#include <QFile>

#include <utility>

#include <gtest/gtest.h>

using namespace platform::process;

TEST(Process, DosProgramsStartThroughDosbox)
{
    TestEnv env;
    const QString game = env.folder("Duke Nukem 3D");
    env.write("Duke Nukem 3D/DUKE3D.EXE", "MZ");
    const QString log = env.file("args.log");
    ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("bin/dosbox", log)));

    // The text brings its own leading blank and is joined straight to the program's name, so
    // "DUKE3D.EXE" and " /v1 /l2" travel as one -c argument. Maximized is what adds -fullscreen at
    // the end.
    const StartResult r = startProgram(game + "/DUKE3D.EXE", " /v1 /l2", game, WindowStyle::Maximized);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(waitForFile(log)),
              "-c\nmount c \"" + game +
                  "\"\n-c\nc:\n-c\nz:\\config.com -securemode\n-c\nDUKE3D.EXE /v1 /l2\n-c\nexit\n"
                  "-fullscreen\n");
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
    // With its leading blank this makes 126 characters, the most DOS takes. Doubled for DOSBox it
    // is 250 percent signs, so the start succeeds only when the length is measured before the
    // doubling.
    const QString percents(125, '%');
    // Both programs are asked for in a letter case that differs from the disk: duke3d.exe runs as
    // DUKE3D.EXE and BUILD.EXE as Build.Exe. The second lies outside the working folder, so its
    // own folder is mounted as d: ahead of secure mode and the command names d:\, while c: stays
    // the current drive.
    const struct {
        QString program, text, expected;
    } cases[] = {
        {game + "/duke3d.exe", " -name 50%OFF%PATH",
         "-c\nmount c \"" + env.path() +
             "/50%%OFF%%PATH\"\n-c\nc:\n-c\nz:\\config.com -securemode\n-c\nDUKE3D.EXE -name "
             "50%%OFF%%PATH\n-c\nexit\n"},
        {tools + "/BUILD.EXE", " " + percents,
         "-c\nmount c \"" + env.path() + "/50%%OFF%%PATH\"\n-c\nc:\n-c\nmount d \"" + env.path() +
             "/tools%%\"\n-c\nz:\\config.com -securemode\n-c\nd:\\Build.Exe " + percents + percents +
             "\n-c\nexit\n"},
    };
    for (const auto& c : cases) {
        // A log left by the case before could satisfy the wait at once and be compared in place of
        // the new one.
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
    // This test has named no DOSBox yet, and the error is still about the program that does not
    // exist.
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
    // The log lines run -c, mount, -c, c:, -c, config.com, -c, command, so index 7 is the
    // program's own line. It also shows that the longest text arrives uncut.
    EXPECT_EQ(QString::fromUtf8(waitForFile(env.file("args.log"))).split("\n").value(7),
              "COMMIT.EXE " + QString(125, 'x'));

    // DOSBox's shell would redirect: the game folder's files must not be written by typed text.
    for (const char* text : {" /v1 >GAME.CON", " /nameA<B", " /v1 | x"}) {
        // The three texts share the start of the message, which gives the program's name without
        // its folder.
        r = startProgram(game + "/COMMIT.EXE", text, game);
        EXPECT_FALSE(r.started) << text;
        EXPECT_TRUE(r.error.startsWith("The command line for COMMIT.EXE holds")) << text;
    }
}

// DOSBox runs each -c text as a batch line: a line break in the mount line's
// folder would run the rest as DOSBox's own commands.
TEST(Process, RefusesFoldersDosboxWouldReadAsCommands)
{
    TestEnv env;
    const QString log = env.file("args.log");
    ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("bin/dosbox", log)));
    // A folder DOSBox can use, so that in the mixed pairs below the refusal can only come from the
    // other folder.
    const QString tools = env.folder("tools");
    env.write("tools/BUILD.EXE", "MZ");
    const struct {
        QString name, why;
    } cases[] = {
        {"game\nmount d x", "the control character 0x0A"},
        {"game\r", "the control character 0x0D"},
        {"game\tx", "the control character 0x09"},
        {QString("game") + QChar(0x7f), "the control character 0x7F"},
        {QString("game") + QChar(0x01), "the control character 0x01"},
        {"say \"cheese\"", "a double quote"},
    };
    for (const auto& c : cases) {
        const QString folder = env.folder(c.name);
        env.write(c.name + "/DUKE3D.EXE", "MZ");
        const QString message = "DOSBox cannot use the folder " + folder + ": its name holds " + c.why + ".";
        // The check alone and a refused start must give the same message, so both are compared
        // with one string.
        EXPECT_EQ(dosFolderRefusal(folder), message);
        // as the working folder, and as the folder of a program run from another
        for (const auto& [program, working] :
             {std::pair{folder + "/DUKE3D.EXE", folder}, std::pair{folder + "/DUKE3D.EXE", tools},
              std::pair{tools + "/BUILD.EXE", folder}}) {
            const StartResult r = startProgram(program, " /v1", working);
            EXPECT_FALSE(r.started);
            EXPECT_EQ(r.error.toStdString(), message.toStdString());
        }
    }
    // Blanks, parentheses and percent signs are acceptable, and an empty answer means no refusal.
    // This folder was never created: the check goes by the name.
    EXPECT_EQ(dosFolderRefusal(env.path() + "/Duke Nukem 3D (50%)"), "");
    // Six folders in three pairs make 18 refused starts; a start that got through would have the
    // script write this log.
    EXPECT_FALSE(QFile::exists(log)) << "DOSBox was not started";
}

TEST(Process, NativeProgramsGetAnArgumentList)
{
    TestEnv env;
    const QString log = env.file("native.log");
    const QString tool = env.recordingScript("tools/ictool", log);
    // The text is split at its blanks. Quotes neither group words nor disappear, so the program
    // gets three arguments: -a, then "$(touch, then x)";b.
    const StartResult r = startProgram(tool, "-a \"$(touch x)\";b", env.path());
    ASSERT_TRUE(r.started);
    EXPECT_EQ(waitForFile(log), "-a\n\"$(touch\nx)\";b\n");
    // A shell would have carried out the touch in the working folder and left this file there.
    EXPECT_FALSE(QFile::exists(env.file("x")));
}

/*
 * Drives the launcher control as a user would, by clicking boxes, choosing list rows and
 * triggering the Launch action, then checks what reached the recording DOSBox, the game folder and
 * the settings store. The rig comes first in each test, because it creates the game folder, points
 * the settings at it and puts the recording script in place before the control is built. Where a
 * message or file dialog is expected, its answer is queued before the step that opens it.
 */
#include "Files.h"
#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// A 1.3D game folder with stand-ins for the game's programs, a recording
// DOSBox, and the control on top.
struct LaunchRig : StandInGame {
    LaunchRig()
        : StandInGame("duke3d", "COMMIT.EXE",
                      "[Comm Setup]\r\nSocketNumber = 0x8849\r\nNumberPlayers = 2\r\n")
    {
        // The path entry is named after the version value plus "Path", so the two lines have to
        // change together. defineMyTC later moves a rig to Duke15 in the same way.
        platform::settings::SaveSetting("Prefs", "LastVersion", "Duke13d");
        platform::settings::SaveSetting("Paths", "Duke13dPath", game);
    }
};

// index is the zero-based row of the list, not the number that ends up in the game's switch.
void pick(ucComLn& control, const QString& name, int index)
{
    child<ListCombo>(control, name)->setCurrentIndex(index);
}

void pressLaunch(ucComLn& control)
{
    child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch")->trigger();
}

} // namespace

TEST(LaunchThroughTheControl, SinglePlayerStartsTheGameWithTheComposedSwitches)
{
    LaunchRig rig;
    ucComLn control;
    QSignalSpy launched(&control, &ucComLn::Dukelaunched);
    clickBox(control, "chkSingle");
    pick(control, "cboEpisode", 1);
    pick(control, "cboLevel", 2);
    pick(control, "cboSkill", 2);
    clickBox(control, "chkRespawn(1)");
    pressLaunch(control);

    // Episode and level count from one in the switches, so rows 1 and 2 become /v2 and /l3, while
    // skill row 2 stays /s2. dosboxArguments waits for the script's log, since the script runs as
    // a process of its own.
    EXPECT_EQ(rig.dosboxArguments(), rig.started("DUKE3D.EXE /v2 /l3 /s2 /t1"));
    EXPECT_EQ(launched.count(), 1);
}

TEST(LaunchThroughTheControl, UserMapIsCopiedAndNamed)
{
    LaunchRig rig;
    ScriptedDialogs dialogs;
    ucComLn control;
    QSignalSpy launched(&control, &ucComLn::Dukelaunched);
    clickBox(control, "chkSingle");
    // Queued ahead because the file dialog opens and is answered inside click().
    dialogs.answerFiles({rig.env.write("maps/E1L9.map", "user map")});
    child<QToolButton>(control, "cmdMap")->click();
    pressLaunch(control);

    // No episode, level or skill was picked, and no switch for them is sent.
    EXPECT_EQ(rig.dosboxArguments(), rig.started("DUKE3D.EXE -map MV98.map"));
    EXPECT_EQ(rig.env.read("duke3d/MV98.map"), "user map");
    EXPECT_EQ(launched.count(), 1);
}

TEST(LaunchThroughTheControl, NetworkGameRewritesTheFilesAndStartsTheDriver)
{
    LaunchRig rig;
    ucComLn control;
    QSignalSpy launched(&control, &ucComLn::Dukelaunched);
    clickBox(control, "chkRespawn(0)");
    clickBox(control, "chkMulti");
    // The row is two below the player count: row 4 gives 6 in both files checked below.
    pick(control, "cboNumPlayers", 4);
    pick(control, "cboGameType", 0); // "DukeMatch, no spawn"
    pressLaunch(control);

    EXPECT_EQ(rig.dosboxArguments(), rig.started("COMMIT.EXE -name DUKE /i0 /c1 /m -net"));
    EXPECT_EQ(launched.count(), 1);
    // The game type checked "No Monsters", whose handler took the Monsters respawn away.
    EXPECT_TRUE(checked(control, "chkNoMons"));
    EXPECT_FALSE(checked(control, "chkRespawn(0)"));
    // Both values are rewritten in place, 0x8849 to ~ and 2 to 6, with the section line and the
    // CRLF line ends kept.
    EXPECT_EQ(rig.env.read("duke3d/DUKE3D.CFG"), "[Comm Setup]\r\nSocketNumber = ~\r\nNumberPlayers = 6\r\n");
    const QByteArray commit = rig.env.read("duke3d/Commit.dat");
    // The line breaks at both ends pin whole lines, so a value of 60 would not pass for 6.
    // COMMTYPE is 3 for a network game; the modem panel's tests expect 2 for modem and 1 for
    // serial.
    EXPECT_TRUE(commit.contains("\r\nCOMMTYPE = 3\r\nNUMPLAYERS = 6\r\n"));
    EXPECT_TRUE(commit.contains("\r\nSOCKETNUMBER = ~\r\n"));
}

TEST(LaunchThroughTheControl, ARefusedLaunchStartsNothing)
{
    LaunchRig rig;
    ScriptedDialogs dialogs;
    ucComLn control;
    QSignalSpy launched(&control, &ucComLn::Dukelaunched);
    clickBox(control, "chkMulti");
    dialogs.answerMsg(platform::vbOK);
    pressLaunch(control);

    EXPECT_EQ(dialogs.messages(), QStringList{"Please Select A GameType For Multi Player"});
    EXPECT_EQ(launched.count(), 0);
    // The recording script is what writes the log, so no log means no DOSBox was started. The
    // arguments are read for the failure message only when the check fails.
    EXPECT_FALSE(QFile::exists(rig.log)) << rig.dosboxArguments().join("|").toStdString();
    // The game type is checked before any rewriting, so the configuration still has its first
    // values.
    EXPECT_EQ(rig.env.read("duke3d/DUKE3D.CFG"),
              "[Comm Setup]\r\nSocketNumber = 0x8849\r\nNumberPlayers = 2\r\n");
}

// " /xX.CON -map E1L8.MAP" would reach the game as one more switch: the
// launch ends before any TC file is installed or anything is started.
TEST(LaunchThroughTheControl, ATCFileDosCannotOpenStopsTheLaunchBeforeAnyWrite)
{
    LaunchRig rig;
    // Has to follow the rig, whose Duke13d choice it replaces with Duke15, the version MyTC is
    // defined for.
    defineMyTC(rig.env, rig.game);
    const QString con = rig.env.write("tc/X.CON -map E1L8.MAP", "tc con");
    // Replaces the empty GameCon entry that defineMyTC stored.
    platform::settings::SaveSetting("DefinedTCs", "MyTCGameCon", con);
    // The group holds an E1L1.MAP as well, so an install that had begun would have set this one
    // aside and changed the listing taken next.
    rig.env.write("duke3d/E1L1.MAP", "the user's map");
    const QStringList before = QDir(rig.game).entryList(QDir::Files, QDir::Name);

    ScriptedDialogs dialogs;
    ucComLn control;
    QSignalSpy launched(&control, &ucComLn::Dukelaunched);
    clickBox(control, "chkSingle");
    pick(control, "cboTotConv", 1);
    dialogs.answerMsg(platform::vbOK);
    pressLaunch(control);

    // The expected text is built with dosNameRefusal itself, so this pins which refusal is shown
    // and its icon, not its wording.
    EXPECT_TRUE(dialogs.showed(
        0, {platform::files::dosNameRefusal(con) + "\r\nLaunch aborted.", platform::vbExclamation}));
    EXPECT_EQ(launched.count(), 0);
    EXPECT_FALSE(QFile::exists(rig.log));
    EXPECT_EQ(QDir(rig.game).entryList(QDir::Files, QDir::Name), before);
    EXPECT_EQ(platform::settings::GetSetting("TCSettings", "TCLaunched"), "");
}

TEST(LaunchThroughTheControl, ATCIsPickedLaunchedAndCleanedUp)
{
    LaunchRig rig;
    const QString group = defineMyTC(rig.env, rig.game);
    rig.env.write("duke3d/E1L1.MAP", "the user's map");

    ucComLn control;
    QSignalSpy status(&control, &ucComLn::SettingStatusText);
    // Row 0 is the original game, so MyTC is row 1 in the picks of these tests.
    EXPECT_EQ(items(control, "cboTotConv"), (QStringList{"<Original Duke3d>", "MyTC"}));
    clickBox(control, "chkSingle");
    pick(control, "cboTotConv", 1);
    // The names come from the CON inside the group, with the capitals lowered after the first
    // letter: FIRST ONE shows as "First one".
    EXPECT_EQ(items(control, "cboEpisode"), QStringList{"First one"});
    EXPECT_EQ(items(control, "cboSkill"), QStringList{"Easy"});
    // An ASSERT, because the two signals are indexed right after it.
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status[0][0].toString(), "Loading MyTC Episodes, Levels and Skills...");
    EXPECT_EQ(status[1][0].toString(), "Morvane 4.0");
    pick(control, "cboEpisode", 0);
    EXPECT_EQ(items(control, "cboLevel"), QStringList{"Opening"});
    pick(control, "cboLevel", 0);
    pick(control, "cboSkill", 0);
    pressLaunch(control);

    EXPECT_EQ(rig.dosboxArguments(), rig.started("DUKE3D.EXE /v1 /l1 /s0 /gMYTC.GRP"));
    // The user's map would shadow the TC's own: it is set aside for the game.
    EXPECT_FALSE(QFile::exists(rig.game + "/E1L1.MAP"));
    EXPECT_EQ(rig.env.read("duke3d/E1L1.MAPorg"), "the user's map");
    EXPECT_EQ(rig.env.read("duke3d/MYTC.GRP"), readAll(group));
    // Invoked by name on an object of this thread, so it has finished when the call returns and
    // the folder can be checked at once.
    QMetaObject::invokeMethod(&control, "CleanUpTCLaunch");
    EXPECT_EQ(rig.env.read("duke3d/E1L1.MAP"), "the user's map");
    EXPECT_FALSE(QFile::exists(rig.game + "/MYTC.GRP"));
    EXPECT_FALSE(QFile::exists(rig.game + "/E1L1.MAPorg"));

    // Back to the original game: the standard lists.
    pick(control, "cboTotConv", 0);
    EXPECT_EQ(items(control, "cboEpisode"),
              (QStringList{"LA Meltdown", "Lunar Apocalypse", "Shrapnel City", "The Birth"}));
}

#include "LaunchSequence.h"
#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// Records every hand-off in order.
class RecordingHooks : public LaunchHooks
{
public:
    QStringList calls;
    // Returned by the TC set-up and appended after the launcher's own switches. The text "ERROR"
    // is special: it makes the launch treat the set-up as failed.
    QString tcSwitches;
    // True means that the IC choices are refused, so the hook's result reads the opposite way to
    // what its name suggests.
    bool icRefused = false;
    // Kept out of the call list because the pid differs from run to run and would make the list
    // impossible to compare.
    qint64 startedPid = 0;

    QString SetupTCLaunch(int mode) override
    {
        calls << QString("SetupTCLaunch %1").arg(mode);
        return tcSwitches;
    }
    void CleanUpTCLaunch() override { calls << "CleanUpTCLaunch"; }
    void SetConRtsOptions() override { calls << "SetConRtsOptions"; }
    void gameStarted(qint64 pid) override { startedPid = pid; }
    void StartDosWinWatch() override { calls << "StartDosWinWatch"; }
    void startGameTimer() override { calls << "startGameTimer"; }
    bool ValidateICOptions() override
    {
        calls << "ValidateICOptions";
        return icRefused;
    }
    void LaunchICHost() override { calls << "LaunchICHost"; }
    void LaunchICJoin() override { calls << "LaunchICJoin"; }
    void setHourglass(bool on) override { calls << (on ? "hourglass" : "pointer"); }
    // A bool is formatted as a number here, which is why the expected lists say "noMonsters 1".
    void noMonstersChanged(bool checked) override { calls << QString("noMonsters %1").arg(checked); }
    void Dukelaunched() override { calls << "Dukelaunched"; }
};

// Socket and player count differ from those in network(), so a rewritten config can be told from
// an untouched one: 0x8849 becomes ~ and 2 becomes 4.
struct GameFolder : StandInGame {
    GameFolder() : StandInGame("game", "commit.exe", "SocketNumber = 0x8849\r\nNumberPlayers = 2\r\n") {}
};

// No Monsters is left off on purpose of the tests: game type 0 has to switch it on, which gives a
// visible hook call and the /m switch. The name holds a blank to show that it reaches the command
// line whole.
LaunchPanels network()
{
    LaunchPanels p;
    p.chkMulti = true;
    p.numPlayersIndex = 2;
    p.numPlayersText = "4";
    p.gameTypeIndex = 0;
    p.gameTypeText = "DukeMatch, no spawn";
    p.socketText = "~";
    p.dukeName = "Ann Lee";
    return p;
}

} // namespace

TEST(LaunchSequence, SinglePlayerStartsTheGameWithTheTcSwitches)
{
    GameFolder g;
    LaunchPanels p;
    p.chkSingle = true;
    // Texts and indexes are both needed: the validation looks at the texts, while the switches are
    // built from the indexes.
    p.episodeIndex = 1, p.episodeText = "Lunar Apocalypse", p.levelIndex = 2, p.levelText = "x";
    p.skillIndex = 2;
    RecordingHooks hooks;
    hooks.tcSwitches = " /gMYTC.GRP /xMYTC.CON";
    // The settings are the game folder, the DukeWin state and the value for the game timer. With
    // Normal the DOS window watch starts, and with 0 the timer does not.
    LaunchSequence(p, {g.game, Preferences::DukeWinState::Normal, 0}, hooks).LaunchDuke();

    EXPECT_EQ(hooks.calls, (QStringList{"hourglass", "SetupTCLaunch 1", "SetConRtsOptions", "Dukelaunched",
                                        "StartDosWinWatch", "pointer"}));
    EXPECT_GT(hooks.startedPid, 0) << "the control gets the started game's pid";
    // The command line uses the spelling found on disk, DUKE3D.EXE, although programFor returns
    // duke3d.exe.
    EXPECT_EQ(g.dosboxArguments(), g.started("DUKE3D.EXE /v2 /l3 /s2 /gMYTC.GRP /xMYTC.CON"));
    // A single player game without a user map leaves no new file in the folder, so there is no
    // Commit.dat either.
    EXPECT_EQ(QDir(g.game).entryList(QDir::Files, QDir::Name),
              (QStringList{"DUKE3D.CFG", "DUKE3D.EXE", "commit.exe"}));
}

TEST(LaunchSequence, NetworkGameWritesBothFilesAndStartsTheDriver)
{
    GameFolder g;
    LaunchPanels p = network();
    RecordingHooks hooks;
    // Closed suppresses the window watch and 30 starts the game timer, the reverse of the single
    // player test. Entering at RunDuke leaves out the hourglass.
    LaunchSequence(p, {g.game, Preferences::DukeWinState::Closed, 30}, hooks).RunDuke();

    // "DukeMatch, no spawn" checks "No Monsters"; with DukeWin "2" no watch starts.
    EXPECT_EQ(hooks.calls, (QStringList{"noMonsters 1", "SetupTCLaunch 2", "SetConRtsOptions", "Dukelaunched",
                                        "startGameTimer"}));
    // The sequence works on the caller's panels, not on a copy, so the box set by the game type is
    // visible here afterwards.
    EXPECT_TRUE(p.chkNoMons);
    EXPECT_EQ(g.dosboxArguments(), g.started("commit.exe -name ANN LEE /i1 /c1 /m -net"));
    EXPECT_EQ(g.env.read("game/DUKE3D.CFG"), "SocketNumber = ~\r\nNumberPlayers = 4\r\n");
    // The line ends on both sides make sure that this is a whole line and not the tail of a longer
    // key or the start of a longer number.
    EXPECT_TRUE(g.env.read("game/Commit.dat").contains("\r\nNUMPLAYERS = 4\r\n"));
}

TEST(LaunchSequence, FakePlayersStartTheGameAndWriteOnlyTheConfig)
{
    GameFolder g;
    LaunchPanels p = network();
    // The panels still ask for a network game of four, and that count goes into the config. The
    // game is started directly with /q4, so the driver's Commit.dat must not appear.
    p.chkFakeMulti = true, p.fakePlayersIndex = 3;
    RecordingHooks hooks;
    LaunchSequence(p, {g.game, Preferences::DukeWinState::Normal, 0}, hooks).RunDuke();

    EXPECT_EQ(g.dosboxArguments(), g.started("DUKE3D.EXE -name ANN LEE /i1 /c1 /m /q4"));
    EXPECT_EQ(g.env.read("game/DUKE3D.CFG"), "SocketNumber = ~\r\nNumberPlayers = 4\r\n");
    EXPECT_FALSE(QFile::exists(g.game + "/Commit.dat"));
}

TEST(LaunchSequence, StopsBeforeTouchingAnything)
{
    GameFolder g;
    const QString map = g.env.write("maps/my.map", "map");
    LaunchPanels refused = network();
    refused.gameTypeText.clear();
    // A user map is set as well, so a copy made before the validation would show up as MV98.map in
    // the folder listing below.
    refused.mapLabel = "my", refused.userMapPath = map;
    // Paired with an empty folder: the folder check has to come before the IC fork, so not even
    // ValidateICOptions is called.
    LaunchPanels icPanels;
    icPanels.chkIC = true;

    const struct {
        const char* what;
        LaunchPanels panels;
        QString folder;
        QString message;
        QStringList calls;
    } cases[] = {
        {"no game folder, IC checked",
         icPanels,
         "",
         "Please set the path to Duke3d in the View/Options dialog.",
         {}},
        {"no mode",
         LaunchPanels{},
         g.game,
         "Select Either Single-Player, \r\nMulti-Player, IC or Modem Game",
         {"hourglass", "pointer"}},
        {"incomplete network panel",
         refused,
         g.game,
         "Please Select A GameType For Multi Player",
         {"hourglass", "pointer"}},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        RecordingHooks hooks;
        // The launch may change its panels, so it gets a copy of the row.
        LaunchPanels p = c.panels;
        LaunchSequence(p, {c.folder, Preferences::DukeWinState::Normal, 0}, hooks).LaunchDuke();
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << c.what;
        EXPECT_EQ(hooks.calls, c.calls) << c.what;
    }
    // Checked once after all cases, since they share the folder: any map copy or Commit.dat from
    // one of them would still be here.
    EXPECT_EQ(QDir(g.game).entryList(QDir::Files, QDir::Name),
              (QStringList{"DUKE3D.CFG", "DUKE3D.EXE", "commit.exe"}));
    EXPECT_EQ(g.env.read("game/DUKE3D.CFG"), "SocketNumber = 0x8849\r\nNumberPlayers = 2\r\n");
    EXPECT_FALSE(QFile::exists(g.log));
}

TEST(LaunchSequence, ALaunchThatStopsAfterTheTcSetUpCleansUp)
{
    GameFolder g;
    struct Case {
        const char* what;
        LaunchPanels panels;
        // Changes the shared folder just before its case, and the changes add up. The config
        // removed by the second case stays away, which does not hinder the single player cases
        // after it, and the last case has to put DUKE3D.EXE back. Reordering the rows would
        // therefore break them.
        std::function<void()> prepare;
        QString tc;
        QString message;
        QStringList calls;
    };
    LaunchPanels single;
    single.chkSingle = true;
    // A failed set-up may have done part of its work, so the clean-up has to run after it too. The
    // launch shows no message of its own and never reaches SetConRtsOptions.
    const Case cases[] = {
        {"TC set-up fails", single, [] {}, "ERROR", "", {"SetupTCLaunch 1", "CleanUpTCLaunch"}},
        {"DUKE3D.CFG missing",
         network(),
         [&] { QFile::remove(g.game + "/DUKE3D.CFG"); },
         " /gT.GRP",
         g.game + "/duke3d.cfg not found.\r\nLaunch aborted.",
         {"noMonsters 1", "SetupTCLaunch 2", "SetConRtsOptions", "CleanUpTCLaunch"}},
        {"program missing",
         single,
         [&] { QFile::remove(g.game + "/DUKE3D.EXE"); },
         " /gT.GRP",
         g.game + "/duke3d.exe not found",
         {"SetupTCLaunch 1", "SetConRtsOptions", "CleanUpTCLaunch"}},
        {"command line too long",
         [] {
             LaunchPanels p;
             p.chkSingle = true;
             // The name alone is longer than the limit of 126 characters, so the case does not
             // depend on the length of the other switches.
             p.dukeName = QString(130, 'a');
             return p;
         }(),
         [&] { g.env.write("game/DUKE3D.EXE", "stand-in"); },
         "",
         "The command line for DUKE3D.EXE is longer than 126 characters.\r\nLaunch aborted.",
         {"SetupTCLaunch 1", "SetConRtsOptions", "CleanUpTCLaunch"}},
    };
    for (const auto& c : cases) {
        c.prepare();
        ScriptedDialogs dialogs;
        if (!c.message.isEmpty()) dialogs.answerMsg(platform::vbOK);
        RecordingHooks hooks;
        hooks.tcSwitches = c.tc;
        LaunchPanels p = c.panels;
        LaunchSequence(p, {g.game, Preferences::DukeWinState::Normal, 0}, hooks).RunDuke();
        // Comparing the complete list also proves that no dialog appears where none is expected.
        EXPECT_EQ(dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        EXPECT_EQ(hooks.calls, c.calls) << c.what;
    }
    EXPECT_FALSE(QFile::exists(g.log));
}

// A game folder DOSBox cannot mount, or a TC file DOS cannot open by its
// name, ends the launch before the user map is copied or the TC installed.
TEST(LaunchSequence, WhatDosCannotTakeStopsTheLaunchBeforeAnyWrite)
{
    // Only this class records the name check. RecordingHooks does not override it, which is why
    // the expected lists of the other tests do not mention that step.
    class NameCheckingHooks : public RecordingHooks
    {
    public:
        bool refuseNames = false;
        bool RefuseTCNames() override
        {
            calls << "RefuseTCNames";
            return refuseNames;
        }
    };
    TestEnv env;
    const QString map = env.write("maps/E1L9.MAP", "user map");
    const struct {
        const char* what;
        // Used both as the folder's name below the test folder and as part of the expected
        // message, which repeats the name with its raw control character and then gives the code,
        // 0x0A for a line feed and 0x09 for a tab.
        QString folder;
        bool refuseNames;
        QString message;
        QStringList calls;
    } cases[] = {
        {"line break",
         "duke\nmount d x",
         false,
         "DOSBox cannot use the folder " + env.path() +
             "/duke\nmount d x: its name holds the control character 0x0A.\r\nLaunch aborted.",
         {"hourglass", "pointer"}},
        {"tab",
         "duke\t3d",
         false,
         "DOSBox cannot use the folder " + env.path() +
             "/duke\t3d: its name holds the control character 0x09.\r\nLaunch aborted.",
         {"hourglass", "pointer"}},
        {"TC names", "duke3d", true, "", {"hourglass", "RefuseTCNames", "pointer"}},
    };
    for (const auto& c : cases) {
        const QString game = env.folder(c.folder);
        env.write(c.folder + "/DUKE3D.EXE", "stand-in");
        RecordingDosbox dosbox(env);
        ScriptedDialogs dialogs;
        if (!c.message.isEmpty()) dialogs.answerMsg(platform::vbOK);
        NameCheckingHooks hooks;
        // The folder is checked before the TC names, so this answer matters only in the last case,
        // where the folder is acceptable. A refusal there ends the launch without a message from
        // the sequence.
        hooks.refuseNames = c.refuseNames;
        LaunchPanels p;
        p.chkSingle = true;
        p.mapLabel = "E1L9.MAP";
        p.userMapPath = map;
        LaunchSequence(p, {game, Preferences::DukeWinState::Normal, 0}, hooks).LaunchDuke();
        EXPECT_EQ(dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        EXPECT_EQ(hooks.calls, c.calls) << c.what;
        // The panels name a user map, so MV98.map would be listed here if the copy came before the
        // checks.
        EXPECT_EQ(QDir(game).entryList(QDir::Files), QStringList{"DUKE3D.EXE"}) << c.what;
        EXPECT_FALSE(QFile::exists(dosbox.log)) << c.what;
    }

    // Names DOS can take: the map is copied after the check.
    const QString game = env.folder("duke3d");
    RecordingDosbox dosbox(env);
    NameCheckingHooks hooks;
    LaunchPanels p;
    p.chkSingle = true;
    p.mapLabel = "E1L9.MAP";
    p.userMapPath = map;
    LaunchSequence(p, {game, Preferences::DukeWinState::Normal, 0}, hooks).LaunchDuke();
    // Only the start of the list matters here: the name check has to come before the TC set-up.
    // The later steps are covered by the single player test.
    EXPECT_EQ(hooks.calls.mid(0, 3), (QStringList{"hourglass", "RefuseTCNames", "SetupTCLaunch 1"}));
    EXPECT_EQ(env.read("duke3d/MV98.map"), "user map");
    EXPECT_EQ(dosbox.arguments(), RecordingDosbox::expected(game, "DUKE3D.EXE -map MV98.map"));
}

// An IC game is handed to its own hooks and does not go through the TC set-up or the switches. Its
// choices are validated before the hourglass appears, so a refusal has no pointer to restore and
// leaves just one call.
TEST(LaunchSequence, IcGamesLeaveAtTheFirstFork)
{
    GameFolder g;
    LaunchPanels p;
    p.chkIC = true;
    for (const bool host : {true, false}) {
        RecordingHooks hooks;
        p.icHost = host;
        LaunchSequence(p, {g.game, Preferences::DukeWinState::Normal, 0}, hooks).LaunchDuke();
        EXPECT_EQ(hooks.calls, (QStringList{"ValidateICOptions", "hourglass",
                                            host ? "LaunchICHost" : "LaunchICJoin", "pointer"}));
    }
    RecordingHooks refused;
    refused.icRefused = true;
    LaunchSequence(p, {g.game, Preferences::DukeWinState::Normal, 0}, refused).LaunchDuke();
    EXPECT_EQ(refused.calls, QStringList{"ValidateICOptions"});
    // Host and join are started by the hooks, so the sequence itself must not have run DOSBox in
    // any of the three launches.
    EXPECT_FALSE(QFile::exists(g.log));
}

/*
 * Checks how the state of the launcher's panels turns into a mode, a tail of command line switches
 * and the program to start. Small builders supply complete single, network and modem panels, and
 * each case alters a copy. The main table takes the mode from GetLaunchType and passes it on to
 * BuildLaunchOptions and programFor, the same path a launch follows. The remaining tests look at
 * single steps: the No Monsters side effect, the validation messages, the cleaning of the player
 * name and the copying of a user map.
 */
#include "LaunchOptions.h"
#include "Files.h"
#include "LaunchSequence.h"
#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

using namespace comln;

namespace {

// Sets only the mode box. Whatever is not chosen adds no switch, so these panels alone give an
// empty tail.
LaunchPanels single()
{
    LaunchPanels p;
    p.chkSingle = true;
    return p;
}

// The players index counts from two players: index 4 gives the text "6". Game type 0 is DukeMatch
// without spawn, 1 DukeMatch with spawn, 2 cooperative, and -1 stands for nothing selected.
LaunchPanels multi(int playersIndex, int gameType, const QString& name = "duke")
{
    LaunchPanels p;
    p.chkMulti = true;
    p.numPlayersIndex = playersIndex;
    p.numPlayersText = QString::number(playersIndex + 2);
    p.gameTypeIndex = gameType;
    p.gameTypeText = "type";
    p.socketText = "~";
    p.dukeName = name;
    return p;
}

// Complete enough to pass validation, so a case that clears a field fails because of that field.
// With optModem off the same panels describe a serial game.
LaunchPanels modem()
{
    LaunchPanels p;
    p.chkModem = true;
    p.gameTypeIndex = 2;
    p.gameTypeText = "Cooperative";
    p.dukeName = "Ann";
    p.connectionTypeText = "Dial Mode";
    p.phoneText = "5551234";
    p.optModem = true;
    return p;
}

// The panels come in by value and the changed copy is returned. Since the parameter type is fixed,
// a caller can pass {} for default panels and a lambda taking auto&.
LaunchPanels with(LaunchPanels p, const std::function<void(LaunchPanels&)>& change)
{
    change(p);
    return p;
}

} // namespace

TEST(LaunchOptions, SwitchesAndProgramForEachPanelState)
{
    TestEnv env;
    // A real folder is needed because the cases with a user map copy that map into it while their
    // switches are built.
    const QString game = env.folder("game");
    const QString map = env.write("maps/my.map", "map");

    // Each switch brings its own leading blank, so the tail can be appended directly to a program
    // name. Episode and level count from zero and are raised by one, while the skill is used as it
    // is: indexes 1, 2 and 2 give " /v2 /l3 /s2". For a saved game the number comes from the text,
    // so "4 My game" at index 0 gives /4.
    const struct {
        const char* what;
        LaunchPanels panels;
        QString switches;
        QString program;
    } cases[] = {
        {"single, nothing chosen", single(), "", "duke3d.exe"},
        {"single, episode 2 level 3 skill 2",
         with(single(), [](auto& p) { p.episodeIndex = 1, p.levelIndex = 2, p.skillIndex = 2; }),
         " /v2 /l3 /s2", "duke3d.exe"},
        {"single, saved game in slot 4 and No Monsters",
         with(single(), [](auto& p) { p.savedIndex = 0, p.savedText = "4 My game", p.chkNoMons = true; }),
         " /m /4", "duke3d.exe"},
        {"single, computer Dukes, skill 0, name",
         with(single(),
              [](auto& p) {
                  // Skill index 0 is a real choice and still yields /s0. Computer Dukes add both
                  // /a and a /q with their number, here 3.
                  p.multiDukesIndex = 3, p.multiDukesText = "3", p.skillIndex = 0, p.dukeName = "x";
              }),
         " /s0 -name X /a /q3", "duke3d.exe"},
        {"single, user map",
         with(single(), [&](auto& p) { p.mapLabel = "my", p.userMapPath = map, p.skillIndex = 1; }),
         " -map MV98.map /s1", "duke3d.exe"},
        {"single, all respawn boxes",
         with(single(),
              [](auto& p) {
                  // All three boxes together collapse into the single switch /tx.
                  p.chkRespawn = {true, true, true};
              }),
         " /tx", "duke3d.exe"},
        {"single, Monsters and Inventory respawn",
         with(single(),
              [](auto& p) {
                  // With fewer than three boxes checked, each gives its own switch, numbered by
                  // its place in the array: 0 for Monsters, 1 for Items, 2 for Inventory.
                  p.chkRespawn = {true, false, true};
              }),
         " /t0 /t2", "duke3d.exe"},
        {"single, fake players and Items respawn",
         with(single(),
              [](auto& p) { p.chkFakeMulti = true, p.fakePlayersIndex = 1, p.chkRespawn[1] = true; }),
         " /q2 /t1", "duke3d.exe"},
        {"single, name in lower case with a blank",
         with(single(), [](auto& p) { p.dukeName = "duke nukem"; }), " -name DUKE NUKEM", "duke3d.exe"},
        {"single player, a name of refused characters only",
         with(single(), [](auto& p) { p.dukeName = "<|>"; }), "", "duke3d.exe"},
        {"network, 6 players, DukeMatch spawn", multi(4, 1, "bob"), " -name BOB /i0 /c1 -net", "commit.exe"},
        {"network, 3 players, DukeMatch no spawn", multi(1, 0, "bob"), " -name BOB /i1 /c1 /m -net",
         "commit.exe"},
        {"network, 4 players, cooperative, episode without level",
         with(multi(2, 2), [](auto& p) { p.episodeIndex = 0; }), " /v1 /l0 -name DUKE /i1 /c2 -net",
         "commit.exe"},
        {"network, 8 players, no game type, No Monsters kept",
         with(multi(6, -1), [](auto& p) { p.chkNoMons = true; }), " -name DUKE /i0 /m -net", "commit.exe"},
        {"network, DukeMatch spawn clears No Monsters",
         with(multi(0, 1), [](auto& p) { p.chkNoMons = true; }), " -name DUKE /i1 /c1 -net", "commit.exe"},
        {"network, DukeMatch no spawn drops the Monsters respawn",
         with(multi(0, 0),
              [](auto& p) {
                  // DukeMatch without spawn turns No Monsters on, and that change clears the
                  // Monsters respawn. Only Items remains, so /t1 is expected where the boxes alone
                  // would have given /t0 /t1.
                  p.chkRespawn = {true, true, false};
              }),
         " -name DUKE /i1 /c1 /m -net /t1", "commit.exe"},
        {"network, 4 fake players, skill and map",
         with(multi(0, 2),
              [&](auto& p) {
                  // Fake players replace -net by /q and start the game itself instead of
                  // commit.exe. Their index is one below the count, so 3 gives /q4.
                  p.chkFakeMulti = true, p.fakePlayersIndex = 3, p.skillIndex = 3, p.mapLabel = "my",
                  p.userMapPath = map;
              }),
         " -map MV98.map /s3 -name DUKE /i1 /c2 /q4", "duke3d.exe"},
        {"modem, episode, level, skill, respawn",
         with(
             modem(),
             [](auto& p) { p.episodeIndex = 2, p.levelIndex = 5, p.skillIndex = 1, p.chkRespawn[1] = true; }),
         " /v3 /l6 /s1 -name ANN /t1", "commit.exe"},
        {"modem, user map, DukeMatch and fake players",
         with(modem(),
              [&](auto& p) {
                  // A modem game writes no /c or /i switch, and its game type does not switch No
                  // Monsters on either. Fake players add /q3 here but, unlike in a network game,
                  // the program stays commit.exe.
                  p.gameTypeIndex = 0, p.mapLabel = "my", p.userMapPath = map, p.chkFakeMulti = true,
                  p.fakePlayersIndex = 2;
              }),
         " -map MV98.map -name ANN /q3", "commit.exe"},
        {"serial, No Monsters, saved game and computer Dukes ignored",
         with(modem(),
              [](auto& p) {
                  // The saved game and the computer Dukes belong to single player. Left over from
                  // there, they must add neither /2 nor /a and /q1 to a serial game.
                  p.optModem = false, p.chkNoMons = true, p.savedIndex = 0, p.savedText = "2 x",
                  p.multiDukesIndex = 1, p.multiDukesText = "1";
              }),
         " -name ANN /m", "commit.exe"},
    };
    // Each case is copied because building the switches may write to the panels: the game type can
    // set or clear No Monsters.
    for (auto c : cases) {
        const int mode = GetLaunchType(c.panels);
        const std::optional<QString> s = BuildLaunchOptions(mode, c.panels, game);
        // The value is dereferenced next, which is undefined for an empty optional, so the test
        // has to stop here.
        ASSERT_TRUE(s.has_value()) << c.what;
        EXPECT_EQ(*s, c.switches) << c.what;
        EXPECT_EQ(LaunchSequence::programFor(mode, c.panels), c.program) << c.what;
    }
    // The switch alone would not prove that the map was copied, so the content in the game folder
    // is read as well.
    EXPECT_EQ(env.read("game/MV98.map"), "map");
    // These panels hold an episode, a level and a skill, yet IC mode uses none of them. The result
    // is an empty tail, not a missing value, which would mean an aborted launch.
    LaunchPanels ic = cases[1].panels;
    EXPECT_EQ(BuildLaunchOptions(ICMode, ic, game), QString());
}

// The respawn is cleared only when No Monsters changes from off to on. With the box already
// checked there is no change, so the Monsters respawn survives, unlike in the network case of the
// table above that starts with the box off.
TEST(LaunchOptions, GameTypeSetsNoMonstersAsAClickWould)
{
    LaunchPanels p = multi(0, 0);
    p.chkNoMons = true; // already checked: its handler does not run, respawn stays
    p.chkRespawn = {true, false, false};
    EXPECT_EQ(GetGameTypeOptions(p), " /c1");
    EXPECT_TRUE(p.chkRespawn[0]);

    // Both DukeMatch types return /c1, so the No Monsters box is the only thing that shows the
    // difference: type 1 clears it.
    p.gameTypeIndex = 1;
    EXPECT_EQ(GetGameTypeOptions(p), " /c1");
    EXPECT_FALSE(p.chkNoMons);
}

TEST(LaunchOptions, ModeComesFromTheBoxes)
{
    EXPECT_EQ(GetLaunchType(LaunchPanels{}), NoMode);
    EXPECT_EQ(GetLaunchType(single()), SingleMode);
    EXPECT_EQ(GetLaunchType(multi(0, 0)), MultiMode);
    EXPECT_EQ(GetLaunchType(modem()), ModemMode);
    EXPECT_EQ(GetLaunchType(with({}, [](auto& p) { p.chkIC = true; })), ICMode);
}

TEST(LaunchOptions, ValidationShowsTheFirstMissingItem)
{
    // Several cases lack two items in order to pin down which is reported first. A network game
    // checks game type, socket, name, number of players and then fake players; a modem game checks
    // game type, name, connection type and then phone number.
    const struct {
        LaunchPanels panels;
        // The mode returned by the validation: the panels' own mode when they are complete, NoMode
        // when a message was shown.
        int mode;
        QString message;
    } cases[] = {
        {LaunchPanels{}, NoMode, "Select Either Single-Player, \r\nMulti-Player, IC or Modem Game"},
        {single(), SingleMode, ""},
        {with(single(), [](auto& p) { p.savedIndex = 0, p.mapLabel = "m"; }), SingleMode, ""},
        {with(single(), [](auto& p) { p.episodeText = "LA Meltdown"; }), NoMode, "Please Select a Level"},
        {with(multi(0, 0), [](auto& p) { p.gameTypeText.clear(), p.socketText.clear(); }), NoMode,
         "Please Select A GameType For Multi Player"},
        {with(multi(0, 0), [](auto& p) { p.socketText.clear(), p.dukeName.clear(); }), NoMode,
         "Please Enter a Socket Number For Multi Player"},
        {with(multi(0, 0), [](auto& p) { p.dukeName.clear(), p.numPlayersIndex = -1; }), NoMode,
         "Please Enter a Player Name For Multi Player"},
        {with(multi(0, 0), [](auto& p) { p.numPlayersIndex = -1, p.chkFakeMulti = true; }), NoMode,
         "Please Select The Number Of Players For Multi Player"},
        {with(multi(0, 0), [](auto& p) { p.chkFakeMulti = true; }), NoMode,
         "Please select the Number of Players for Fake Multi Player"},
        {multi(0, 0), MultiMode, ""},
        {with(modem(), [](auto& p) { p.gameTypeText.clear(), p.dukeName.clear(); }), NoMode,
         "Please Select A GameType For Modem Game"},
        {with(modem(), [](auto& p) { p.dukeName.clear(), p.phoneText.clear(); }), NoMode,
         "Please Enter a Player Name For Modem Game"},
        {with(modem(), [](auto& p) { p.connectionTypeText.clear(), p.phoneText.clear(); }), NoMode,
         "Please Select a Connection Type For Modem Game"},
        {with(modem(), [](auto& p) { p.phoneText.clear(); }), NoMode,
         "Please EnterA Phone Number For Modem Game"},
        {modem(), ModemMode, ""},
        {with({}, [](auto& p) { p.chkIC = true; }), ICMode, ""},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        // The answer has to be queued before the call that opens the dialog. Nothing is queued for
        // complete panels, as they must not open one.
        if (!c.message.isEmpty()) dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(ValidateLaunchOptions(c.panels), c.mode) << c.message.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.calls().isEmpty());
            continue;
        }
        // Guards the look at dialog 0 below, and makes sure that only the first missing item is
        // reported.
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {c.message, platform::vbExclamation}));
    }
}

TEST(LaunchOptions, NameCarriesNoControlOrRedirectionCharacter)
{
    // DOS would take <, > and | as redirection or a pipe, so they are dropped together with
    // control characters. The rest is put in upper case and its blanks are kept.
    EXPECT_EQ(commandLineName("ann <nul >x |y\r\n"), "ANN NUL X Y");
    // 0xFC has its capital at 0xDC, but the capital of 0xFF lies outside Latin-1, so that letter
    // stays as it is.
    EXPECT_EQ(commandLineName(QString::fromLatin1("m\xfcller \xff")), QString::fromLatin1("M\xdcLLER \xff"));
}

TEST(LaunchOptions, UserMapCopy)
{
    TestEnv env;
    const QString game = env.folder("game");

    // The game folder's own map picked as the map survives.
    env.write("game/mv98.MAP", "own map");
    // Source and target are the same file here, spelled in a different case. Removing the target
    // before copying would destroy the map. The switch uses the fixed spelling MV98.map whatever
    // the file on disk is called.
    EXPECT_EQ(CopyUserMap(game + "/mv98.MAP", game), " -map MV98.map");
    EXPECT_EQ(env.read("game/mv98.MAP"), "own map");

    // Another map replaces it.
    EXPECT_EQ(CopyUserMap(env.write("maps/E9L9.MAP", "new map"), game), " -map MV98.map");
    // Read back under the old spelling: the new content must replace the existing file. On a file
    // system that tells case apart, a second MV98.map beside it would leave the old map here.
    EXPECT_EQ(env.read("game/mv98.MAP"), "new map");

    // A map that cannot be read stops the launch and leaves the old copy.
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    // The missing value is what tells the caller to abort. An empty string could not do that,
    // since it is also a valid result for switches.
    EXPECT_FALSE(CopyUserMap(env.file("maps/gone.map"), game).has_value());
    EXPECT_EQ(dialogs.messages(),
              QStringList{"There was a problem creating " + game + "/MV98.map\r\nLaunch aborted."});
    // The source has to prove readable before the previous copy is given up.
    EXPECT_EQ(env.read("game/mv98.MAP"), "new map");
}

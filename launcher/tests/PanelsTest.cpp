/*
 * Drives ucComLn controls with scripted steps and compares the state of their widgets with
 * expected values. The main test gives each case a fresh environment and control, feeds its step
 * strings through run(), then reads the widgets back as short texts with snapshot() and compares
 * them with the start state overlaid by what the case changes, so an unwanted side effect on a
 * listed control fails too. Settings and game files are put in place before the control is built,
 * because it reads them at its start. The remaining tests look at list entries, the map dialog,
 * widget geometry, colours and the independence of two controls.
 */
#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <iterator>
#include <vector>

using platform::settings::SaveSetting;

namespace {

// Every panel control of the option panels, in panel order.
const QStringList kControls = {
    "chkSingle",     "fraMultiDukes", "chkMultiDuke", "lblDukeNum",  "cboMultiDukes", "fraSaved",
    "cboSaved",      "chkMulti",      "fraSocket",    "txtSocket",   "fraPlayers",    "cboNumPlayers",
    "chkIC",         "chkModem",      "lblRtsFile",   "lblUserCon",  "lblGameCon",    "lblDefsCon",
    "chkFakeMulti",  "lblFakeNum",    "cboMulti",     "chkNoMons",   "fraRespawn",    "chkRespawn(0)",
    "chkRespawn(1)", "chkRespawn(2)", "lblEpisode",   "cboEpisode",  "lblLevel",      "cboLevel",
    "lblSkill",      "cboSkill",      "lblGameType",  "cboGameType", "fraMap",        "lblMap",
    "cmdMap",        "fraTotConv",    "cboTotConv",   "fraDukeName", "txtDukeName",
};

// One control's state: "[x]"/"[ ]" for boxes, "index/count" for lists,
// 'text' for text boxes and file labels, then " off" when the control
// itself is disabled (a disabled frame or parked panel does not count).
QString stateOf(QWidget* w)
{
    // The first matching type decides the text: a list of four entries with nothing chosen gives
    // "-1/4", an empty text box gives ''. A label counts as a file label only if it has a frame; a
    // plain caption falls through to "on", so its wording is not compared.
    QString s;
    if (auto* box = qobject_cast<QCheckBox*>(w))
        s = box->isChecked() ? "[x]" : "[ ]";
    else if (auto* list = qobject_cast<ListCombo*>(w))
        s = QStringLiteral("%1/%2").arg(list->ListIndex()).arg(list->ListCount());
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        s = "'" + edit->text() + "'";
    else if (auto* label = qobject_cast<QLabel*>(w); label && label->frameShape() != QFrame::NoFrame)
        s = "'" + label->text() + "'";
    else
        s = "on";
    // Qt sets WA_ForceDisabled only on a widget that was disabled itself, while isEnabled() is
    // also false for a child of a disabled parent. With isEnabled() the states would change with
    // the tab on show. A bare "on" turns into "off"; other texts get the suffix, as in "[ ] off".
    if (w->testAttribute(Qt::WA_ForceDisabled)) s = s == "on" ? "off" : s + " off";
    return s;
}

// A name that finds no widget is left out of the map. The comparison then reads an empty string
// for it, which matches no entry of kStart, so a missing control is reported under its name.
QMap<QString, QString> snapshot(const ucComLn& control)
{
    QMap<QString, QString> state;
    for (const QString& name : kControls)
        if (QWidget* w = child<QWidget>(control, name)) state.insert(name, stateOf(w));
    return state;
}

// The state right after the start on version 1.3D.
const QMap<QString, QString> kStart = {
    {"chkSingle", "[ ]"},
    {"fraMultiDukes", "off"},
    {"chkMultiDuke", "[ ] off"},
    {"lblDukeNum", "off"},
    {"cboMultiDukes", "-1/0 off"},
    {"fraSaved", "off"},
    {"cboSaved", "-1/0 off"},
    {"chkMulti", "[ ]"},
    {"fraSocket", "off"},
    {"txtSocket", "''"},
    {"fraPlayers", "off"},
    {"cboNumPlayers", "-1/0"},
    {"chkIC", "[ ]"},
    {"chkModem", "[ ]"},
    {"lblRtsFile", "''"},
    {"lblUserCon", "''"},
    {"lblGameCon", "''"},
    {"lblDefsCon", "''"},
    {"chkFakeMulti", "[ ]"},
    {"lblFakeNum", "on"},
    {"cboMulti", "-1/0 off"},
    {"chkNoMons", "[ ]"},
    {"fraRespawn", "on"},
    {"chkRespawn(0)", "[ ]"},
    {"chkRespawn(1)", "[ ]"},
    {"chkRespawn(2)", "[ ]"},
    {"lblEpisode", "off"},
    {"cboEpisode", "-1/3 off"},
    {"lblLevel", "off"},
    {"cboLevel", "-1/0 off"},
    {"lblSkill", "off"},
    {"cboSkill", "-1/4 off"},
    {"lblGameType", "off"},
    {"cboGameType", "-1/3 off"},
    {"fraMap", "off"},
    {"lblMap", "'' off"},
    {"cmdMap", "off"},
    {"fraTotConv", "off"},
    {"cboTotConv", "-1/0 off"},
    {"fraDukeName", "off"},
    {"txtDukeName", "'' off"},
};

// The shared game panel as a mode box that enables it leaves it.
const QMap<QString, QString> kGameOn = {
    {"lblEpisode", "on"},   {"cboEpisode", "-1/3"}, {"lblLevel", "on"},    {"cboLevel", "-1/0"},
    {"lblSkill", "on"},     {"cboSkill", "-1/4"},   {"lblGameType", "on"}, {"cboGameType", "-1/3"},
    {"fraMap", "on"},       {"lblMap", "''"},       {"cmdMap", "on"},      {"fraTotConv", "on"},
    {"cboTotConv", "-1/0"}, {"fraDukeName", "on"},  {"txtDukeName", "''"},
};

// Meant to be laid over kGameOn, in that order: a single player game has no game type and no
// player name, so these entries switch off again what kGameOn switched on.
const QMap<QString, QString> kSingleOn = {
    {"chkSingle", "[x]"},   {"lblGameType", "off"},    {"cboGameType", "-1/3 off"},
    {"fraDukeName", "off"}, {"txtDukeName", "'' off"},
};

// Also laid over kGameOn. The texts are the defaults used when no network settings are stored:
// socket "~", two players and the name DUKE. The players list runs from 2 to 8, hence seven
// entries with index 0 for two players.
const QMap<QString, QString> kMultiOn = {
    {"chkMulti", "[x]"},  {"fraSocket", "on"},      {"txtSocket", "'~'"},
    {"fraPlayers", "on"}, {"cboNumPlayers", "0/7"}, {"txtDukeName", "'DUKE'"},
};

// Overlays b on a: where both hold a key, the value of b wins, so in a chain of sums the last term
// decides. kGameOn + kSingleOn turns lblGameType from "on" to "off"; the other way round it would
// stay "on". The left map is taken by value, so the shared constants stay unchanged.
QMap<QString, QString> operator+(QMap<QString, QString> a, const QMap<QString, QString>& b)
{
    a.insert(b);
    return a;
}

// Runs one step as the user (or the host) would: "click NAME", "pick NAME INDEX",
// "type NAME TEXT", "paste NAME TEXT", "erase NAME", "version ID", "map PATH",
// "map cancel", "toolbar KEY". A click first selects the tab that holds the box.
void run(ucComLn& control, ScriptedDialogs& dialogs, const QString& step)
{
    // Verb and name are single words, so a version ID or a map path in a step cannot contain a
    // space. The rest keeps its spaces: "type txtSocket 1a-2 b" types "1a-2 b".
    const QString verb = step.section(' ', 0, 0);
    const QString name = step.section(' ', 1, 1);
    const QString rest = step.section(' ', 2);
    if (verb == "click") {
        clickBox(control, name);
    } else if (verb == "pick") {
        // Sets the index directly, without bringing the list's tab to the front. An index that is
        // not a number reads as 0.
        child<ListCombo>(control, name)->setCurrentIndex(rest.toInt());
    } else if (verb == "type") {
        // Sends one key event per character, so the box handles each key by itself, with the text
        // left by the key before it.
        QTest::keyClicks(child<QLineEdit>(control, name), rest);
    } else if (verb == "paste") {
        // Replaces the whole text in a single insert, so the box has to sort out several
        // characters at once instead of key by key. The steps spell line breaks and tabs as
        // backslash sequences, which are turned into the real characters here.
        auto* edit = child<QLineEdit>(control, name);
        edit->selectAll();
        edit->insert(QString(rest).replace("\\n", "\n").replace("\\t", "\t"));
    } else if (verb == "erase") {
        // One Backspace on the full selection empties the box with a real key press, which is the
        // moment the socket box has to put its "~" back.
        auto* edit = child<QLineEdit>(control, name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (verb == "version") {
        control.ChangeVersion(name);
    } else if (verb == "map") {
        // The answer is queued before the click, because the click is what asks for the file. An
        // empty list stands for a cancelled dialog, so "cancel" cannot be used as a file name.
        dialogs.answerFiles(name == "cancel" ? QStringList() : QStringList{name});
        child<QToolButton>(control, "cmdMap")->click();
    } else if (verb == "toolbar") {
        child<QToolBar>(control, "tbToolBar")->findChild<QAction*>(name)->trigger();
    } else {
        // A mistyped verb fails the test instead of passing as a step without effect; the steps
        // after it still run.
        ADD_FAILURE() << "unknown step " << step.toStdString();
    }
}

// One case of the main test: a control started on the given version, the steps run in order, and
// the states that then differ from kStart.
struct Cascade {
    const char* what;
    // Stored as the last used version before the control is built, so it is the version at the
    // start and not a later change.
    QString version;
    QStringList steps;
    QMap<QString, QString> expected; // everything else as at the start
};

} // namespace

// The expected maps are sums read from left to right. For "multi after single clears single",
// start15 gives the disabled list of two saved games, kGameOn sets cboEpisode to "-1/3", and the
// last term puts it back to "-1/4" because 1.4/1.5 has a fourth episode.
TEST(LauncherPanels, CascadesLeaveEveryControlInItsState)
{
    // What checking Single Player adds on 1.4/1.5: the two saved games written for each case can
    // be chosen, the computer Dukes can be switched on, and there are four episodes.
    const QMap<QString, QString> saves = {{"fraSaved", "on"},      {"cboSaved", "-1/2"},
                                          {"fraMultiDukes", "on"}, {"chkMultiDuke", "[ ]"},
                                          {"lblDukeNum", "on"},    {"cboEpisode", "-1/4"}};
    // How 1.4/1.5 differs from kStart while no mode is checked: the saved games and the fourth
    // episode are already listed, but both lists are disabled. A change from 1.3D to 1.4/1.5 has
    // to end in the same state.
    const QMap<QString, QString> start15 = {{"cboSaved", "-1/2 off"}, {"cboEpisode", "-1/4 off"}};
    // Unchecking a mode does not bring back every start value: after Multi Player the players list
    // keeps its seven entries without a choice ("-1/7 off"), and the socket box is empty and
    // disabled. Changing the version with Multi Player checked resets its fields: the typed socket
    // 77 becomes "~" again, and the eleven levels stay listed with none chosen.
    const Cascade cases[] = {
        {"start", "Duke13d", {}, {}},
        {"single on 1.3D", "Duke13d", {"click chkSingle"}, kGameOn + kSingleOn},
        {"single on 1.4/1.5 lists the saved games",
         "Duke15",
         {"click chkSingle"},
         kGameOn + kSingleOn + saves},
        {"computer Dukes",
         "Duke15",
         {"click chkSingle", "click chkMultiDuke"},
         kGameOn + kSingleOn + saves +
             QMap<QString, QString>{{"chkMultiDuke", "[x]"}, {"cboMultiDukes", "-1/8"}}},
        {"computer Dukes off again",
         "Duke15",
         {"click chkSingle", "click chkMultiDuke", "click chkMultiDuke"},
         kGameOn + kSingleOn + saves + QMap<QString, QString>{{"cboMultiDukes", "-1/0 off"}}},
        {"multi after single clears single",
         "Duke15",
         {"click chkSingle", "click chkMultiDuke", "pick cboSaved 1", "click chkMulti"},
         start15 + kGameOn + kMultiOn + QMap<QString, QString>{{"cboEpisode", "-1/4"}}},
        {"unchecking multi",
         "Duke13d",
         {"click chkMulti", "pick cboEpisode 1", "click chkMulti"},
         {{"cboNumPlayers", "-1/7 off"}, {"txtSocket", "'' off"}, {"cboLevel", "-1/0 off"}}},
        {"a new episode clears level, skill and game type",
         "Duke13d",
         {"click chkMulti", "pick cboEpisode 2", "pick cboLevel 3", "pick cboSkill 1", "pick cboGameType 2",
          "pick cboEpisode 0"},
         kGameOn + kMultiOn + QMap<QString, QString>{{"cboEpisode", "0/3"}, {"cboLevel", "-1/7"}}},
        {"The Birth has eleven levels",
         "Duke15",
         {"click chkMulti", "pick cboEpisode 3", "pick cboLevel 10"},
         start15 + kGameOn + kMultiOn + QMap<QString, QString>{{"cboEpisode", "3/4"}, {"cboLevel", "10/11"}}},
        {"a saved game clears episode and level",
         "Duke15",
         {"click chkSingle", "pick cboEpisode 1", "pick cboLevel 2", "pick cboSkill 3", "pick cboSaved 1"},
         kGameOn + kSingleOn + saves + QMap<QString, QString>{{"cboSaved", "1/2"}}},
        {"an episode clears the saved game",
         "Duke15",
         {"click chkSingle", "pick cboSaved 0", "pick cboEpisode 1"},
         kGameOn + kSingleOn + saves + QMap<QString, QString>{{"cboEpisode", "1/4"}, {"cboLevel", "-1/11"}}},
        {"a map clears the lists",
         "Duke15",
         {"click chkSingle", "pick cboEpisode 0", "pick cboLevel 1", "pick cboSaved 1", "map /maps/E1L9.map"},
         kGameOn + kSingleOn + saves + QMap<QString, QString>{{"lblMap", "'E1L9.map'"}}},
        {"cancelling the map keeps the choices",
         "Duke13d",
         {"click chkSingle", "map /maps/A.map", "pick cboEpisode 2", "pick cboLevel 1", "map cancel"},
         kGameOn + kSingleOn + QMap<QString, QString>{{"cboEpisode", "2/3"}, {"cboLevel", "1/11"}}},
        {"an episode clears the map",
         "Duke13d",
         {"click chkSingle", "map /maps/A.map", "pick cboEpisode 0"},
         kGameOn + kSingleOn + QMap<QString, QString>{{"cboEpisode", "0/3"}, {"cboLevel", "-1/7"}}},
        {"modem excludes multi",
         "Duke13d",
         {"click chkMulti", "click chkNoMons", "click chkModem"},
         kGameOn + QMap<QString, QString>{{"chkModem", "[x]"},
                                          {"cboNumPlayers", "-1/7 off"},
                                          {"txtSocket", "'' off"}}},
        {"IC leaves only map and name",
         "Duke13d",
         {"click chkSingle", "click chkIC"},
         {{"chkIC", "[x]"},
          {"fraMap", "on"},
          {"lblMap", "''"},
          {"cmdMap", "on"},
          {"fraDukeName", "on"},
          {"txtDukeName", "''"}}},
        {"a version change clears IC", "Duke13d", {"click chkIC", "version Duke15"}, start15},
        {"a version change refills multi",
         "Duke13d",
         {"click chkMulti", "type txtSocket 77", "pick cboEpisode 1", "version Duke15"},
         kGameOn + kMultiOn + QMap<QString, QString>{{"cboEpisode", "-1/4"}, {"cboLevel", "-1/11"}}},
        {"a version change refills single",
         "Duke13d",
         {"click chkSingle", "version duke15"},
         kGameOn + kSingleOn + saves},
        {"no monsters unchecks monster respawn",
         "Duke13d",
         {"click chkRespawn(0)", "click chkRespawn(2)", "click chkNoMons"},
         {{"chkNoMons", "[x]"}, {"chkRespawn(2)", "[x]"}}},
        {"monster respawn leaves no monsters",
         "Duke13d",
         {"click chkNoMons", "click chkRespawn(0)"},
         {{"chkNoMons", "[x]"}, {"chkRespawn(0)", "[x]"}}},
        {"fake players", "Duke13d", {"click chkFakeMulti"}, {{"chkFakeMulti", "[x]"}, {"cboMulti", "-1/8"}}},
        {"fake players off", "Duke13d", {"click chkFakeMulti", "pick cboMulti 3", "click chkFakeMulti"}, {}},
        {"clear all",
         "Duke13d",
         {"click chkMulti", "click chkFakeMulti", "click chkNoMons", "click chkRespawn(1)", "toolbar Clear"},
         {{"cboNumPlayers", "-1/7 off"}, {"txtSocket", "'' off"}}},
    };

    // The socket box of a checked Multi Player panel: the steps, then the text it shows.
    const struct {
        const char* what;
        // Run after a "click chkMulti" that is put in front of them, so the box already shows "~"
        // when the first key arrives.
        QStringList steps;
        // Written as stateOf() returns it, including the quotes.
        const char* socket;
    } sockets[] = {
        {"socket keeps a digit typed after ~", {"type txtSocket 5"}, "'5'"},
        {"socket holds four digits", {"type txtSocket 123456"}, "'1234'"},
        {"tilde replaces the digits", {"type txtSocket 1234", "type txtSocket ~"}, "'~'"},
        {"other keys are dropped", {"type txtSocket 1a-2 b"}, "'12'"},
        {"an emptied socket shows ~", {"type txtSocket 42", "erase txtSocket"}, "'~'"},
        {"pasted text keeps its digits only", {"paste txtSocket 9\\n~x8"}, "'98'"},
        {"pasted tildes alone give ~", {"paste txtSocket ~~"}, "'~'"},
    };
    // The fixed array is copied into a vector so that the socket cases can be appended and go
    // through the same loop.
    std::vector<Cascade> all(std::begin(cases), std::end(cases));
    // Each socket case becomes a full case, so it also proves that editing the socket leaves the
    // other controls as Multi Player set them.
    for (const auto& s : sockets)
        all.push_back({s.what, "Duke13d", QStringList{"click chkMulti"} + s.steps,
                       kGameOn + kMultiOn + QMap<QString, QString>{{"txtSocket", s.socket}}});

    for (const Cascade& c : all) {
        SCOPED_TRACE(c.what);
        // Declared before the control, so it is destroyed after it: a control still writes
        // settings while it is being destroyed, and these have to land in the test's own store.
        TestEnv env;
        ScriptedDialogs dialogs;
        SaveSetting("Prefs", "LastVersion", c.version);
        SaveSetting("Paths", "Duke15Path", env.folder("duke15"));
        // The name to list follows 26 filler bytes. The mixed case of the file names checks that
        // the search ignores case. The files exist in the 1.3D cases too, where the list has to
        // stay empty ("-1/0").
        env.write("duke15/Game2.sav", QByteArray(26, '\1') + "BASE");
        env.write("duke15/game4.SAV", QByteArray(26, '\1') + "ROOF");
        // The IC mode refuses to come on without the tool's settings file.
        SaveSetting("Paths", "ICPath", env.folder("ic"));
        env.write("ic/ic.ini", "[iC]\r\n");
        ucComLn control;
        control.show();
        for (const QString& step : c.steps)
            run(control, dialogs, step);
        // A control the case does not mention must be exactly as it was at the start.
        const QMap<QString, QString> expected = kStart + c.expected;
        const QMap<QString, QString> actual = snapshot(control);
        // Comparing name by name reports every control that differs, where comparing the two maps
        // as a whole would give one failure.
        for (const QString& name : kControls)
            EXPECT_EQ(actual.value(name), expected.value(name)) << name.toStdString();
        // A "map" step whose click opened no dialog would leave its answer in the queue.
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

// Checks the words in the lists, which the state texts of the main test reduce to an index and a
// count.
TEST(LauncherPanels, ListsHoldTheStandardEntries)
{
    TestEnv env;
    SaveSetting("Prefs", "LastVersion", "Duke15");
    SaveSetting("Paths", "Duke15Path", env.folder("duke15"));
    // Written before game 0 and with spaces after its name, to show that the list is ordered by
    // game number and that names are trimmed.
    env.write("duke15/GAME7.SAV", QByteArray(26, '\1') + "MY GAME  \0\0");
    env.write("duke15/Game0.sav", QByteArray(26, '\1') + "FIRST");
    ucComLn control;
    EXPECT_EQ(items(control, "cboSkill"),
              QStringList({"Piece of cake", "Let's Rock", "Come get some", "Damn I'm good"}));
    EXPECT_EQ(items(control, "cboGameType"),
              QStringList({"DukeMatch, no spawn", "DukeMatch, spawn", "Cooperative"}));

    ScriptedDialogs dialogs;
    run(control, dialogs, "click chkSingle");
    // An entry is the digit from the file name, a space and the name from the file: Game0.sav with
    // "FIRST" gives "0 FIRST".
    EXPECT_EQ(items(control, "cboSaved"), QStringList({"0 FIRST", "7 MY GAME"}));

    const struct {
        // Index in the episode list; picking it refills the level list.
        int episode;
        QString first, last;
        int count;
    } levels[] = {{0, "Hollywood Holocaust", "Faces Of Death", 7},
                  {1, "Spaceport", "Lunatic Fringe", 11},
                  {2, "Raw Meat", "Freeway", 11},
                  {3, "It's Impossible", "Area 51", 11}};
    for (const auto& l : levels) {
        child<ListCombo>(control, "cboEpisode")->setCurrentIndex(l.episode);
        const QStringList list = items(control, "cboLevel");
        // Stops the test on a wrong size, since first() and last() may not be called on an empty
        // list.
        ASSERT_EQ(list.size(), l.count) << l.episode;
        EXPECT_EQ(list.first(), l.first);
        EXPECT_EQ(list.last(), l.last);
    }
}

// Follows a chosen map through its two places: the label shows the bare file name, while the
// module keeps the full path. The stored map folder is only where the dialog opens; the chosen
// file may lie in a folder below it.
TEST(LauncherPanels, MapDialogStartsInTheMapFolderAndKeepsThePath)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    SaveSetting("Paths", "MAPPath", "/maps");
    ucComLn control;
    run(control, dialogs, "click chkSingle");
    run(control, dialogs, "map /maps/sub/Castle.MAP");
    // The entry read next exists only if the click really opened a dialog.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].request.filter, "MAP Files (*.map)|*.map");
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, "/maps");
    EXPECT_EQ(child<QLabel>(control, "lblMap")->text(), "Castle.MAP");
    EXPECT_EQ(control.module().UserMapPath, "/maps/sub/Castle.MAP");

    // Cancelling must leave the earlier choice on the label.
    run(control, dialogs, "map cancel");
    EXPECT_EQ(child<QLabel>(control, "lblMap")->text(), "Castle.MAP");
    // Picking an episode empties the label but leaves UserMapPath as it was, so the path alone
    // does not tell whether a map is still chosen.
    run(control, dialogs, "pick cboEpisode 1");
    EXPECT_EQ(child<QLabel>(control, "lblMap")->text(), "");
    EXPECT_EQ(control.module().UserMapPath, "/maps/sub/Castle.MAP");
}

namespace {

// A widget's place within the control, in twips.
QRect twipsIn(const ucComLn& control, const QWidget* w)
{
    // mapTo() adds up the offsets of all parents, so a list inside a panel is measured from the
    // control's own corner. A pixel counts as 15 twips: x = 8 gives 120, and x = 283 gives 4245.
    const QPoint at = w->mapTo(&control, QPoint(0, 0));
    return {at.x() * 15, at.y() * 15, w->width() * 15, w->height() * 15};
}

} // namespace

TEST(LauncherPanels, PanelsStandAtTheirPlacesOnEveryTab)
{
    const struct {
        const char* name;
        // The place is checked only while this tab is selected. picOptions(5) is shared by tabs 0
        // to 3 and therefore has a row for each of them.
        int tab;
        QRect place; // Left, Top, Width, Height in twips within the control
    } places[] = {
        {"picOptions(0)", 0, {120, 840, 3045, 4020}},  {"picOptions(5)", 0, {3165, 840, 3045, 4020}},
        {"fraMultiDukes", 0, {240, 1320, 2295, 1215}}, {"cboSaved", 0, {360, 3000, 2055, 315}},
        {"cboEpisode", 0, {4245, 960, 1935, 315}},     {"picOptions(1)", 1, {120, 840, 3045, 4020}},
        {"picOptions(5)", 1, {3165, 840, 3045, 4020}}, {"fraSocket", 1, {240, 1320, 1095, 735}},
        {"cboEpisode", 1, {4245, 960, 1935, 315}},     {"picOptions(2)", 2, {120, 840, 3045, 4020}},
        {"picOptions(5)", 2, {3165, 840, 3045, 4020}}, {"picOptions(3)", 3, {120, 840, 3045, 4020}},
        {"picOptions(5)", 3, {3165, 840, 3045, 4020}}, {"picOptions(4)", 4, {120, 840, 6075, 4020}},
    };
    // These two frames grow to hold their contents below their captions in the
    // desktop's font (FramesHoldTheirContentsBelowTheCaption...): their heights vary.
    const struct {
        const char* name;
        int left, width;
    } columns[] = {{"fraRtsCon", 240, 5535}, {"fraRespawn", 3360, 1335}};
    TestEnv env;
    ucComLn control;
    control.show();
    auto* tabs = child<QTabBar>(control, "tbsOptions");
    // Taken before the first switch: the tab strip itself may not move or change its size when the
    // panels do.
    const QRect strip = tabs->geometry();
    // Tab 0 comes again after tab 4, to check that the shared panel returns from where it was
    // parked.
    for (int tab : {0, 1, 2, 3, 4, 0}) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(tabs->geometry(), strip) << tab;
        for (const auto& p : places)
            if (p.tab == tab) {
                EXPECT_EQ(twipsIn(control, child<QWidget>(control, p.name)), p.place) << p.name;
            }
        if (tab == 4)
            for (const auto& c : columns) {
                const QRect place = twipsIn(control, child<QWidget>(control, c.name));
                EXPECT_EQ(place.left(), c.left) << c.name;
                EXPECT_EQ(place.width(), c.width) << c.name;
            }
        for (int i = 0; i < 6; ++i) {
            QWidget* panel = child<QWidget>(control, QStringLiteral("picOptions(%1)").arg(i));
            // On tab 2 this holds for panels 2 and 5, on tab 4 for panel 4 alone, which takes the
            // width of both columns.
            const bool shown = i == tab || (i == 5 && tab != 4);
            EXPECT_EQ(panel->isVisible(), shown) << tab << " " << i;
            if (!shown) {
                // A panel not in use is also moved more than 1000 pixels to the left, so hiding it
                // is not enough to pass.
                EXPECT_LT(panel->x(), -1000) << tab << " " << i;
            }
        }
    }
}

// Positions and sizes of the panels do not depend on the window. Only the tab strip follows its
// width, always two pixels narrower: 118 for 120 and 1998 for 2000.
TEST(LauncherPanels, ASmallWindowClipsThePanelsInsteadOfSqueezingThem)
{
    TestEnv env;
    ucComLn control;
    control.show();
    control.resize(120, 90);
    EXPECT_EQ(twipsIn(control, child<QWidget>(control, "picOptions(0)")), QRect(120, 840, 3045, 4020));
    EXPECT_EQ(twipsIn(control, child<QWidget>(control, "cboEpisode")), QRect(4245, 960, 1935, 315));
    EXPECT_EQ(child<QTabBar>(control, "tbsOptions")->width(), 118);
    control.resize(2000, 1000);
    EXPECT_EQ(twipsIn(control, child<QWidget>(control, "picOptions(0)")), QRect(120, 840, 3045, 4020));
    EXPECT_EQ(child<QTabBar>(control, "tbsOptions")->width(), 1998);
}

// Both controls exist before the first one is changed, so state shared between them would show up
// in the second, which must still be on 1.3D with three episodes and no map.
TEST(LauncherPanels, TwoControlsKeepTheirOwnState)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    ucComLn first;
    ucComLn second;
    first.ChangeVersion("Duke15");
    run(first, dialogs, "click chkSingle");
    run(first, dialogs, "map /maps/E1L9.map");
    EXPECT_EQ(first.module().LastVersion, "Duke15");
    EXPECT_EQ(second.module().LastVersion, "Duke13d");
    EXPECT_EQ(items(second, "cboEpisode").size(), 3);
    EXPECT_EQ(first.module().UserMapPath, "/maps/E1L9.map");
    EXPECT_EQ(second.module().UserMapPath, "");
}

// Walks down each panel and checks that every widget lies within its container, that nothing in a
// frame covers the caption, and that no frame overlaps a visible neighbour. Sizes come from the
// font in use, so the test compares widgets with each other instead of with fixed numbers.
TEST(Panels, FramesHoldTheirContentsBelowTheCaptionAndNothingOverlaps)
{
    TestEnv env;
    ucComLn control;
    for (int i = 0; i < 6; ++i) {
        auto* panel = child<QWidget>(control, QStringLiteral("picOptions(%1)").arg(i));
        ASSERT_NE(panel, nullptr);
        // A lambda has no name to call itself by, so it receives itself as a parameter. The return
        // type is spelled out because it could not be deduced while the body calls itself.
        const auto check = [](QWidget* container, auto& self) -> void {
            // Only direct children are taken, since geometry() is relative to the parent: they
            // share one coordinate system with each other and with the container's rect().
            const QList<QWidget*> inside = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* w : inside) {
                SCOPED_TRACE(w->objectName().toStdString() + " in " + container->objectName().toStdString());
                EXPECT_TRUE(container->rect().contains(w->geometry())) << "cut by its container";
                if (auto* frame = qobject_cast<QGroupBox*>(container)) {
                    EXPECT_GE(w->y(), frame->fontMetrics().height()) << "over the frame's caption";
                }
                for (QWidget* other : inside) {
                    // Only pairs with at least one frame are compared; two plain widgets may share
                    // space. isHidden() is asked instead of isVisible(), because the control is
                    // not shown here and isVisible() would be false for all its children.
                    if (other != w && !other->isHidden() && !w->isHidden() &&
                        (qobject_cast<QGroupBox*>(w) || qobject_cast<QGroupBox*>(other))) {
                        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                            << "overlaps " << other->objectName().toStdString();
                    }
                }
                // Goes one level down, so the contents of the frames are checked as well.
                self(w, self);
            }
        };
        check(panel, check);
    }
    // A browse button stands centred on its box.
    for (const auto& [button, box] : {std::pair{"cmdMap", "lblMap"},
                                      {"cmdRTS", "lblRtsFile"},
                                      {"cmdUser", "lblUserCon"},
                                      {"cmdDefs", "lblDefsCon"}})
        EXPECT_LE(std::abs(child<QWidget>(control, button)->geometry().center().y() -
                           child<QWidget>(control, box)->geometry().center().y()),
                  1)
            << button;
    // A frame is as wide as its caption.
    for (const char* name : {"fraReturn", "fraRespawn", "fraMap", "fraTotConv", "fraDukeName"}) {
        auto* frame = child<QGroupBox>(control, name);
        EXPECT_GT(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title())) << name;
    }
}

TEST(Panels, ADisabledFileBoxLooksDisabled)
{
    TestEnv env;
    ucComLn control;
    auto* map = child<QLabel>(control, "lblMap");
    // The control starts with no mode checked, which leaves the map label disabled.
    ASSERT_FALSE(map->isEnabled());
    const QPalette& p = map->palette();
    // The colours are read per palette group, whatever state the label is in. The disabled group
    // must differ from the white and black of a usable box, and the active group must keep them
    // for when the label is enabled.
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Window), QColor(Qt::white));
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
}

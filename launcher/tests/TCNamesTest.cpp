/*
 * Checks how TCNameCache finds the episode, level and skill names of a TC in a .CON member of its
 * group file. The tests store a TC under DefinedTCs with a generated group, pick it by name, then
 * look at the result code, the read count and the TCNameTable. A pick gives 0 on success and -1
 * after a message. The table's cell() shows a name as the CON spells it, while episodes(),
 * skills() and levels() give names in sentence case.
 */
#include "TCNames.h"

#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace comln::tc;
using platform::settings::SaveSetting;

namespace {

// Defines TC `name` with its tag and a group holding the members.
void defineTC(const TestEnv& env, const QString& name, const QString& tag, const GroupMembers& members)
{
    // The keys are the TC's name with a suffix and nothing between, so TC "A" has "AVersionComp",
    // "ANAME" and "AGroupFile". Tests that change one value later write these keys directly.
    SaveSetting("DefinedTCs", name + "VersionComp", tag);
    SaveSetting("DefinedTCs", name + "NAME", name);
    SaveSetting("DefinedTCs", name + "GroupFile", env.write("tc/" + name + ".GRP", groupOf(members)));
}

// Holds the odd cases on purpose: extra blanks before THE BIRTH, level 10 defined ahead of level
// 0, and a last line with one time instead of two that ends in a bare line feed.
const QByteArray kAtomicCon = "// user con\r\n"
                              "definevolumename 0 L.A. MELTDOWN\r\n"
                              "definevolumename 1 LUNAR APOCALYPSE\r\n"
                              "definevolumename 2 SHRAPNEL CITY\r\n"
                              "definevolumename 3   THE BIRTH\r\n"
                              "defineskillname 0 PIECE OF CAKE\r\n"
                              "defineskillname 1 LET'S ROCK\r\n"
                              "defineskillname 2 COME GET SOME\r\n"
                              "defineskillname 3 DAMN I'M GOOD\r\n"
                              "definelevelname 0 0 e1l1.map 01:45 00:53 HOLLYWOOD HOLOCAUST\r\n"
                              "definelevelname 1 10 e2l11.map 01:30 00:45 SECRET PLACE\r\n"
                              "definelevelname 1 0 e2l1.map 02:00 SPACEPORT\n";

} // namespace

TEST(TCNames, AnAtomicTCsOwnNames)
{
    TestEnv env;
    QByteArray con = kAtomicCon;
    // Fills levels 1 to 9 between the fixture's 0 and 10. A gap would end the list early, so
    // without these levels(1) could not reach its eleven entries.
    for (int l = 1; l < 10; ++l)
        con += "definelevelname 1 " + QByteArray::number(l) + " e2l.map 01:00 02:00 LEVEL " +
               QByteArray::number(l) + "\r\n";
    // README.TXT stands first and names an episode and level outside the table. The pick still
    // succeeds, so the member's .CON ending decides, not the keyword alone.
    defineTC(env, "Atom", "1.4/1.5 Atomic", {{"README.TXT", "definelevelname 9 9 x"}, {"ATOM.CON", con}});
    TCNameCache cache;
    ASSERT_EQ(cache.pick("Atom"), 0);
    const TCNameTable& t = cache.table();
    EXPECT_EQ(t.episodes(), (QStringList{"L.a. meltdown", "Lunar apocalypse", "Shrapnel city", "The birth"}));
    EXPECT_EQ(t.skills(), (QStringList{"Piece of cake", "Let's rock", "Come get some", "Damn i'm good"}));
    const QStringList levels = t.levels(1);
    ASSERT_EQ(levels.size(), 11);
    EXPECT_EQ(levels[10], "Secret place");
    // Column is episode + 1 and row is level + 1, so episode 1, level 10 is cell(2, 11). Row 0
    // holds the episode names and column 0 the skills.
    EXPECT_EQ(t.cell(2, 11), "SECRET PLACE");
    // One colon only: the name starts at the line's fourth character.
    EXPECT_EQ(levels[0], "Inelevelname 1 0 e2l1.map 02:00 spaceport");
    EXPECT_EQ(t.levels(0), QStringList{"Hollywood holocaust"});
}

TEST(TCNames, AClassicTCGetsTheStandardEpisodesAndSkills)
{
    TestEnv env;
    // The CON is the second member; a level line straddles the 2048-byte pieces.
    QByteArray con = QByteArray(2040, ' ') + "\r\ndefinelevelname 0 0 e1l1.map 01:00 02:00 FIRST\r\n" +
                     "definelevelname 0 1 e1l2.map 01:00 02:00 SECOND\r\n" +
                     "definelevelname 0 3 e1l4.map 01:00 02:00 FOURTH\r\n" + QByteArray(2900, ' ');
    // The first keyword starts at offset 2042 (2040 blanks and a line end), so "define" closes the
    // first piece and "levelname" opens the next. A search that looked at each piece alone would
    // miss it.
    defineTC(
        env, "Classic", "1.3D",
        {{"A.CON", "no level names"}, {"NOTES.TXT", " definelevelname 0 0 x 1:1 2:2 NOTES"}, {"B.CON", con}});
    TCNameCache cache;
    ASSERT_EQ(cache.pick("Classic"), 0);
    // The CON defines no episodes or skills, so these lists cannot come from the group; the tag
    // "1.3D" selects the standard ones.
    EXPECT_EQ(cache.table().episodes(), (QStringList{"La meltdown", "Lunar apocalypse", "Shrapnel city"}));
    EXPECT_EQ(cache.table().skills(),
              (QStringList{"Piece of cake", "Let's rock", "Come get some", "Damn i'm good"}));
    EXPECT_EQ(cache.table().levels(0), (QStringList{"First", "Second"})); // stops at the gap
    EXPECT_EQ(cache.table().cell(0, 0), "");
}

TEST(TCNames, AtomicTCsAreReadOnceOthersAtEveryPick)
{
    TestEnv env;
    defineTC(env, "A", "1.3D and 1.4/1.5", {{"A.CON", kAtomicCon}});
    defineTC(env, "B", "1.4/1.5 Atomic", {{"B.CON", kAtomicCon}});
    defineTC(env, "C", "1.3D", {{"C.CON", kAtomicCon}});
    TCNameCache cache;
    // The counts are running totals. "a" matches the held "A" whatever the case, B replaces A in
    // the single table, so A must be read again, and C with its 1.3D tag is read at both picks.
    const struct {
        const char* pick;
        int reads;
    } picks[] = {{"A", 1}, {"a", 1}, {"B", 2}, {"A", 3}, {"C", 4}, {"C", 5}};
    for (const auto& p : picks) {
        EXPECT_EQ(cache.pick(p.pick), 0) << p.pick;
        EXPECT_EQ(cache.reads(), p.reads) << p.pick;
    }
}

TEST(TCNames, EachFailureIsReportedAndCachesNothing)
{
    const QString unavailable = "\r\nTC Episodes and Levels are unavailable.";
    const QString reading = "There was a problem reading the file(s)." + unavailable;
    struct Case {
        const char* what;
        std::function<void(TestEnv&)> arrange;
        QString message; // %1: the group's path
    };
    const QList<Case> cases{
        {"no group file",
         [](TestEnv&) {
             // Writes the settings by hand because defineTC would also store a GroupFile value,
             // which has to be absent here.
             SaveSetting("DefinedTCs", "TNAME", "T");
             SaveSetting("DefinedTCs", "TVersionComp", "1.3D");
         },
         "No GROUP file found for this TC." + unavailable},
        {"a missing group",
         [](TestEnv& env) {
             // The group is written and then deleted, so the setting still names a path where no
             // file stands.
             defineTC(env, "T", "1.3D", {});
             QFile::remove(env.file("tc/T.GRP"));
         },
         "%1 not found." + unavailable},
        {"no CON with level names",
         [](TestEnv& env) {
             // The .CON lacks the keyword and the member that has it is no .CON, so neither
             // qualifies.
             defineTC(env, "T", "1.3D", {{"T.CON", "define x 1"}, {"T.TXT", " definelevelname "}});
         },
         "No file resembling a user.con found in this GROUP. The\r\nuser.con file can have any name, but "
         "must end "
         "with .CON\r\nTC Episodes, Levels and Skills will be unavailable."},
        {"a damaged group",
         [](TestEnv& env) {
             defineTC(env, "T", "1.3D", {});
             // Replaces the well-formed group with the signature and four more bytes, so no member
             // entries follow it.
             env.write("tc/T.GRP", "KenSilverman\xff\xff\xff\x7f");
         },
         reading},
        {"two blanks between the numbers",
         [](TestEnv& env) {
             defineTC(env, "T", "1.3D", {{"T.CON", " definelevelname 0  1 x 1:1 2:2 N"}});
         },
         reading},
        {"a tab between the numbers",
         [](TestEnv& env) {
             defineTC(env, "T", "1.3D", {{"T.CON", " definelevelname 0\t1 x 1:1 2:2 N"}});
         },
         reading},
        {"an episode beyond the table",
         [](TestEnv& env) {
             // Episodes run from 0 to 3, so 4 is the first number refused.
             defineTC(env, "T", "1.3D", {{"T.CON", " definelevelname 4 0 x 1:1 2:2 N"}});
         },
         reading},
        {"a level above 39",
         [](TestEnv& env) {
             // Levels run from 0 to 39, so 40 is the first number refused.
             defineTC(env, "T", "1.3D", {{"T.CON", " definelevelname 0 40 x 1:1 2:2 N"}});
         },
         reading},
        {"an atomic TC without episodes",
         [](TestEnv& env) {
             // With the 1.4/1.5 tag the episodes must come from the CON itself; a level line alone
             // is not enough.
             defineTC(env, "T", "1.4/1.5", {{"T.CON", " definelevelname 0 0 x 1:1 2:2 N"}});
         },
         reading},
    };
    for (const Case& c : cases) {
        TestEnv env;
        c.arrange(env);
        TCNameCache cache;
        // The second attempt must give the same message again. If a failure were remembered as a
        // finished read, it would pass silently.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            ScriptedDialogs dialogs;
            dialogs.answerMsg(platform::vbOK);
            EXPECT_EQ(cache.pick("T"), -1) << c.what;
            // Only one message contains %1; for the others arg() finds no place marker and returns
            // the text unchanged.
            EXPECT_EQ(dialogs.messages(), QStringList{QString(c.message).arg(env.file("tc/T.GRP"))})
                << c.what;
            EXPECT_TRUE(cache.table().isEmpty()) << c.what;
        }
    }
    // Nothing defined at all: nothing read, nothing reported.
    TestEnv env;
    TCNameCache cache;
    EXPECT_EQ(cache.pick("Gone"), 0);
    EXPECT_EQ(cache.reads(), 0);
}

// A name is the rest of its line however many definitions follow on it;
// the line's end and colons are the line's own.
TEST(TCNames, ANameRunsToItsLineEndOnALongLine)
{
    TestEnv env;
    // Three kinds of definition share the first line, one line has no colon, and the last has a
    // third colon and no line end.
    const QByteArray con = "definevolumename 0 ONE defineskillname 0 EASY definelevelname 0 0 x "
                           "definelevelname 0 1 y 1:11 2:22 Z\r\n"
                           "definevolumename 1 TWO\r\n"
                           "definelevelname 1 0 NOCOLON\n"
                           "definelevelname 1 1 a.map 01:00 02:00 LAST:ONE";
    defineTC(env, "Long", "1.4/1.5 Atomic", {{"LONG.CON", con}});
    TCNameCache cache;
    ASSERT_EQ(cache.pick("Long"), 0);
    const TCNameTable& t = cache.table();
    EXPECT_EQ(t.cell(1, 0),
              "ONE defineskillname 0 EASY definelevelname 0 0 x definelevelname 0 1 y 1:11 2:22 Z");
    EXPECT_EQ(t.cell(2, 0), "TWO");
    EXPECT_EQ(t.cell(0, 1), "EASY definelevelname 0 0 x definelevelname 0 1 y 1:11 2:22 Z");
    // Levels 0 and 1 both give "Z": a level's name starts after the second time on the line, and
    // both definitions find the same two times, 1:11 and 2:22.
    EXPECT_EQ(t.cell(1, 1), "Z");
    EXPECT_EQ(t.cell(1, 2), "Z");
    EXPECT_EQ(t.cell(2, 1), "inelevelname 1 0 NOCOLON");
    // The colon inside the name comes after the two times, so it does not move the start of the
    // name.
    EXPECT_EQ(t.cell(2, 2), "LAST:ONE");
}

// The table serves a pick only while the TC's definition and group file are
// those it was read from.
TEST(TCNames, ADefinitionOrGroupChangedIsReadAgain)
{
    TestEnv env;
    auto conNamed = [](const QByteArray& level) {
        return "definevolumename 0 EP\r\ndefinelevelname 0 0 e1l1.map 01:00 02:00 " + level + "\r\n";
    };
    defineTC(env, "A", "1.4/1.5 Atomic", {{"A.CON", conNamed("FIRST")}});
    const QString other = env.write("tc/OTHER.GRP", groupOf({{"O.CON", conNamed("OTHER")}}));
    // The steps build on each other: they share one environment and one cache, and reads is the
    // total so far. An unchanged step must leave it as it was.
    const struct {
        const char* what;
        std::function<void()> change;
        int reads;
        const char* level;
    } steps[] = {
        {"first pick", [] {}, 1, "First"},
        {"unchanged", [] {}, 1, "First"},
        {"another group file", [&] { SaveSetting("DefinedTCs", "AGroupFile", other); }, 2, "Other"},
        {"unchanged again", [] {}, 2, "Other"},
        {"the group rewritten",
         [&] {
             // "LONGER" has one letter more than "OTHER", so the file size differs even if both
             // writes fall within the same tick of the file clock.
             env.write("tc/OTHER.GRP", groupOf({{"O.CON", conNamed("LONGER")}}));
         },
         3, "Longer"},
        {"same size, modified later",
         [&] {
             // "LATER!" is as long as "LONGER", so size cannot reveal the change. The time is set
             // a minute ahead to make it differ however coarse the file clock is.
             env.write("tc/OTHER.GRP", groupOf({{"O.CON", conNamed("LATER!")}}));
             QFile f(other);
             // An ASSERT here leaves only the lambda; the step's own checks still run afterwards.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(
                 f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
         },
         4, "Later!"},
        {"another version tag", [] { SaveSetting("DefinedTCs", "AVersionComp", "1.3D and 1.4/1.5"); }, 5,
         "Later!"},
        {"unchanged at last", [] {}, 5, "Later!"},
    };
    TCNameCache cache;
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(cache.pick("A"), 0) << s.what;
        EXPECT_EQ(cache.reads(), s.reads) << s.what;
        EXPECT_EQ(cache.table().levels(0), QStringList{s.level}) << s.what;
    }
}

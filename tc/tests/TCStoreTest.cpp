/*
 * Checks the settings-backed store of definitions through its public calls and compares the raw
 * entries of the section afterwards, so both the values and their order are pinned. A test builds
 * its TestEnv first and then a ScriptedDialogs object, queues the answers a call will need, makes
 * the call, and reads back the outcome, the dialogs shown and the entries. Definitions share one
 * flat section and are told apart by the name in front of each value name, which is why many tests
 * store a second definition whose name starts with the first one's. Refused, declined and failed
 * calls are expected to leave the section exactly as it was.
 */
#include "TCStore.h"
#include "Files.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TCRecord.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace platform::settings;
using TCRecord::Field;
using TCStore::CleanupOption;
using TCStore::DeleteOutcome;
using TCStore::SaveOutcome;

namespace {

// Raw reads through GetAllSettings use this section to see what the store wrote, so it has to stay
// equal to the section the store itself uses.
const QString kSection = QStringLiteral("DefinedTCs");

// The common fixture. It yields eight entries once saved, five fixed ones and three for the other
// files, and the delete test relies on that number. The empty fifth value shows that an empty
// field is still stored.
TcDefinitionFields alien()
{
    return {"1.3D", "Alien", "/tc/ALIEN.GRP", "/tc/ALIEN.CON", "", {"/tc/A.MAP", "/tc/B.MAP", "/tc/C.MAP"}};
}

// Saves as a new definition, so the checks for new ones apply. The list holds the names already in
// use, which the caller passes by hand; it is not read from the store here.
SaveOutcome saveNew(const TcDefinitionFields& d, const QStringList& listed = {})
{
    return TCStore::SaveTCDefinition(d, true, listed);
}

} // namespace

// A value name is split into definition name, field and, for other files, a number. The definition
// name must match completely: "Alien2VersionComp" is no field of "Alien", because "2VersionComp"
// is left after the name and is no field word. Both parts match in any letter case, and a number
// must follow OtherFile with nothing behind it.
TEST(TCRecord, ValueNamesBelongToOneDefinitionOnly)
{
    struct Case {
        const char* key;
        const char* name;
        // No value here means that the pair must not match, and the number is then not looked at.
        std::optional<Field> field;
        int number;
    } cases[] = {
        {"AlienVersionComp", "Alien", Field::VersionComp, 0},
        {"ALIENversioncomp", "alien", Field::VersionComp, 0},
        {"AlienNAME", "Alien", Field::Name, 0},
        {"AlienGroupFile", "Alien", Field::GroupFile, 0},
        {"AlienGameCon", "Alien", Field::GameCon, 0},
        {"AlienTextFile", "Alien", Field::TextFile, 0},
        {"AlienOtherFile1", "Alien", Field::OtherFile, 1},
        {"AlienOtherFile12", "Alien", Field::OtherFile, 12},
        {"Alien2VersionComp", "Alien", std::nullopt, 0},
        {"Alien2OtherFile1", "Alien", std::nullopt, 0},
        {"AlienOtherFile", "Alien", std::nullopt, 0},
        {"AlienOtherFile1x", "Alien", std::nullopt, 0},
        {"AlienXOtherFile1", "Alien", std::nullopt, 0},
        {"MyOTHERFILE1", "MyOTH", std::nullopt, 0}, // another TC's other file
        {"MyOTHOtherFile1", "MyOTH", Field::OtherFile, 1},
        {"NAME", "", Field::Name, 0},
        {"AlienNAME", "", std::nullopt, 0},
        {"Ali", "Alien", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto m = TCRecord::match(c.key, c.name);
        SCOPED_TRACE(std::string(c.key) + " / " + c.name);
        // Fatal, because the lines below dereference the match and the expected field.
        ASSERT_EQ(m.has_value(), c.field.has_value());
        if (!m) continue;
        EXPECT_EQ(m->field, *c.field);
        EXPECT_EQ(m->number, c.number);
    }
    EXPECT_TRUE(TCRecord::marksDefinition("AlienNAME"));
    // Stricter than match(), which takes "ALIENversioncomp" in any case: the word that marks a
    // definition counts in capitals alone.
    EXPECT_FALSE(TCRecord::marksDefinition("Alienname"));
    EXPECT_EQ(TCRecord::keyFor("Alien", Field::OtherFile, 10), "AlienOtherFile10");
}

// A new definition is appended in a fixed field order, and a resave overwrites entries in place.
// Other files are the exception, since the old ones are dropped and the new ones appended.
TEST(TCStore, FirstSaveAndResaveWriteExactValuesInOrder)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    ASSERT_EQ(saveNew(alien()), SaveOutcome::Saved);
    const Entries first = {{"AlienVersionComp", "1.3D"},
                           {"AlienNAME", "Alien"},
                           {"AlienGroupFile", "/tc/ALIEN.GRP"},
                           {"AlienGameCon", "/tc/ALIEN.CON"},
                           {"AlienTextFile", ""},
                           {"AlienOtherFile1", "/tc/A.MAP"},
                           {"AlienOtherFile2", "/tc/B.MAP"},
                           {"AlienOtherFile3", "/tc/C.MAP"}};
    EXPECT_EQ(GetAllSettings(kSection), first);

    // A second definition stands behind the first one, so the resave below shows which entries
    // move. Its empty Game Con must come back as an empty value, not as a missing one.
    TcDefinitionFields second = {"1.4/1.5 Atomic", "Alien2", "/t2/A2.GRP", "", "/t2/READ.TXT", {"/t2/X.ART"}};
    ASSERT_EQ(saveNew(second, {"Alien"}), SaveOutcome::Saved);

    // A stored definition is saved without validation; its other files are
    // renumbered from 1 and the name value stays.
    TcDefinitionFields changed = alien();
    changed.versionTag = "1.3D and 1.4/1.5";
    changed.groupFile = "/tc/NEW.GRP";
    changed.otherFiles = {"/tc/C.MAP"};
    // Expected result: the five fixed Alien entries keep their places, the three old other files
    // go, and the new AlienOtherFile1 lands at the end, behind the six entries of Alien2. That
    // makes 5 + 6 + 1 = 12 entries.
    ASSERT_EQ(TCStore::SaveTCDefinition(changed, false, {"Alien", "Alien2"}), SaveOutcome::Saved);
    const Entries resaved = {{"AlienVersionComp", "1.3D and 1.4/1.5"},
                             {"AlienNAME", "Alien"},
                             {"AlienGroupFile", "/tc/NEW.GRP"},
                             {"AlienGameCon", "/tc/ALIEN.CON"},
                             {"AlienTextFile", ""},
                             {"Alien2VersionComp", "1.4/1.5 Atomic"},
                             {"Alien2NAME", "Alien2"},
                             {"Alien2GroupFile", "/t2/A2.GRP"},
                             {"Alien2GameCon", ""},
                             {"Alien2TextFile", "/t2/READ.TXT"},
                             {"Alien2OtherFile1", "/t2/X.ART"},
                             {"AlienOtherFile1", "/tc/C.MAP"}};
    EXPECT_EQ(GetAllSettings(kSection), resaved);
    EXPECT_EQ(TCStore::ListTCNames(), QStringList({"Alien", "Alien2"}));
    EXPECT_EQ(TCStore::LoadTCDefinition("Alien"), changed);
    // Loading finds a definition in any letter case and gives back the name as stored.
    EXPECT_EQ(TCStore::LoadTCDefinition("ALIEN2"), second);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// Eleven files bring two-digit numbers into play. Loading must keep them in numeric order, and a
// shorter list must remove the numbers that are no longer used.
TEST(TCStore, ElevenOtherFilesAreLoadedRenumberedAndDeleted)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    TcDefinitionFields d = alien();
    d.otherFiles.clear();
    for (int i = 1; i <= 11; ++i)
        d.otherFiles.append(QString("/tc/F%1.MAP").arg(i));
    ASSERT_EQ(saveNew(d), SaveOutcome::Saved);
    EXPECT_EQ(GetSetting(kSection, "AlienOtherFile11"), "/tc/F11.MAP");
    EXPECT_EQ(TCStore::LoadTCDefinition("Alien")->otherFiles, d.otherFiles);

    d.otherFiles = {"/tc/ONLY.MAP"};
    ASSERT_EQ(TCStore::SaveTCDefinition(d, false, {"Alien"}), SaveOutcome::Saved);
    EXPECT_EQ(TCStore::LoadTCDefinition("Alien")->otherFiles, d.otherFiles);
    // The third argument is what comes back for a missing entry, so "gone" proves that entry 10
    // was removed and not just emptied.
    EXPECT_EQ(GetSetting(kSection, "AlienOtherFile10", "gone"), "gone");

    dialogs.answerMsg(platform::vbYes);
    EXPECT_EQ(TCStore::DeleteTCDefinition("Alien", true), DeleteOutcome::Deleted);
    EXPECT_TRUE(GetAllSettings(kSection).isEmpty());
}

// The first failed check decides the message and ends the save. The first case lacks everything
// and still gets the name message alone; the third lacks version and group file and gets the
// version message.
TEST(TCStore, NewDefinitionsAreRefusedInOrderWithOneMessage)
{
    const struct {
        TcDefinitionFields definition;
        QStringList listed;
        const char* message;
    } cases[] = {
        {{"", "", "", "", "", {}}, {}, "Please enter a TC name."},
        {{"1.3D", "alien", "/a.grp", "", "", {}},
         {"X", "Alien"},
         "TC and Custom Group names must be unique. Save aborted."},
        {{"", "Mine", "", "", "", {}}, {"Alien"}, "Please set the Version Compatibility."},
        {{"1.3D", "Mine", "", "", "", {}}, {"Alien"}, "Please select a group file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TestEnv env;
        // One stored entry, so that the comparison at the end of the loop can tell "unchanged"
        // from "empty".
        SaveSetting(kSection, "AlienNAME", "Alien");
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(TCStore::SaveTCDefinition(c.definition, true, c.listed), SaveOutcome::Refused);
        // Fatal, so that the look at call 0 below has a call to look at. The count also proves
        // that a refusal asks nothing further.
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {c.message, platform::vbExclamation}));
        EXPECT_EQ(GetAllSettings(kSection), Entries({{"AlienNAME", "Alien"}}));
    }
    // Stored definitions pass whatever they hold.
    TestEnv env;
    ScriptedDialogs dialogs;
    // False means no objection. The definition is empty and its empty name is even in the list,
    // yet with the second argument false neither counts. File names are a separate matter and are
    // checked at stored saves too.
    EXPECT_FALSE(TCStore::CheckTCDefinition({}, false, {""}));
}

// The launcher copies these files into the game folder, where DOS opens them
// by name: a stored definition is refused as a new one is.
TEST(TCStore, FilesDosCannotOpenAreRefusedAtEverySave)
{
    // The rows cover a blank in the name, a DOS device name with an extension, arguments behind a
    // CON file, a lower-case device name as the second other file, and a base name of 11
    // characters where DOS allows 8.
    const struct {
        TcDefinitionFields definition;
        QString refused; // the path named in the message
    } cases[] = {
        {{"1.3D", "Alien", "/tc/MY TC.GRP", "", "", {}}, "/tc/MY TC.GRP"},
        {{"1.3D", "Alien", "/tc/NUL.GRP", "", "", {}}, "/tc/NUL.GRP"},
        {{"1.3D", "Alien", "/tc/ALIEN.GRP", "/tc/X.CON -map E1L8.MAP", "", {}}, "/tc/X.CON -map E1L8.MAP"},
        {{"1.3D", "Alien", "/tc/ALIEN.GRP", "/tc/ALIEN.CON", "", {"/tc/A.MAP", "/tc/com1.map"}},
         "/tc/com1.map"},
        {{"1.3D", "Alien", "/tc/ALIEN.GRP", "", "", {"/tc/TOOLONGNAME.MAP"}}, "/tc/TOOLONGNAME.MAP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        for (const bool isNew : {true, false}) {
            TestEnv env;
            // A save of a stored definition needs one to exist. It is written before the snapshot
            // below, so the comparison covers an empty section for new definitions and a filled
            // one for stored ones.
            if (!isNew) {
                ASSERT_EQ(saveNew(alien()), SaveOutcome::Saved);
            }
            const Entries before = GetAllSettings(kSection);
            ScriptedDialogs dialogs;
            dialogs.answerMsg(platform::vbOK);
            EXPECT_EQ(
                TCStore::SaveTCDefinition(c.definition, isNew, isNew ? QStringList() : QStringList{"Alien"}),
                SaveOutcome::Refused);
            EXPECT_TRUE(dialogs.showed(0, {platform::files::dosNameRefusal(c.refused) + "\nSave aborted.",
                                           platform::vbExclamation}));
            EXPECT_EQ(GetAllSettings(kSection), before);
        }
    }
    // The text file is never installed; 8.3 names of digits, "_", "-" and "~" pass.
    TestEnv env;
    ScriptedDialogs dialogs;
    EXPECT_EQ(saveNew({"1.3D",
                       "Alien",
                       "/tc/MY_TC~1.GRP",
                       "/tc/2-GAME.CON",
                       "/tc/read me first.txt",
                       {"/tc/E1L1.MAP"}}),
              SaveOutcome::Saved);
}

// Saving and deleting touch several entries, so a failure part way through has to put back those
// already changed. The three counts place the failure at different points of that sequence.
TEST(TCStore, AFailedWriteKeepsTheOldValues)
{
    for (int failAt : {1, 2, 5}) {
        SCOPED_TRACE(failAt);
        TestEnv env;
        ScriptedDialogs dialogs;
        ASSERT_EQ(saveNew(alien()), SaveOutcome::Saved);
        ASSERT_EQ(saveNew({"1.3D", "Alien2", "/b.grp", "", "", {}}, {"Alien"}), SaveOutcome::Saved);
        const Entries before = GetAllSettings(kSection);

        TcDefinitionFields changed = alien();
        // One other file instead of three makes the save remove entries as well as write them, so
        // the old numbers 2 and 3 must return too.
        changed.otherFiles = {"/x"};
        failWriteAfter(failAt);
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(TCStore::SaveTCDefinition(changed, false, {"Alien", "Alien2"}), SaveOutcome::Failed);
        EXPECT_EQ(GetAllSettings(kSection), before);

        // Armed again, so that the deletion meets the failure at the same count as the save did.
        failWriteAfter(failAt);
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        EXPECT_EQ(TCStore::DeleteTCDefinition("Alien", true), DeleteOutcome::Failed);
        // Disarmed before the next round, whose two setup saves must succeed.
        failWriteAfter(0);
        EXPECT_EQ(GetAllSettings(kSection), before);
        // A failed deletion reports with the same text as a failed save. The confirmation question
        // sits between the two messages.
        EXPECT_EQ(dialogs.messages(),
                  QStringList({"There was a problem saving the TC definition.\nSave aborted.",
                               "Are you sure you want to remove this Definition?",
                               "There was a problem saving the TC definition.\nSave aborted."}));
    }
}

// The neighbour's name begins with the deleted name, so a plain prefix comparison would take its
// entries as well.
TEST(TCStore, DeleteTouchesOnlyTheShownDefinitionAndOnlyOnYes)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    ASSERT_EQ(saveNew(alien()), SaveOutcome::Saved);
    ASSERT_EQ(saveNew({"1.3D", "Alien2", "/b.grp", "", "", {"/b.map"}}, {"Alien"}), SaveOutcome::Saved);
    const Entries before = GetAllSettings(kSection);

    dialogs.answerMsg(platform::vbNo);
    EXPECT_EQ(TCStore::DeleteTCDefinition("Alien", true), DeleteOutcome::Declined);
    // Yes is the scripted answer, so the outcome below cannot stem from a No.
    dialogs.answerMsg(platform::vbYes);
    EXPECT_EQ(TCStore::DeleteTCDefinition("", false), DeleteOutcome::NothingShown);
    EXPECT_EQ(GetAllSettings(kSection), before);
    EXPECT_TRUE(dialogs.showed(0, {"Are you sure you want to remove this Definition?", platform::vbNoIcon,
                                   "Morvane", platform::vbYesNo}));

    dialogs.answerMsg(platform::vbYes);
    EXPECT_EQ(TCStore::DeleteTCDefinition("alien", true), DeleteOutcome::Deleted);
    // Alien was saved first with 5 + 3 = 8 entries. Everything from index 8 on belongs to Alien2
    // and must survive in the same order, although the name was passed in lower case.
    EXPECT_EQ(GetAllSettings(kSection), before.mid(8));
    EXPECT_EQ(TCStore::ListTCNames(), QStringList({"Alien2"}));

    TestEnv empty;
    dialogs.answerMsg(platform::vbYes);
    EXPECT_EQ(TCStore::DeleteTCDefinition("Alien", true), DeleteOutcome::NothingStored);
    // An empty store gives no list at all, which callers must tell apart from a list without
    // names.
    EXPECT_EQ(TCStore::ListTCNames(), std::nullopt);
    EXPECT_EQ(TCStore::LoadTCDefinition("Alien"), std::nullopt);
}

// A missing entry counts as Rename, while a word that is not known gives Unknown and does not fall
// back to the default.
TEST(TCStore, CleanupPreferenceReadsAnyCaseAndWritesItsWord)
{
    const struct {
        const char* stored; // nullptr: missing
        CleanupOption option;
    } cases[] = {
        {nullptr, CleanupOption::Rename},  {"rename", CleanupOption::Rename},
        {"DELETE", CleanupOption::Delete}, {"none", CleanupOption::None},
        {"Copy", CleanupOption::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        TestEnv env;
        if (c.stored) SaveSetting("TCSettings", "Directory Cleanup", c.stored);
        EXPECT_EQ(TCStore::ReadCleanupOption(), c.option);
    }
    // One store for the three writes, so the comparison also proves that a later word replaces the
    // earlier one instead of adding an entry.
    TestEnv env;
    const struct {
        CleanupOption option;
        const char* word;
    } writes[] = {
        {CleanupOption::Delete, "Delete"}, {CleanupOption::None, "None"}, {CleanupOption::Rename, "Rename"}};
    for (const auto& w : writes) {
        TCStore::SaveCleanupOption(w.option);
        EXPECT_EQ(GetAllSettings("TCSettings"), Entries({{"Directory Cleanup", w.word}}));
    }
}

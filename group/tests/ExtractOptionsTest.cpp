/*
 * Checks the rules under the extract page without showing a window: how the options record
 * changes, what emptying a folder removes, and which names a pattern or extension takes. The
 * record tests start from a given state, run one rule or a chain of rules on it, and compare the
 * flags and summary text. The folder tests work on real files inside a TestEnv, because links, dot
 * files and file permissions matter to the result. The name tests expect row numbers into one
 * fixed list, so moving a name there changes the expected numbers.
 */
#include "ExtractOptions.h"
#include "ExtractFolder.h"
#include "NameChoice.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Rules = std::function<void(ExtractOptionsRecord&)>;
using ExtractOptionsRules::Choice;

// Folds the five flags into one string, so a failed comparison shows the whole record at once. A
// record with just ConfirmOverwrite set reads "FFFTF".
QString fields(const ExtractOptionsRecord& r)
{
    QString s;
    for (bool b : {r.DeleteAll, r.LeaveExisting, r.Overwrite, r.ConfirmOverwrite, r.UseAsDefault})
        s += b ? 'T' : 'F';
    return s;
}

// Builds the rule for a dialog that was opened and confirmed. Loading runs first because
// confirming works on what loading left: from a fresh record, loading gives "FFTTF", and a kept
// delete-all then turns it into "TFTTT". The arguments are captured by value since the returned
// function outlives this call.
Rules confirmed(Choice choice, bool confirmBox, bool useDefault)
{
    return [=](ExtractOptionsRecord& r) {
        ExtractOptionsRules::dialogLoaded(r);
        ExtractOptionsRules::dialogConfirmed(r, choice, confirmBox, useDefault);
    };
}

// Lists hidden and system entries too, so dot files and links that survive a deletion show up. The
// sort by name puts capitals before small letters, as the expected lists do.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// DeleteAll, LeaveExisting, Overwrite, ConfirmOverwrite, UseAsDefault, and the summary.
TEST(ExtractOptionsRecord, EveryMomentAndItsSummary)
{
    const Rules loaded = [](ExtractOptionsRecord& r) { ExtractOptionsRules::dialogLoaded(r); };
    const struct {
        const char* moment;
        ExtractOptionsRecord before;
        Rules rules;
        // Flags in the order fields() writes them. ConfirmOverwrite stays T in the delete-all and
        // leave cases although the box is passed as false; the box counts just for
        // Choice::Overwrite.
        const char* after;
        const char* label;
    } cases[] = {
        {"the library is loaded", {}, [](ExtractOptionsRecord&) {}, "FFFTF", ""},
        {"folder change after a kept delete-all",
         {true, true, true, false, true},
         ExtractOptionsRules::folderChanged,
         "FFTTF",
         ""},
        {"folder change keeps Overwrite off", {}, ExtractOptionsRules::folderChanged, "FFFTF", ""},
        {"the dialog loads (Cancel and the close box leave this)",
         {true, true, false, false, true},
         loaded,
         "FFTTF",
         ""},
        {"delete-all, kept",
         {},
         confirmed(Choice::DeleteAll, false, true),
         "TFTTT",
         "* All files will be deleted from directory prior to each extract"},
        {"delete-all, not kept", {}, confirmed(Choice::DeleteAll, false, false), "TFTTF", ""},
        {"overwrite asking, kept",
         {},
         confirmed(Choice::Overwrite, true, true),
         "FFTTT",
         "* Duplicate files will be overwritten (confirm first) on each extract"},
        {"overwrite unasked, kept",
         {},
         confirmed(Choice::Overwrite, false, true),
         "FFTFT",
         "* Duplicate files will be overwritten (without confirm) on each extract"},
        {"overwrite unasked, not kept", {}, confirmed(Choice::Overwrite, false, false), "FFTFF", ""},
        {"leave, kept",
         {},
         confirmed(Choice::Leave, false, true),
         "FTTTT",
         "* Duplicate files will be left in directory"},
        {"leave, not kept", {}, confirmed(Choice::Leave, false, false), "FTTTF", ""},
    };
    for (const auto& c : cases) {
        ExtractOptionsRecord r = c.before;
        c.rules(r);
        EXPECT_EQ(fields(r), c.after) << c.moment;
        // The summary is empty in each case whose UseAsDefault ends up F, whatever was chosen.
        EXPECT_EQ(ExtractOptionsRules::optionLabel(r), c.label) << c.moment;
    }
}

TEST(ExtractFolder, DeletesEachFileByItsNameAndNothingElse)
{
    TestEnv env;
    const QString out = env.folder("out");
    // "*.*" is a real file name here. Handed on as a pattern it could match its neighbours, so it
    // tests that deletion goes by exact names.
    for (const char* name : {"a.txt", "b.map", "*.*", "sub/x", ".hidden", "G.GRP"})
        env.write(QString("out/") + name, "x");
    const QString outside = env.write("outside.txt", "outside");
    // Both links lead out of the folder. The file link counts as a file and is itself removed
    // while its target stays; the folder link is left like any subfolder.
    QFile::link(outside, out + "/link.txt");
    QFile::link(env.folder("elsewhere"), out + "/folderlink");
    EXPECT_EQ(ExtractFolder::countFiles(out), 5); // the folders and the dot file do not count

    // The second argument is the file to keep. It is given as g.grp while the file is G.GRP, so
    // the match must ignore case.
    EXPECT_TRUE(ExtractFolder::deleteAllFiles(out, out + "/g.grp"));
    EXPECT_EQ(entries(out), QStringList({".hidden", "G.GRP", "folderlink", "sub"}));
    EXPECT_EQ(readAll(outside), "outside");
    EXPECT_EQ(readAll(out + "/sub/x"), "x");
    // Nothing left to delete is no failure; the dot file left counts as none.
    EXPECT_TRUE(ExtractFolder::deleteAllFiles(out, QString()));
    EXPECT_EQ(ExtractFolder::countFiles(env.folder("empty")), 0);
    EXPECT_TRUE(ExtractFolder::deleteAllFiles(env.folder("empty"), QString()));
    // The earlier call with an empty second argument kept no file, so G.GRP has gone as well. What
    // remains is the dot file and the two folders, none of which count.
    EXPECT_EQ(ExtractFolder::countFiles(out), 0);

    // A read-only file is not forced, and then nothing is deleted.
    const QString ro = env.write("ro/RO.TXT", "ro");
    env.write("ro/other.txt", "other");
    // On Unix a file's own mode does not stop its removal from a writable folder, so the refusal
    // has to come from deleteAllFiles. It must come before the first removal, or other.txt would
    // be lost.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ReadUser);
    EXPECT_FALSE(ExtractFolder::deleteAllFiles(env.folder("ro"), QString()));
    EXPECT_EQ(entries(env.folder("ro")), QStringList({"RO.TXT", "other.txt"}));
    EXPECT_FALSE(ExtractFolder::deleteAllFiles(env.file("gone"), QString()));
    EXPECT_EQ(ExtractFolder::deleteFailureMessage("/x/out"),
              "There was a problem deleting the files in /x/out.\r\nFile extraction aborted.");
}

TEST(NameChoice, PatternsAndExtensionsTakeTheirNames)
{
    // The expected lists below are indexes into this one. X.M#P and X.M1P differ in one character
    // to tell a digit wildcard from a literal "#", and "[A.TXT" starts like an unclosed bracket
    // pattern.
    const QStringList names = {"A.MAP", "c.map", "GAME.CON", "game.con", "BATCH", "X.M#P", "X.M1P", "[A.TXT"};
    // In a pattern "#" stands for one digit, so "*.M#P" takes X.M1P (6) and not X.M#P (5). Letters
    // match in either case, and the unclosed "[A" takes nothing, not even the name that starts
    // with it.
    const struct {
        const char* pattern;
        QList<int> taken;
    } patterns[] = {
        {"*.CON", {2, 3}}, {"*.VOC", {}},         {"GAME.CON", {2, 3}}, {"?.MAP", {0, 1}},
        {"*.M#P", {6}},    {"[A-C]*", {0, 1, 4}}, {"[A", {}},           {"*", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : patterns)
        EXPECT_EQ(NameChoice::like(names, c.pattern), c.taken) << c.pattern;

    // Extensions are compared literally, so "M#P" takes row 5 here. An empty extension takes the
    // name without a dot, and several extensions give rows in list order: CON before MAP still
    // yields 0, 1, 2, 3.
    const struct {
        QStringList extensions;
        QList<int> taken;
    } extensions[] = {
        {{"MAP"}, {0, 1}}, {{""}, {4}}, {{"M#P"}, {5}}, {{"CON", "MAP"}, {0, 1, 2, 3}}, {{"TXT"}, {7}},
    };
    for (const auto& c : extensions)
        EXPECT_EQ(NameChoice::withExtensions(names, c.extensions), c.taken)
            << c.extensions.join(',').toStdString();
    // Repeats are dropped regardless of case and the order of first appearance is kept: A.MAP and
    // c.map give one MAP, BATCH gives the empty string, GAME.CON gives CON.
    EXPECT_EQ(NameChoice::extensionsOf(names, {0, 1, 4, 2}), QStringList({"MAP", "", "CON"}));
}

/*
 * Tests that installing a TC into a game folder, and undoing it, leaves the files as the chosen
 * cleanup rule promises. A test builds a fresh TCRig, adjusts its files and settings, then calls
 * SetupTCLaunch and usually CleanUpTCLaunch, comparing snapshots of the folders around those
 * calls. The two calls share state through the settings store: DefinedTCs holds the definitions,
 * while TCSettings holds the cleanup rule, the TCLaunched marker and the numbered TCStep records.
 * Snapshots must therefore be taken after the arranging and before the install, and they skip the
 * store itself, which changes with each launch.
 */
#include "TCLaunch.h"

#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace comln::tc;
using platform::settings::GetSetting;
using platform::settings::SaveSetting;

namespace {

// Short contents as they are, long ones by their hash, for readable failures.
QString digest(const QByteArray& bytes)
{
    // A text like "the user's own map" stays legible in a failure, while a CON of three megabytes
    // shrinks to one line.
    if (bytes.size() <= 40) return QString::fromLatin1(bytes);
    return "sha1:" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// Every file below a folder (the settings store aside), by relative path.
QMap<QString, QString> snapshot(const QString& folder)
{
    QMap<QString, QString> files;
    // Hidden and system files are listed too, so a leftover under a dot name would show up.
    // Folders themselves are not listed, so an empty one makes no difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the folder asked for: the same file is "duke3d/e1l1.map" in a
        // snapshot of the environment and "e1l1.map" in one of the game folder. They keep their
        // case, so a file restored under another spelling counts as changed.
        const QString relative = QDir(folder).relativeFilePath(path);
        if (!relative.startsWith("config/")) files.insert(relative, digest(readAll(path)));
    }
    return files;
}

// A key is the TC's name with the field joined on directly, as in "MyTC" and "GroupFile" giving
// "MyTCGroupFile". Only the fields passed are written; others already stored stay.
void define(const QString& name, const QList<QPair<QString, QString>>& fields)
{
    for (const auto& [field, value] : fields)
        SaveSetting("DefinedTCs", name + field, value);
}

// A game folder, a TC folder with MYTC.GRP (members E1L1.MAP, TILES000.ART)
// and MYTC.CON, and the definition of "MyTC".
struct TCRig {
    // Declared first because the members below are initialised in declaration order and call into
    // it.
    TestEnv env;
    QString game = env.folder("duke3d");
    QString tcFolder = env.folder("tc");
    QString group = env.write("tc/MYTC.GRP", groupOf({{"E1L1.MAP", "tc map"}, {"TILES000.ART", "tc art"}}));
    QString con = env.write("tc/MYTC.CON", "tc con");

    TCRig()
    {
        env.write("duke3d/DUKE3D.EXE", "game");
        // Two kinds of clash are set up here: this file differs only in case from the group member
        // E1L1.MAP, which is never copied out of the group, while MYTC.CON has the very name of a
        // file that is copied in.
        env.write("duke3d/e1l1.map", "the user's own map");
        env.write("duke3d/MYTC.CON", "an older con");
        define("MyTC", {{"VersionComp", "1.3D and 1.4/1.5"},
                        {"NAME", "MyTC"},
                        {"GroupFile", group},
                        {"GameCon", con},
                        {"TextFile", ""}});
    }
};

} // namespace

TEST(TCLaunch, InstallAndCleanUpUnderEachCleanupRule)
{
    struct Case {
        const char* cleanup;
        QMap<QString, QString> installed; // the game folder after the install
        // Names in the game folder that the clean-up cannot bring back because the install deleted
        // them.
        QStringList goneAfterCleanUp;
    };
    // Setting aside appends "org" to the name as it is spelled on disk, so e1l1.map becomes
    // e1l1.maporg. Under "Delete" the older MYTC.CON is erased by the install and the copied one
    // by the clean-up, so no file of that name remains at the end.
    const QList<Case> cases{
        {"Rename",
         {{"DUKE3D.EXE", "game"},
          {"e1l1.maporg", "the user's own map"},
          {"MYTC.CONorg", "an older con"},
          {"MYTC.CON", "tc con"}},
         {}},
        {"Delete", {{"DUKE3D.EXE", "game"}, {"MYTC.CON", "tc con"}}, {"e1l1.map", "MYTC.CON"}},
        // "None" leaves shadowing files, but a copy never overwrites one.
        {"None",
         {{"DUKE3D.EXE", "game"},
          {"e1l1.map", "the user's own map"},
          {"MYTC.CONorg", "an older con"},
          {"MYTC.CON", "tc con"}},
         {}},
    };
    for (const Case& c : cases) {
        TCRig rig;
        SaveSetting("TCSettings", "Directory Cleanup", c.cleanup);
        const auto before = snapshot(rig.env.path());
        // The switches carry bare file names, since both files now lie in the game folder.
        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON") << c.cleanup;
        auto expected = c.installed;
        // Added here rather than in the table because the group's bytes are built at run time;
        // using the same digest on both sides makes its size irrelevant.
        expected.insert("MYTC.GRP", digest(readAll(rig.group)));
        EXPECT_EQ(snapshot(rig.game), expected) << c.cleanup;
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "MYTC");

        EXPECT_TRUE(CleanUpTCLaunch());
        auto after = before;
        for (const QString& gone : c.goneAfterCleanUp)
            after.remove("duke3d/" + gone);
        EXPECT_EQ(snapshot(rig.env.path()), after) << c.cleanup;
        // The default "unset" tells the two states apart: the clean-up leaves the marker stored
        // but empty, it does not delete the key.
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched", "unset"), "");
        // The rule lives in the same section as the launch record, so clearing the record must not
        // take it along.
        EXPECT_EQ(GetSetting("TCSettings", "Directory Cleanup"), c.cleanup);
        // A second clean-up changes nothing.
        EXPECT_TRUE(CleanUpTCLaunch());
        EXPECT_EQ(snapshot(rig.env.path()), after) << c.cleanup;
    }
}

TEST(TCLaunch, NoFileOfTheGameFolderIsLost)
{
    for (const char* cleanup : {"Rename", "Delete", "None"}) {
        SCOPED_TRACE(cleanup);
        TCRig rig;
        SaveSetting("TCSettings", "Directory Cleanup", cleanup);
        // The group kept in the game folder is used in place; a further file
        // named like a member and like the game CON is set aside once.
        const QString ownGroup = rig.env.write(
            "duke3d/MYTC.GRP", groupOf({{"MYTC.CON", "member con"}, {QByteArray("GAME.CON\0x", 10), "g"}}));
        // The second member's name is ten bytes: GAME.CON, a NUL and an x. It counts only up to
        // the NUL, so this file is shadowed and "Delete" removes it.
        rig.env.write("duke3d/GAME.CON", "the game's own con");
        SaveSetting("DefinedTCs", "MyTCGroupFile", ownGroup);
        // MYTC.CON now has three claims on it: the group member, the game CON and this further
        // file. Setting the user's file aside a second time would collide with the first set-aside
        // copy.
        SaveSetting("DefinedTCs", "MyTCOtherFile1", rig.env.write("tc/other/MYTC.CON", "other con"));
        const auto before = snapshot(rig.env.path());

        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
        EXPECT_EQ(digest(readAll(ownGroup)), before["duke3d/MYTC.GRP"]);
        // The definition changes before the clean-up: the record is undone, not the definition.
        platform::settings::DeleteSection("DefinedTCs");
        EXPECT_TRUE(CleanUpTCLaunch());
        auto after = before;
        // e1l1.map survives even "Delete" here, since the replaced group has no such member, and
        // MYTC.GRP survives because it is the group in use.
        if (QString(cleanup) == "Delete") {
            after.remove("duke3d/GAME.CON");
            after.remove("duke3d/MYTC.CON");
        }
        EXPECT_EQ(snapshot(rig.env.path()), after);
    }
}

TEST(TCLaunch, RefusalsTouchNothing)
{
    struct Case {
        const char* what;
        // Runs on a fresh rig before the snapshot, so the files it plants belong to the state that
        // must stay untouched.
        std::function<void(TCRig&)> arrange;
        QString message; // %1: the game folder, %2: the TC folder
    };
    // The first case plants E1L1.MAPORG while the install wants e1l1.maporg, so a taken name is
    // recognised whatever its case. The damaged group has the 12-byte signature but only two of
    // the four bytes of the member count.
    const QList<Case> cases{
        {"a set-aside name already taken", [](TCRig& r) { r.env.write("duke3d/E1L1.MAPORG", "taken"); },
         "%1/e1l1.maporg already exists.\r\nLaunch aborted."},
        {"a member with a folder",
         [](TCRig& r) {
             r.env.write("tc/MYTC.GRP", groupOf({{"../EVIL.TXT", "x"}}));
         },
         "The name \"../EVIL.TXT\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a member with a DOS folder",
         [](TCRig& r) {
             // A backslash is an ordinary file name character on Unix but separates folders for
             // DOS, so it needs its own case beside the forward slash.
             r.env.write("tc/MYTC.GRP", groupOf({{"..\\EVIL.TXT", "x"}}));
         },
         "The name \"..\\EVIL.TXT\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a wildcard member",
         [](TCRig& r) {
             // The acceptable A.MAP comes first: the names have to be checked as a whole before
             // any of them is acted on.
             r.env.write("tc/MYTC.GRP", groupOf({{"A.MAP", "a"}, {"*.*", "x"}}));
         },
         "The name \"*.*\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"an empty member name",
         [](TCRig& r) {
             // Joined to the game folder, an empty name would stand for the folder itself.
             r.env.write("tc/MYTC.GRP", groupOf({{"", "x"}}));
         },
         "The name \"\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a damaged group", [](TCRig& r) { r.env.write("tc/MYTC.GRP", "KenSilverman\xff\xff"); },
         "There was a problem getting the group information.\r\nTC Launch did not complete."},
        {"no group file stored",
         [](TCRig&) { platform::settings::DeleteSetting("DefinedTCs", "MyTCGroupFile"); },
         "There was an error launching the the group.\r\nPlease check the TC Definition, Group and\r\n"
         "Game Con for problems. Launch aborted."},
    };
    for (const Case& c : cases) {
        TCRig rig;
        c.arrange(rig);
        const auto before = snapshot(rig.env.path());
        ScriptedDialogs dialogs;
        // The answer is queued before the call, because the refusal shows its message from inside
        // SetupTCLaunch.
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), "ERROR") << c.what;
        EXPECT_TRUE(
            dialogs.showed(0, {QString(c.message).arg(rig.game, rig.tcFolder), platform::vbExclamation}))
            << c.what;
        EXPECT_EQ(snapshot(rig.env.path()), before) << c.what;
        // A refused launch must leave no marker, or a later clean-up would try to undo an install
        // that never happened.
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "") << c.what;
    }
}

TEST(TCLaunch, NamesAndFieldsOfOneTCOnly)
{
    TCRig rig;
    // "MyTCD" begins with "MyTC": its files are not MyTC's.
    define("MyTCD", {{"VersionComp", "1.4/1.5 Atomic"},
                     {"NAME", "MyTCD"},
                     {"GroupFile", rig.env.write("tcd/D.GRP", groupOf({{"DUKE3D.EXE", "x"}}))}});
    // Going up to 11 covers two-digit numbers, where the key for file 1 is also the beginning of
    // the keys for files 10 and 11.
    for (int k = 1; k <= 11; ++k)
        SaveSetting("DefinedTCs", QString("MyTCOtherFile%1").arg(k),
                    rig.env.write(QString("tc/F%1.DAT").arg(k), "f"));
    // A suffix that is not a number does not make a further file, so X.DAT must stay out of the
    // game folder.
    SaveSetting("DefinedTCs", "MyTCOtherFileX", rig.env.write("tc/X.DAT", "x"));
    define("Solo", {{"NAME", "Solo"}, {"VersionComp", "1.3D"}});

    // The definition was stored as "MyTC": the lookup ignores case.
    EXPECT_EQ(SetupTCLaunch("mytc", rig.game), " /gMYTC.GRP /xMYTC.CON");
    for (int k = 1; k <= 11; ++k)
        EXPECT_TRUE(QFile::exists(rig.game + QString("/F%1.DAT").arg(k))) << k;
    EXPECT_FALSE(QFile::exists(rig.game + "/X.DAT"));
    // The group of "MyTCD" has a member DUKE3D.EXE, so mixing up the two definitions could
    // displace the game's program.
    EXPECT_EQ(readAll(rig.game + "/DUKE3D.EXE"), "game");
    EXPECT_TRUE(CleanUpTCLaunch());

    // The list by version tag; no definitions at all leave the list alone.
    EXPECT_EQ(ListTCs("Duke13d"), (QStringList{"MyTC", "Solo"}));
    // MyTC's tag "1.3D and 1.4/1.5" puts it in both lists, "1.3D" puts Solo only in the first, and
    // "1.4/1.5 Atomic" puts MyTCD only in this one.
    EXPECT_EQ(ListTCs("Duke15"), (QStringList{"MyTC", "MyTCD"}));
    platform::settings::DeleteSection("DefinedTCs");
    // No value at all, as opposed to an empty list, lets a caller tell "nothing defined" from
    // "nothing fits this version".
    EXPECT_EQ(ListTCs("Duke15"), std::nullopt);
    // No TC chosen: nothing installed.
    EXPECT_EQ(SetupTCLaunch("<Original Duke3d>", rig.game), "");
    EXPECT_EQ(SetupTCLaunch("", rig.game), "");
}

// The launch runs in a child that ends at once after its n-th step; a fresh
// process's clean-up restores the folder.
TEST(TCLaunch, ALaunchCutOffAtAnyStepIsUndone)
{
    // The test starts its own program again, and this variable steers that second process into the
    // child's part. The child builds no rig; it works on the folder the parent passes in
    // MORVANE_TC_GAME.
    if (qEnvironmentVariableIsSet("MORVANE_TC_CHILD")) {
        const int stopAt = qEnvironmentVariableIntValue("MORVANE_TC_STOP_AT");
        int steps = 0;
        setStepHook([&] {
            // Ending with _exit skips destructors and exit handlers, so nothing gets tidied up,
            // much as in a crash. Code 3 tells the parent the launch was cut off; 0 means it ran
            // to its end before the hook counted to stopAt.
            if (++steps == stopAt) ::_exit(3);
        });
        SetupTCLaunch("MyTC", qEnvironmentVariable("MORVANE_TC_GAME"));
        ::_exit(0);
    }
    // Also with members named like the game's own group and program, which
    // "Delete" sets aside.
    for (const bool gamesOwn : {false, true})
        for (const char* cleanup : {"Rename", "Delete", "None"}) {
            // There is no upper bound because the number of steps depends on the case; the loop
            // ends at the first child that completes.
            for (int stopAt = 1;; ++stopAt) {
                SCOPED_TRACE(std::string(cleanup) + " " + std::to_string(stopAt) + (gamesOwn ? " own" : ""));
                TCRig rig;
                SaveSetting("TCSettings", "Directory Cleanup", cleanup);
                if (gamesOwn) {
                    rig.env.write("duke3d/DUKE3D.GRP", "the game's group");
                    rig.env.write("tc/MYTC.GRP", groupOf({{"E1L1.MAP", "tc map"},
                                                          {"DUKE3D.GRP", "tc group"},
                                                          {"DUKE3D.EXE", "tc program"}}));
                }
                // Three pieces of a megabyte: a stop mid-copy too.
                rig.env.write("tc/MYTC.CON", QByteArray(3 << 20, 'c'));
                const auto before = snapshot(rig.env.path());
                // The child writes its record to the same store, so the parent lets go of it first
                // and reads it anew afterwards.
                platform::settings::closeStore();

                QProcess child;
                // Starts from a copy of the parent's environment, since the one set on the process
                // replaces the inherited one entirely.
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert("MORVANE_TC_CHILD", "1");
                environment.insert("MORVANE_TC_STOP_AT", QString::number(stopAt));
                environment.insert("MORVANE_TC_GAME", rig.game);
                child.setProcessEnvironment(environment);
                child.start(QCoreApplication::applicationFilePath(),
                            {"--gtest_filter=TCLaunch.ALaunchCutOffAtAnyStepIsUndone"});
                ASSERT_TRUE(child.waitForFinished(30000));
                const bool completed = child.exitCode() == 0;

                // With every second stop the definition loses its game CON, so the clean-up can
                // succeed only by following the record.
                if (stopAt % 2 == 0) SaveSetting("DefinedTCs", "MyTCGameCon", ""); // changed meanwhile
                EXPECT_TRUE(CleanUpTCLaunch());
                auto after = before;
                if (QString(cleanup) == "Delete") {
                    after.remove("duke3d/e1l1.map");
                    after.remove("duke3d/MYTC.CON");
                }
                const auto now = snapshot(rig.env.path());
                // Every file is as before; under "Delete" a launch cut off early
                // may not have deleted its files yet.
                for (const QString& name : now.keys())
                    if (now.value(name) != before.value(name))
                        ADD_FAILURE() << "left behind: " << name.toStdString();
                // The first loop catches leftovers and altered files, this one missing files. The
                // two files "Delete" removes are absent from the expected map, so they may be
                // there or not, but if there they must be unchanged.
                for (const auto& [name, bytes] : after.asKeyValueRange())
                    if (now.value(name) != bytes) ADD_FAILURE() << "lost or changed: " << name.toStdString();
                EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "");
                EXPECT_TRUE(CleanUpTCLaunch());
                EXPECT_EQ(snapshot(rig.env.path()), now);
                if (completed) {
                    // Also guards the test itself: were the hook never called, the very first
                    // child would complete and nothing would have been tried.
                    EXPECT_GT(stopAt, 6); // the record, set-asides, copies and pieces of a copy
                    break;
                }
            }
        }
}

// A drive or share not there yet at the first clean-up: nothing counts as
// undone, and the clean-up once it is back restores every file.
TEST(TCLaunch, AGameFolderOutOfReachIsUndoneOnceItIsBack)
{
    // Permission bits do not hold back root, so the "unreadable" case only means something for an
    // ordinary user.
    if (!asUnprivilegedUser()) return;
    struct Case {
        const char* what;
        // An ASSERT inside these functions returns from the function alone, not from the test, and
        // requires it to return void.
        std::function<void(const QString&game)> takeAway, bringBack;
    };
    const QList<Case> cases{
        {"moved away", [](const QString& g) { ASSERT_TRUE(QDir().rename(g, g + ".away")); },
         [](const QString& g) { ASSERT_TRUE(QDir().rename(g + ".away", g)); }},
        {"unreadable", [](const QString& g) { ASSERT_TRUE(QFile::setPermissions(g, QFile::WriteOwner)); },
         [](const QString& g) {
             ASSERT_TRUE(QFile::setPermissions(g, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCRig rig;
        const auto before = snapshot(rig.env.path());
        ASSERT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
        // Taken while the folder can still be read, to show later that the failed clean-up did not
        // undo half of the install.
        const auto installed = snapshot(rig.game);

        c.takeAway(rig.game);
        QString why;
        EXPECT_FALSE(CleanUpTCLaunch(&why));
        EXPECT_EQ(why, rig.game + " cannot be reached.");
        // The marker has to outlive the failure, or the later clean-up would find nothing to undo.
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "MYTC");
        {
            // A launch meanwhile is refused, and the record stays as it was.
            ScriptedDialogs dialogs;
            dialogs.answerMsg(platform::vbOK);
            // A launch first undoes an earlier one still on record. Going ahead without that would
            // overwrite the only account of where the user's files went.
            EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), "ERROR");
            EXPECT_EQ(dialogs.messages(), QStringList{"An earlier TC launch could not be undone: " +
                                                      rig.game + " cannot be reached.\r\nLaunch aborted."});
        }
        c.bringBack(rig.game);
        EXPECT_EQ(snapshot(rig.game), installed) << "nothing was undone while out of reach";

        EXPECT_TRUE(CleanUpTCLaunch());
        EXPECT_EQ(snapshot(rig.env.path()), before);
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched", "unset"), "");
    }
}

// Any character a file name may hold, the record's separators included.
TEST(TCLaunch, ATCFolderNamedWithATabABlankAndALineBreak)
{
    TCRig rig;
    // Only the folder is odd; the file names in it remain ones DOS can open, as they would be
    // refused otherwise. Record fields are parted by tabs, so a source path stored raw would split
    // into too many.
    const QString odd = "tc\t one\nline";
    const QString group =
        rig.env.write(odd + "/MYTC.GRP", groupOf({{"E1L1.MAP", "odd map"}, {"TILES000.ART", "odd art"}}));
    const QString con = rig.env.write(odd + "/MYTC.CON", "odd con");
    const QString other = rig.env.write(odd + "/NOTES.TXT", "notes");
    SaveSetting("DefinedTCs", "MyTCGroupFile", group);
    SaveSetting("DefinedTCs", "MyTCGameCon", con);
    SaveSetting("DefinedTCs", "MyTCOtherFile1", other);
    const auto before = snapshot(rig.env.path());

    ASSERT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
    // The content shows that the file came from the odd folder, since the rig's own CON reads "tc
    // con".
    EXPECT_EQ(rig.env.read("duke3d/MYTC.CON"), "odd con");
    EXPECT_EQ(rig.env.read("duke3d/e1l1.maporg"), "the user's own map");
    EXPECT_EQ(rig.env.read("duke3d/NOTES.TXT"), "notes");
    EXPECT_TRUE(CleanUpTCLaunch());
    EXPECT_EQ(snapshot(rig.env.path()), before);
    EXPECT_EQ(GetSetting("TCSettings", "TCLaunched", "unset"), "");
}

TEST(TCLaunch, ARecordThatDoesNotReadBackIsKept)
{
    // Each text fails differently: too few fields, an unknown verb, words where the other records
    // have 0 or 1, and names that lead out of the game folder.
    const QStringList damaged{"COPY\tE1L1.MAP", "MOVE\tE1L1.MAP\t\t\t0\t0", "COPY\tE1L1.MAP\t\tx\t1\tyes",
                              "SETASIDE\t../E1L1.MAP\t../E1L1.MAPorg\t\t0\t0"};
    for (const QString& text : damaged) {
        SCOPED_TRACE(text.toStdString());
        TCRig rig;
        ASSERT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
        // The first step stands for a record damaged in the store.
        SaveSetting("TCSettings", "TCStep1", text);
        const auto installed = snapshot(rig.env.path());
        QString why;
        // Steps are undone from the last to the first, so the damaged first one is met only after
        // the others have been dealt with.
        EXPECT_FALSE(CleanUpTCLaunch(&why));
        EXPECT_EQ(why, "its record in the settings cannot be read.");
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "MYTC");
        EXPECT_EQ(GetSetting("TCSettings", "TCStep1"), text);
        // The later steps were undone; they are not recorded any more.
        EXPECT_EQ(GetSetting("TCSettings", "TCStep2", "gone"), "gone");
        EXPECT_NE(snapshot(rig.env.path()), installed);
        // Trying again fails the same way: the unreadable step is never skipped, and the marker
        // goes on reporting an install not fully undone.
        EXPECT_FALSE(CleanUpTCLaunch());
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "MYTC");
    }
}

// Under "Delete" the game's own files are set aside and put back; other
// shadowed files go.
TEST(TCLaunch, DeleteKeepsTheGamesOwnFiles)
{
    TCRig rig;
    SaveSetting("TCSettings", "Directory Cleanup", "Delete");
    // Mixed spelling is deliberate: commit.dat is lower case on disk while its group member is
    // COMMIT.DAT.
    const QStringList own{"DUKE3D.GRP", "DUKE3D.EXE", "COMMIT.EXE", "DUKE3D.CFG",
                          "GAME0.SAV",  "commit.dat", "SETUP.COM",  "GO.BAT"};
    GroupMembers members{{"E1L1.MAP", "tc map"}};
    for (const QString& name : own) {
        members.append({name.toUpper().toLatin1(), "tc " + name.toLatin1()});
        rig.env.write("duke3d/" + name, "the game's " + name.toLatin1());
    }
    rig.env.write("tc/MYTC.GRP", groupOf(members));
    // These two names merely begin with a shadowed name. They must survive, which shows that whole
    // names are compared.
    rig.env.write("duke3d/COMMIT.DAT.TXT", "a note");
    rig.env.write("duke3d/E1L1.MAP.TXT", "another note");
    const auto before = snapshot(rig.env.path());

    ASSERT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
    for (const QString& name : own) {
        EXPECT_EQ(rig.env.read("duke3d/" + name + "org"), "the game's " + name.toLatin1())
            << name.toStdString();
        // The members stay inside the group, so once the game's file is set aside nothing takes
        // its place in the folder.
        EXPECT_FALSE(QFile::exists(rig.game + "/" + name)) << name.toStdString();
    }
    // The contrast to the loop above: a map is not one of the game's own files, so it is erased
    // with no copy set aside.
    EXPECT_FALSE(QFile::exists(rig.game + "/e1l1.map"));
    EXPECT_FALSE(QFile::exists(rig.game + "/e1l1.maporg"));

    EXPECT_TRUE(CleanUpTCLaunch());
    auto after = before;
    after.remove("duke3d/e1l1.map");
    after.remove("duke3d/MYTC.CON");
    EXPECT_EQ(snapshot(rig.env.path()), after);
}

// The group and CON reach the game as switches, every file as a name of the
// game folder: a name DOS cannot open is refused before any file is touched.
TEST(TCLaunch, NamesDosCannotOpenAreRefusedBeforeTheInstall)
{
    // Each row spoils one name. LONGNAMED has nine characters, one too many; aux.dat shows that
    // device names count in lower case and with an extension; and the blank in the third would let
    // the rest pass for further switches.
    const struct {
        const char* field;
        const char* file; // in the TC folder
        const char* why;
    } cases[] = {
        {"GroupFile", "MY TC.GRP", "its name holds a blank"},
        {"GroupFile", "NUL.GRP", "NUL is a DOS device"},
        {"GameCon", "X.CON -map E1L8.MAP", "its name holds a blank"},
        {"GameCon", "MYTC+.CON", "its name holds \"+\""},
        {"OtherFile1", "LONGNAMED.ART", "its name is longer than 8 characters before the dot"},
        {"OtherFile1", "aux.dat", "AUX is a DOS device"},
    };
    const QString needs = ". DOS needs a name of at most 8 characters, a dot and at most 3 more, made of "
                          "letters, digits and ! "
                          "# $ "
                          "% & ' ( ) - @ ^ _ ` { } ~, and not a device name (CON, PRN, AUX, NUL, COM1 to "
                          "COM9, LPT1 to LPT9, "
                          "CLOCK$), with or without an extension.\r\nLaunch aborted.";
    for (const auto& c : cases) {
        TCRig rig;
        const QString path = rig.env.write(QString("tc/") + c.file, QString(c.field) == "GroupFile"
                                                                        ? groupOf({{"E1L1.MAP", "tc map"}})
                                                                        : QByteArray("tc file"));
        // Replaces one field of a valid definition, so the message can only be about this file.
        SaveSetting("DefinedTCs", QString("MyTC") + c.field, path);
        const QString message = path + " cannot be opened by DOS: " + c.why + needs;
        // RefusedDosName gives the very text SetupTCLaunch later shows, so a caller can ask
        // beforehand without starting a launch.
        EXPECT_EQ(RefusedDosName("mytc"), message) << c.file;

        const auto before = snapshot(rig.env.path());
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), "ERROR") << c.file;
        EXPECT_EQ(dialogs.messages(), QStringList{message});
        EXPECT_EQ(snapshot(rig.env.path()), before) << c.file;
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "") << c.file;
    }

    TCRig rig;
    // MY_TC-2~ is exactly eight characters long and uses three of the permitted marks, so it sits
    // right at the limit and passes.
    SaveSetting("DefinedTCs", "MyTCOtherFile1", rig.env.write("tc/MY_TC-2~.DAT", "x"));
    // The text file is not copied to the game folder, so the blanks in its name do not matter.
    SaveSetting("DefinedTCs", "MyTCTextFile", rig.env.write("tc/read me first.txt", "never installed"));
    // With no TC chosen, the plain game or an unknown name there are no files to check, and the
    // empty result means no objection.
    for (const char* tc : {"MyTC", "", "<Original Duke3d>", "Unknown"})
        EXPECT_EQ(RefusedDosName(tc), "") << tc;
}

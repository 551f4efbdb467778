/*
 * Runs the calls that copy a player's picked RTS and CON files over those in a game folder and
 * later bring the originals back, and compares the folder's bytes with what should be there. The
 * tests build a Folders fixture, call SetConRtsOptions or ReturnToOriginal on its game folder and
 * read the files again through gameFiles(). A copy that breaks halfway is produced with
 * setCopyHook, which shrinks the source while it is being read. That hook outlasts the call it was
 * set for, so a test that sets it must also clear it.
 */
#include "ConRtsFiles.h"

#include "LauncherTestUtil.h"
#include "ScopedEnvironment.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace comln::conrts;

namespace {

// A game folder with upper-case names and the eight originals beside the program.
struct Folders : GameWithOriginals {
    Folders() : GameWithOriginals("Duke3D") {}

    // Each game file's content, by the names the folder holds.
    QMap<QString, QByteArray> gameFiles() const
    {
        QMap<QString, QByteArray> out;
        // Hidden files are listed too, so a temporary dot file left behind by a copy would break
        // the comparison with the expected map.
        for (const QString& name : QDir(game).entryList(QDir::Files | QDir::Hidden))
            out.insert(name, readAll(game + "/" + name));
        return out;
    }
    bool writable(const QString& name) const
    {
        return QFile::permissions(game + "/" + name) & QFileDevice::WriteOwner;
    }
    QString pick(const QString& name, const QByteArray& content) const
    {
        return env.write("picks/" + name, content);
    }
};

// The content names both place and file, so a mix-up shows at once: "game USER.CON" is the game's
// own file, while a restored original reads like "1.3D MVUser".
const QMap<QString, QByteArray> kUntouched{{"DEFS.CON", "game DEFS.CON"},
                                           {"DUKE.RTS", "game DUKE.RTS"},
                                           {"GAME.CON", "game GAME.CON"},
                                           {"USER.CON", "game USER.CON"}};

} // namespace

TEST(ConRtsFiles, TheLaunchCopiesThePicksOverTheGameFiles)
{
    Folders f;
    SetConRtsOptions({}, f.game);
    EXPECT_EQ(f.gameFiles(), kUntouched) << "no picks, no change";

    // The four places stand for RTS, user, game and defs, in that order. An empty string means no
    // pick: here the third is empty, so GAME.CON keeps its old content while the other three
    // change.
    SetConRtsOptions({f.pick("my.rts", "rts"), f.pick("u.con", "user"), "", f.pick("d.con", "defs")}, f.game);
    EXPECT_EQ(
        f.gameFiles(),
        (QMap<QString, QByteArray>{
            {"DEFS.CON", "defs"}, {"DUKE.RTS", "rts"}, {"GAME.CON", "game GAME.CON"}, {"USER.CON", "user"}}));

    // A folder without the file gets it under the name the game reads.
    QFile::remove(f.game + "/GAME.CON");
    // With GAME.CON gone there is no existing spelling to reuse, so the copy is created as
    // Game.con. In the first half of the test the upper-case names were kept, and the count of
    // four shows that no second spelling appeared beside them.
    SetConRtsOptions({"", "", f.pick("g.con", "game"), ""}, f.game);
    EXPECT_EQ(f.gameFiles().value("Game.con"), "game");
    EXPECT_EQ(f.gameFiles().size(), 4);
}

TEST(ConRtsFiles, APickThatCannotBeCopiedKeepsTheGameFile)
{
    Folders f;
    // Bigger than one piece of the copy, so the hook runs before it ends.
    const QString truncated = f.pick("big.con", QByteArray(3 << 20, 'x'));
    const struct {
        const char* name;
        QString pick;
    } cases[] = {
        {"the game file itself", f.game + "/user.con"},
        {"a vanished pick", f.env.file("picks/gone.con")},
        {"a copy failing midway", truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The source drops from 3 MiB to 10 bytes while it is being copied, so the copy can no
        // longer get all its bytes.
        setCopyHook([&](qint64) { QFile::resize(truncated, 10); });
        SetConRtsOptions({"", c.pick, "", ""}, f.game);
        // The hook refers to locals of this test, so leaving it installed would let a later copy
        // call it after they are gone.
        setCopyHook({});
        // The whole folder is compared, which also rules out a half-written target or a leftover
        // partial file.
        EXPECT_EQ(f.gameFiles(), kUntouched);
        EXPECT_TRUE(f.writable("USER.CON"));
    }
    // Without a game folder nothing anywhere is touched.
    const QString pick = f.pick("u.con", "user");
    // The current folder belongs to the whole process, so it is put back below for the tests that
    // follow.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(f.env.folder("cwd"));
    SetConRtsOptions({pick, pick, pick, pick}, "");
    // An empty game folder could turn into a relative name or into a path at the root, "" +
    // "/User.con". This check covers the first and the next one the second.
    EXPECT_TRUE(QDir(f.env.file("cwd")).isEmpty());
    EXPECT_FALSE(QFile::exists("/User.con"));
    QDir::setCurrent(cwd);
    EXPECT_EQ(f.gameFiles(), kUntouched);
}

TEST(ConRtsFiles, TheRestorePutsTheOriginalsBackReadOnly)
{
    for (bool duke15 : {false, true}) {
        SCOPED_TRACE(duke15 ? "1.4/1.5" : "1.3D");
        Folders f;
        // The flag selects the set of originals: true takes the files whose names end in p, such
        // as MVUserp.dat, and false those without it. The prefix in their content tells the two
        // sets apart.
        const QByteArray v = duke15 ? "1.5 " : "1.3D ";
        RestoreResult r = ReturnToOriginal(Kind::RTS, f.game, duke15);
        EXPECT_TRUE(r.restored);
        EXPECT_TRUE(r.warning.isEmpty());
        EXPECT_EQ(f.gameFiles().value("DUKE.RTS"), v + "MVDuke");
        EXPECT_EQ(f.gameFiles().value("USER.CON"), "game USER.CON");

        // DUKE.RTS already holds its original from the RTS restore above, and the CON restore must
        // leave it that way while it replaces the other three.
        r = ReturnToOriginal(Kind::CON, f.game, duke15);
        EXPECT_TRUE(r.restored);
        EXPECT_EQ(f.gameFiles(), (QMap<QString, QByteArray>{{"DEFS.CON", v + "MVDefs"},
                                                            {"DUKE.RTS", v + "MVDuke"},
                                                            {"GAME.CON", v + "MVGame"},
                                                            {"USER.CON", v + "MVUser"}}));
        for (const char* name : {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE.RTS"})
            EXPECT_FALSE(f.writable(name)) << name;

        // A second restore and the next launch's swap replace the read-only files.
        EXPECT_TRUE(ReturnToOriginal(Kind::CON, f.game, duke15).restored);
        SetConRtsOptions({f.pick("r.rts", "rts"), f.pick("u.con", "user"), "", ""}, f.game);
        EXPECT_EQ(f.gameFiles().value("USER.CON"), "user");
        EXPECT_EQ(f.gameFiles().value("DUKE.RTS"), "rts");
        EXPECT_EQ(f.gameFiles().size(), 4);
    }
}

TEST(ConRtsFiles, AMissingOriginalStopsTheRestoreBeforeAnyChange)
{
    Folders f;
    QFile::remove(f.program + "/MVGame.dat");
    RestoreResult r = ReturnToOriginal(Kind::CON, f.game, false);
    EXPECT_FALSE(r.restored);
    // The message names all three CON originals although only MVGame.dat is missing.
    EXPECT_EQ(r.warning, "One of the following files not found:\r\n\r\n" + f.program + "/MVUser.dat\r\n" +
                             f.program + "/MVGame.dat\r\n" + f.program +
                             "/MVDefs.dat\r\n\r\nDeCON has been aborted. No files changed.");
    EXPECT_EQ(f.gameFiles(), kUntouched);
    // A restored file would be read-only, so a writable USER.CON shows that it was not replaced,
    // even though its own original was present.
    EXPECT_TRUE(f.writable("USER.CON"));

    // The RTS restore with the flag set needs MVDukep.dat alone, so the MVGame.dat removed earlier
    // plays no part in this message.
    QFile::remove(f.program + "/MVDukep.dat");
    r = ReturnToOriginal(Kind::RTS, f.game, true);
    EXPECT_FALSE(r.restored);
    EXPECT_EQ(r.warning, "The following file is not found:\r\n\r\n" + f.program +
                             "/MVDukep.dat\r\n\r\nDeRTS has been aborted. No files changed.");
    EXPECT_EQ(f.gameFiles(), kUntouched);

    // A program folder named with a trailing separator gets no second one.
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", QFile::encodeName(f.program + "/"));
    EXPECT_EQ(originalPath("MVUser", true), f.program + "/MVUserp.dat");

    // No game folder: a message, and nothing anywhere changes.
    r = ReturnToOriginal(Kind::CON, "", false);
    EXPECT_FALSE(r.restored);
    EXPECT_EQ(r.warning, "Please set the path to Duke3d in the View/Options dialog.");
}

TEST(ConRtsFiles, ARestoreThatFailsMidwaySaysSoAndKeepsTheOldFile)
{
    Folders f;
    // The original is made 3 MiB long so that the hook runs before its copy has ended.
    f.env.write("program/MVUser.dat", QByteArray(3 << 20, 'u'));
    setCopyHook([&](qint64) { QFile::resize(f.program + "/MVUser.dat", 10); });
    const RestoreResult r = ReturnToOriginal(Kind::CON, f.game, false);
    setCopyHook({});
    EXPECT_FALSE(r.restored);
    EXPECT_EQ(r.failed, QStringList{f.game + "/USER.CON"});
    EXPECT_EQ(f.gameFiles().value("USER.CON"), "game USER.CON");
    EXPECT_TRUE(f.writable("USER.CON"));
    // The files are restored one by one: the failure at USER.CON neither stops GAME.CON nor undoes
    // it. An original missing from the start, by contrast, stops the restore before the first
    // copy.
    EXPECT_EQ(f.gameFiles().value("GAME.CON"), "1.3D MVGame");
}

TEST(ConRtsFiles, AnOriginalMissingBesideTheProgramIsTakenFromTheDataFolder)
{
    Folders f;
    QFile::remove(f.program + "/MVDuke.dat");
    const QString data = f.env.write("data/mvduke.dat", "data MVDuke");
    // The file on disk is spelled mvduke.dat, so the lookup ignores letter case and returns the
    // path as the folder spells it.
    EXPECT_EQ(originalPath("MVDuke", false), data);
    EXPECT_EQ(originalPath("MVUser", false), f.program + "/MVUser.dat"); // beside the program comes first
    f.env.write("data/MVUser.dat", "data MVUser");
    EXPECT_EQ(originalPath("MVUser", false), f.program + "/MVUser.dat");
    EXPECT_TRUE(ReturnToOriginal(Kind::RTS, f.game, false).restored);
    EXPECT_EQ(f.gameFiles().value("DUKE.RTS"), "data MVDuke");
}

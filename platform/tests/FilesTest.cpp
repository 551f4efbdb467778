/*
 * Checks the file layer on real folders made by TestEnv: lookup ignoring letter case, names that
 * may come from outside or go to DOS, and writes that leave either the old file or the whole new
 * one. A usual test writes files in one spelling, calls the layer with another, then compares both
 * the contents and the complete folder listing, so that stray temporaries and second spellings
 * show up. One test also needs a file system that ignores the requested creation mode; the openat
 * defined here imitates it for the folder whose descriptor is in g_ignoresCreationMode, and passes
 * other calls through.
 */
#include "Files.h"
#include "AppFolders.h"
#include "PathParts.h"
#include "ScopedEnvironment.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdarg>

#include <gtest/gtest.h>

using namespace platform::files;
using platform::files::parts::nameOf;

namespace {

// Files created relative to this folder descriptor get the mode of a vfat
// mount (the mount's own, whatever was asked), as the platform library sees it.
int g_ignoresCreationMode = -1;

} // namespace

// Takes the place of the C library's openat for the whole test process, the platform library
// included. It needs C linkage and default visibility, or the dynamic linker would not bind other
// modules' calls to it.
extern "C" __attribute__((visibility("default"))) int openat(int at, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = mode_t(va_arg(args, int));
        va_end(args);
    }
    using Openat = int (*)(int, const char*, int, ...);
    // RTLD_NEXT finds the definition after this one, that is the real function; a plain lookup by
    // name could return this function and recurse without end. The static keeps the address after
    // the first call.
    static const auto real = reinterpret_cast<Openat>(::dlsym(RTLD_NEXT, "openat"));
    const int fd = real(at, path, flags, mode);
    // The variable rests at -1, and the test for a non-negative descriptor keeps that value and
    // AT_FDCWD from matching. Mode 0755 includes the owner's write bit even where the caller asked
    // for a read-only file.
    if (fd >= 0 && (flags & O_CREAT) && at >= 0 && at == g_ignoresCreationMode) ::fchmod(fd, 0755);
    return fd;
}

namespace {

// Hidden entries are included so that a leftover temporary with a leading dot is seen. The order
// by name lets whole lists be compared.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(Files, JoinAndSeparator)
{
    // The function returns what has to be put between a folder and a name, which is nothing when
    // the folder already ends in a slash or backslash.
    EXPECT_EQ(PathSeparator("/games/duke"), "/");
    EXPECT_EQ(PathSeparator("/games/duke/"), "");
    EXPECT_EQ(PathSeparator("C:\\DUKE3D\\"), "");
    EXPECT_EQ(PathSeparator(""), "/");
    EXPECT_EQ(joinPath("/games/duke", "GAME.CON"), "/games/duke/GAME.CON");
    EXPECT_EQ(joinPath("/", "x"), "/x");
}

TEST(Files, LookUpIgnoresCaseAndCountsOnlyRegularFiles)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/Duke3d.Exe", "x");
    env.folder("game/MAPS");

    // The disk holds Duke3d.Exe, and the answer carries that spelling whatever the request looked
    // like. On a file system that tells letter cases apart, the requested spelling could not be
    // opened.
    EXPECT_EQ(findEntry(game, "DUKE3D.EXE"), game + "/Duke3d.Exe");
    EXPECT_EQ(resolve(game, "duke3d.exe"), game + "/Duke3d.Exe");
    EXPECT_EQ(resolve(game, "GAME.CON"), game + "/GAME.CON"); // a new file takes the given name
    EXPECT_TRUE(FileExists(game + "/DUKE3D.EXE"));
    EXPECT_FALSE(FileExists(game + "/maps")); // a folder
    EXPECT_FALSE(FileExists(game + "/SETUP.EXE"));
    EXPECT_FALSE(FileExists(""));

    // The read-only attribute is the owner's write bit, found ignoring case.
    EXPECT_FALSE(isReadOnly(game + "/duke3d.exe"));
    QFile::setPermissions(game + "/Duke3d.Exe", QFile::ReadOwner);
    EXPECT_TRUE(isReadOnly(game + "/DUKE3D.EXE"));
    // A missing file does not count as read-only.
    EXPECT_FALSE(isReadOnly(game + "/SETUP.EXE"));
}

TEST(Files, OutsideNamesMustBeBare)
{
    // A bare name must stay inside the folder it is joined to. Backslash and colon are therefore
    // refused as well as the slash, and so are the dot names, wildcards and control characters.
    const struct {
        const char* name;
        bool bare;
    } cases[] = {{"GAME.CON", true},   {"E1L1.MAP", true}, {"my file.txt", true},  {"", false},
                 {".", false},         {"..", false},      {"../EVIL.TXT", false}, {"..\\EVIL.TXT", false},
                 {"/tmp/EVIL", false}, {"*.*", false},     {"A:B", false},         {"a?b", false},
                 {"C:\\X", false},     {"a\tb", false},    {"a\nb", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isBareName(QString::fromLatin1(c.name)), c.bare) << c.name;
    // The table holds C strings, which would end at a zero character, so a name with one inside is
    // built here.
    EXPECT_FALSE(isBareName(QString("a") + QChar(0) + "b"));
}

TEST(Files, NamesGivenToDosAreEightThreeOfLegalCharactersAndNoDevice)
{
    // Passing means that the refusal text is empty. The device numbers run from 1 to 9, so COM0
    // and COM10 are ordinary names.
    const char* passing[] = {"MYTC.GRP", "mytc.con", "E1L1.MAP", "MV98.map", "12345678.123", "A", "README",
                             "MY_TC.GRP", "MY-TC.CON", "TC~1.GRP", "X.C", "!#$%&'()", "@^`{}~.-_",
                             // a name like a device's, but longer or shorter
                             "CONS.GRP", "NULL", "COM0.CON", "COM10", "LPT.GRP", "CLOCK.CON", "AUX1.GRP",
                             // only the last component of a path is given to DOS
                             "A/B.GRP", "MY TC/MYTC.GRP"};
    for (const char* name : passing)
        EXPECT_TRUE(dosNameRefusal(QString::fromLatin1(name)).isEmpty()) << name;

    QStringList refused{"",          "MY TC.GRP", " MYTC.GRP", "MYTC.GRP ", "MYTC.GR P", "123456789.GRP",
                        "MYTC.GRPX", "MYTC.",     ".GRP",      ".",         "..",        "MY.TC.GRP",
                        "A\\B.GRP",  "A:B.GRP",   "A\tB.GRP",  "A\nB.GRP",  "A\x7f.GRP"};
    refused << QString::fromLatin1("\xe9T\xe9.GRP");
    // Looping over the bare literal would also visit its closing zero; a QByteArray stops before
    // it. Each character lands in the middle of a valid name, as in A+B.GRP, so nothing else can
    // cause the refusal.
    for (char c : QByteArray("\"+,;=[]*?<>|"))
        refused << QString("A%1B.GRP").arg(QChar(c));
    QStringList devices{"CON", "PRN", "AUX", "NUL", "CLOCK$"};
    for (int n = 1; n <= 9; ++n)
        devices << QString("COM%1").arg(n) << QString("LPT%1").arg(n);
    // An extension does not free a device name, nor does lower case: for NUL this adds NUL,
    // nul.grp and NUL.CON.
    for (const QString& device : devices)
        refused << device << device.toLower() + ".grp" << device + ".CON";
    for (const QString& name : refused)
        EXPECT_FALSE(dosNameRefusal(name).isEmpty()) << name.toStdString();
}

TEST(Files, DosNameRefusalNamesTheFileWhyAndWhatDosNeeds)
{
    EXPECT_EQ(dosNameRefusal("/tc/MYTC.GRP"), "");
    // This ending is the same for each refusal; the part before it changes with the path and the
    // reason.
    const QString needs =
        ". DOS needs a name of at most 8 characters, a dot and at most 3 more, made of letters, digits and ! "
        "# $ "
        "% & ' ( ) - @ ^ _ ` { } ~, and not a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, "
        "CLOCK$), with or without an extension.";
    // Where several rules are broken, one reason is given. \"X.GRP -map E1L8.MAP\" holds blanks
    // and two dots and is too long, and the blank is named. The device is shown in capitals even
    // when the path has clock$.
    const struct {
        QString path, why;
    } cases[] = {
        {"/tc/MY TC.GRP", "its name holds a blank"},
        {"/tc/X.GRP -map E1L8.MAP", "its name holds a blank"},
        {"/tc/A+B.GRP", "its name holds \"+\""},
        {"/tc/A\tB.GRP", "its name holds the control character 0x09"},
        {"/tc/NUL.GRP", "NUL is a DOS device"},
        {"/tc/clock$", "CLOCK$ is a DOS device"},
        {"/tc/LONGGROUP.GRP", "its name is longer than 8 characters before the dot"},
        {"/tc/MYTC.GROUP", "its extension is longer than 3 characters"},
        {"/tc/MY.TC.GRP", "its name holds more than one dot"},
    };
    // The message repeats the full path as it was given, although only its last component is
    // judged.
    for (const auto& c : cases)
        EXPECT_EQ(dosNameRefusal(c.path), c.path + " cannot be opened by DOS: " + c.why + needs);
}

TEST(Files, ReplaceKeepsExistingNameAndLeavesNoTemporary)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/Duke3d.cfg", "old");
    // The request differs from the disk in letter case, so a write that took it literally would
    // leave two files in the folder.
    ASSERT_TRUE(replaceFile(game + "/DUKE3D.CFG", "new"));
    EXPECT_EQ(entries(game), QStringList{"Duke3d.cfg"});
    EXPECT_EQ(env.read("game/Duke3d.cfg"), "new");
}

// A fixed name replaces the file a link names and keeps the link; a name
// from outside input replaces the link itself and never writes through it.
TEST(Files, LinkRuleOfReplaceAndCopy)
{
    // Both operations run under both rules, since each must settle the link question before it
    // puts its new file in place.
    struct Case {
        const char* what;
        LinkRule rule;
        bool copy;
        bool linkStays;
    } cases[] = {
        {"replace, fixed name", LinkRule::Follow, false, true},
        {"copy, fixed name", LinkRule::Follow, true, true},
        {"replace, outside name", LinkRule::Replace, false, false},
        {"copy, outside name", LinkRule::Replace, true, false},
    };
    for (const Case& c : cases) {
        TestEnv env;
        const QString game = env.folder("game");
        const QString target = env.write("elsewhere/TARGET.CON", "old");
        // Uncommon permissions, readable by others but not by the group, so that a target replaced
        // through its link can be seen to have kept them and not got default ones.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        ASSERT_TRUE(QFile::link(target, game + "/GAME.CON"));
        const QString source = env.write("src/new.con", "new");
        // The link is called GAME.CON and asked for as game.con, so it has to be found ignoring
        // case before the rule can apply.
        const bool ok = c.copy ? copyFile(source, game + "/game.con", nullptr, {}, c.rule)
                               : replaceFile(game + "/game.con", "new", nullptr, c.rule);
        ASSERT_TRUE(ok) << c.what;
        EXPECT_EQ(entries(game), QStringList{"GAME.CON"}) << c.what;
        EXPECT_EQ(QFileInfo(game + "/GAME.CON").isSymLink(), c.linkStays) << c.what;
        EXPECT_EQ(env.read("game/GAME.CON"), "new") << c.what;
        // With Follow the text arrives in the linked file; with Replace that file still says old,
        // and the new text stands in a plain file where the link was.
        EXPECT_EQ(env.read("elsewhere/TARGET.CON"), c.linkStays ? "new" : "old") << c.what;
        // Following the link means writing in the target's own folder, so that folder too is
        // checked for leftovers.
        EXPECT_EQ(QDir(env.file("elsewhere")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"TARGET.CON"})
            << c.what;
        // The mask keeps the owner and other bits. Qt also reports bits for the current user,
        // which are not part of the comparison.
        EXPECT_EQ(QFile::permissions(target) & 0x7007,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther)
            << c.what;
    }
}

TEST(Files, FailedCopyLeavesTheOldFileWhole)
{
    // Folder permissions do not stop a process with root's rights, so the read-only step below
    // would prove nothing there.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString game = env.folder("game");
    // A line end, a control byte and a byte above 127 would reveal any conversion of the text.
    const QByteArray old("the old file, byte for byte\r\n\x01\xff");
    env.write("game/GAME.CON", old);
    const QString source = env.write("src/big.con", QByteArray(3 << 20, 'x'));

    // The source shrinks midway.
    QString error;
    // The callback runs during the copy and cuts the 3145728-byte source to 10 bytes. The copy
    // must notice that it came up short and give up, rather than put a truncated file in place.
    EXPECT_FALSE(copyFile(source, game + "/game.con", &error, [&](qint64) { QFile::resize(source, 10); }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(env.read("game/GAME.CON"), old);
    EXPECT_EQ(entries(game), QStringList{"GAME.CON"});

    // The source is missing.
    EXPECT_FALSE(copyFile(env.file("src/none.con"), game + "/GAME.CON"));
    EXPECT_EQ(env.read("game/GAME.CON"), old);

    // The target folder is read-only.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner);
    // The new file cannot be created beside the old one, so the copy has to fail without falling
    // back to writing into the old file.
    EXPECT_FALSE(copyFile(env.write("src/small.con", "new"), game + "/GAME.CON"));
    EXPECT_EQ(env.read("game/GAME.CON"), old);
    EXPECT_EQ(entries(game), QStringList{"GAME.CON"});
    // The folder must be writable again, or the good copy below would fail too.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // And a good copy lands under the existing name.
    ASSERT_TRUE(copyFile(env.write("src/good.con", "good"), game + "/game.con"));
    EXPECT_EQ(env.read("game/GAME.CON"), "good");
    EXPECT_EQ(entries(game), QStringList{"GAME.CON"});
}

TEST(Files, FailedReplaceInReadOnlyPlaceKeepsOldFile)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/COMMIT.DAT", "old");
    // The request below spells this folder in lower case. If the lookup missed it, a new file
    // sub.dat would be created beside it and the call would succeed.
    env.folder("game/SUB.DAT");
    EXPECT_FALSE(replaceFile(game + "/sub.dat", "x")); // a folder is never written through
    EXPECT_EQ(env.read("game/COMMIT.DAT"), "old");
}

TEST(Files, RenameNeverReplaces)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/GAME.CON", "game");
    env.write("game/game.conORG", "aside");
    QString error;
    // GAME.CONorg does not exist in that spelling, so a plain rename would go through on a file
    // system that tells cases apart. It clashes with game.conORG ignoring case and is refused,
    // with both files untouched.
    EXPECT_FALSE(renameFile(game + "/GAME.CON", game + "/GAME.CONorg", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(env.read("game/GAME.CON"), "game");
    EXPECT_EQ(env.read("game/game.conORG"), "aside");

    // The old name is looked up ignoring case, while the new one is taken exactly as given.
    ASSERT_TRUE(renameFile(game + "/game.con", game + "/USER.CONorg"));
    EXPECT_EQ(entries(game), QStringList({"USER.CONorg", "game.conORG"}));
}

TEST(Files, RemoveTakesOnlyTheNamedFile)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/A.GRP", "a");
    env.write("game/AB.GRP", "b");
    env.folder("game/DIR.GRP");
    // The asterisk is an ordinary character here. If it were expanded, A.GRP and AB.GRP would both
    // be gone.
    EXPECT_FALSE(removeFile(game + "/*.GRP"));
    EXPECT_FALSE(removeFile(game + "/dir.grp"));
    EXPECT_TRUE(removeFile(game + "/a.grp"));
    EXPECT_EQ(entries(game), QStringList({"AB.GRP", "DIR.GRP"}));
}

TEST(Files, FolderIndexMatchesLikeFindEntry)
{
    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/Game.Con", "x");
    FolderIndex index(game);
    EXPECT_EQ(index.resolve("GAME.CON"), game + "/Game.Con");
    EXPECT_EQ(index.resolve("E1L1.MAP"), game + "/E1L1.MAP");
    // No E1L1.MAP was written to the disk: adding the name is enough for later lookups to find it
    // in this spelling.
    index.add("E1L1.MAP");
    EXPECT_EQ(index.resolve("e1l1.map"), game + "/E1L1.MAP");

    // Of names that agree ignoring case the first in name order answers,
    // whatever order the folder lists them in.
    const QString twins = env.folder("twins");
    // Each file contains its own name. The creation order differs from the name order, so an
    // answer that merely took the first entry met could be wrong.
    for (const char* name : {"game.con", "Game.con", "GAME.CON", "gAME.CON", "b", "B"})
        env.write(QString("twins/%1").arg(name), name);
    const FolderIndex twinIndex(twins);
    for (const char* name : {"GAME.con", "b"}) {
        EXPECT_EQ(twinIndex.resolve(name), findEntry(twins, name)) << name;
        EXPECT_EQ(twinIndex.find(name), nameOf(findEntry(twins, name))) << name;
    }
    // Capitals sort before small letters, which puts GAME.CON ahead of Game.con, gAME.CON and
    // game.con.
    EXPECT_EQ(twinIndex.find("GAME.CON"), "GAME.CON");
    EXPECT_TRUE(twinIndex.find("USER.CON").isEmpty());
    // An index of a missing folder can still be built; its negative descriptor tells that there is
    // no folder behind it.
    EXPECT_LT(FolderIndex(env.path() + "/missing").fd(), 0);
}

TEST(Files, SafeWriterReplacesOnlyOnCommit)
{
    TestEnv env;
    const QString dir = env.folder("out");
    const QString target = env.write("out/A.TXT", "old contents");
    {
        SafeWriter w;
        ASSERT_TRUE(w.open(target));
        ASSERT_TRUE(w.write("new", 3));
        // The written bytes are kept apart from the target until commit, so a reader still gets
        // the old contents.
        EXPECT_EQ(env.read("out/A.TXT"), "old contents");
        // Dropped without commit: the old file stays, no temporary is left.
    }
    EXPECT_EQ(env.read("out/A.TXT"), "old contents");
    EXPECT_EQ(entries(dir), QStringList{"A.TXT"});

    SafeWriter w;
    ASSERT_TRUE(w.open(target, true));
    ASSERT_TRUE(w.write("new", 3));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(env.read("out/A.TXT"), "new");
    EXPECT_EQ(entries(dir), QStringList{"A.TXT"});

    // A new name kept clear until commit when asked.
    {
        SafeWriter n;
        // With the last argument set, a name that does not exist yet must not appear in the folder
        // while the file is still being written.
        ASSERT_TRUE(n.open(dir + "/NEW.GRP", false, true));
        ASSERT_TRUE(n.write("whole", 5));
        EXPECT_FALSE(entries(dir).contains("NEW.GRP"));
        ASSERT_TRUE(n.commit());
        EXPECT_EQ(env.read("out/NEW.GRP"), "whole");
        EXPECT_EQ(entries(dir), (QStringList{"A.TXT", "NEW.GRP"}));
        QFile::remove(dir + "/NEW.GRP");
    }

    // A link at the target is replaced, not written through.
    const QString outside = env.write("outside.txt", "keep");
    ASSERT_TRUE(QFile::link(outside, dir + "/LINK.TXT"));
    SafeWriter l;
    ASSERT_TRUE(l.open(dir + "/LINK.TXT"));
    ASSERT_TRUE(l.write("x", 1));
    ASSERT_TRUE(l.commit());
    EXPECT_EQ(env.read("outside.txt"), "keep");
    EXPECT_FALSE(QFileInfo(dir + "/LINK.TXT").isSymLink());

    SafeWriter f;
    // Opening fails at once for a folder and for a file whose parent is missing, before any data
    // has been handed over.
    EXPECT_FALSE(f.open(dir)); // a folder
    EXPECT_FALSE(f.open(env.path() + "/missing/A.TXT"));
}

TEST(Files, AReplacedReadOnlyFileStaysReadOnlyWhereTheCreationModeIsIgnored)
{
    TestEnv env;
    const QString dir = env.folder("out");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup;
    const QFile::Permissions writable = readOnly | QFile::WriteOwner | QFile::WriteUser;
    // The writable case is the counterpart: it shows that the write bit follows the old file and
    // is not simply removed each time.
    for (const QFile::Permissions old : {readOnly, writable}) {
        const QString target = env.write("out/A.TXT", "old");
        QFile::setPermissions(target, old);
        FolderIndex index(dir);
        struct stat st {
        };
        // The writer is given the old file's state and takes the permissions from there. The flag
        // makes the call describe the entry itself, not what a link points to.
        ASSERT_EQ(::fstatat(index.fd(), "A.TXT", &st, AT_SYMLINK_NOFOLLOW), 0);
        g_ignoresCreationMode = index.fd();
        SafeWriter w;
        // The result is stored instead of asserted at once, because a failing ASSERT returns from
        // the test and would leave the imitation switched on for later ones.
        const bool opened = w.openIn(index, "A.TXT", &st) && w.write("new", 3) && w.commit();
        g_ignoresCreationMode = -1;
        ASSERT_TRUE(opened);
        EXPECT_EQ(env.read("out/A.TXT"), "new");
        // The imitated mount creates the new file as 0755, so a read-only original stays read-only
        // only if the writer corrects the mode after creation.
        EXPECT_EQ(bool(QFile::permissions(target) & QFile::WriteOwner), bool(old & QFile::WriteOwner));
        QFile::setPermissions(target, writable);
        QFile::remove(target);
    }
}

TEST(Files, ProgramFilesAreFoundBesideTheProgramThenInTheDataFolder)
{
    TestEnv env;
    const QString program = env.folder("prog");
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", QFile::encodeName(program));
    const QString data = platform::folders::userDataFolder();
    env.write("data/MVUser.dat", "data");
    env.write("data/morvane.chm", "data");
    // Both folders now hold this file, here in another spelling. The one beside the program must
    // win and be returned as the disk spells it.
    env.write("prog/mvuser.DAT", "beside");
    env.folder("prog/morvane.chm"); // a folder is not the file
    EXPECT_EQ(platform::folders::programFile("MVUser.dat"), program + "/mvuser.DAT");
    EXPECT_EQ(platform::folders::programFile("morvane.chm"), data + "/morvane.chm");
    // With the file in neither folder the answer is still a full path, beside the program and in
    // the requested spelling.
    EXPECT_EQ(platform::folders::programFile("MVGame.dat"), program + "/MVGame.dat"); // in neither
}

/*
 * Runs the group writer and reader of modGroup on real files in a TestEnv folder. CreateGroupFile
 * takes a table whose first row holds target path, signature and member count, and whose further
 * rows hold source path, stored name and size, numbers as text. GetGroupInfo takes a table holding
 * the group's path and overwrites it with rows of name and size. Both return true on failure,
 * while readGroupDirectory returns true on success. The table calls report through message boxes,
 * so a test queues its answers in ScriptedDialogs before the call that needs them.
 */
#include "GroupBytes.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "modGroup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace modGroup;

namespace {

// The length is passed because the literals contain NUL bytes, where a plain conversion from const
// char* would stop: "A.DAT" with seven NULs has to give 12 bytes, not 5.
QByteArray bytes(const char* text, int length)
{
    return QByteArray(text, length);
}

// Each byte is 7 above the one before it and wraps within a char, so the pattern repeats only
// after 256 bytes. Data that lands a few bytes off then compares unequal, which a constant fill
// would hide.
QByteArray filled(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

// Open descriptors of this process: a reader that leaves its file open shows here.
int openFiles()
{
    // Reading this folder takes a descriptor too. It is counted in both of the readings a test
    // compares, so it cancels out.
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

const QString kGroupFailed =
    "There was a problem getting the group information.\r\nOpening of group aborted.";
const QString kWriteFailed = "There was a problem grouping the files.\r\nFile group aborted.";
const QString kWritten = "Group file successfully created.";

} // namespace

// Pins the file format: a 12-byte signature and a four-byte count, then 16 bytes per member (12 of
// name, 4 of size), then the contents in table order with nothing between them.
TEST(GroupWriter, WritesTheLayoutByteForByte)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    const QByteArray a = filled(10, 'a'), c = filled(500, 'c');
    const QString target = env.file("NEW.GRP");
    // The table mixes the cases that could upset the layout: two names that differ only in case,
    // an empty member in the middle, and a 15-character name that has to be cut to the 12 bytes
    // "LEVELSTARTS.".
    const GroupBuildTable table = {{target, GroupSignature, "3"},
                                   {env.write("src/GAME.CON", a), "GAME.CON", "10"},
                                   {env.write("src/game.con", ""), "game.con", "0"},
                                   {env.write("src/LEVELSTARTS.MAP", c), "LEVELSTARTS.MAP", "500"}};
    ASSERT_FALSE(CreateGroupFile(table));

    const QByteArray expected = QByteArray("KenSilverman") + le32(3) + bytes("GAME.CON\0\0\0\0", 12) +
                                le32(10) + bytes("game.con\0\0\0\0", 12) + le32(0) + "LEVELSTARTS." +
                                le32(500) + a + c;
    const QByteArray group = env.read("NEW.GRP");
    // Header and three entries take 16 * 4 = 64 bytes, and the members 10 + 0 + 500, which makes
    // 574. The last member starts at 64 + 10 + 0 = 74, as the empty one takes no room.
    EXPECT_EQ(group.size(), 574);
    EXPECT_EQ(group.mid(74), c);
    EXPECT_EQ(group, expected);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.showed(0, {kWritten, platform::vbInformation}));
}

TEST(GroupWriter, WhatItWritesTheReaderReadsBack)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    const QByteArray big = filled(5000, 'x'), even = filled(4096, 'y');
    const QString target = env.file("TC.GRP");
    // An older, longer group of the same name is replaced by exactly the new one.
    env.write("TC.GRP", QByteArray(100000, 'o'));
    // Both LONGNAME0001 files are cut to the same 12 characters. The writer neither merges nor
    // renames them, so the directory holds the name twice and only the position tells the two
    // members apart.
    const GroupBuildTable table = {{target, GroupSignature, "4"},
                                   {env.write("src/BIG.ART", big), "BIG.ART", "5000"},
                                   {env.write("src/EVEN.VOC", even), "EVEN.VOC", "4096"},
                                   {env.write("src/LONGNAME0001.MAP", "1"), "LONGNAME0001.MAP", "1"},
                                   {env.write("src/LONGNAME0001.BAK", "2"), "LONGNAME0001.BAK", "1"}};
    ASSERT_FALSE(CreateGroupFile(table));
    const QByteArray group = env.read("TC.GRP");
    EXPECT_EQ(group.size(), 16 * 5 + 5000 + 4096 + 2);
    EXPECT_EQ(group.left(12), "KenSilverman");

    GroupDirectory directory;
    ASSERT_TRUE(readGroupDirectory(target, &directory));
    ASSERT_EQ(directory.entries.size(), 4);
    const QStringList names = {"BIG.ART", "EVEN.VOC", "LONGNAME0001", "LONGNAME0001"};
    const QList<qint32> sizes = {5000, 4096, 1, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(directory.entries[k].name(), names[k]);
        EXPECT_EQ(directory.entries[k].size, sizes[k]);
    }
    // Offsets are not stored in the file; they follow from adding up the sizes. The directory ends
    // at 16 * 5 = 80, so the members start at 80, 5080, 9176 and 9177, and the last one is the
    // final byte "2".
    EXPECT_EQ(group.mid(directory.entries[0].offset, 5000), big);
    EXPECT_EQ(group.mid(directory.entries[1].offset, 4096), even);
    EXPECT_EQ(group.mid(directory.entries[3].offset), "2");

    // The table form gives one row per entry and a blank row at the end, hence 5 rows for 4
    // members. Its names keep the NUL padding: "BIG.ART" comes with 5 NULs to fill 12 characters,
    // where name() gives it without them.
    GroupDirectoryTable info = {{target}};
    ASSERT_FALSE(GetGroupInfo(info));
    ASSERT_EQ(info.size(), 5);
    EXPECT_EQ(info[0], QStringList({"BIG.ART" + QString(5, QChar(0)), "5000"}));
    EXPECT_EQ(info[2], QStringList({"LONGNAME0001", "1"}));
    EXPECT_EQ(info[4], QStringList({"", ""}));
    EXPECT_EQ(dialogs.messages(), QStringList({kWritten}));
}

// A failed write must report once, return true and leave the target folder as it was, whichever
// row of the table is at fault.
TEST(GroupWriter, AFailureLeavesTheOldGroupAndNoHalfWrittenFile)
{
    // Root may write to a read-only file, so the read-only case below means something only for an
    // ordinary user. When that can't be had, the test ends here without checking anything.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString dir = env.folder("out");
    const QString target = dir + "/NEW.GRP";
    const QByteArray old = "an old group that must survive";
    const QString src = env.write("src/A.DAT", "0123456789");
    const struct {
        const char* why;
        GroupBuildTable table;
    } cases[] = {
        {"source gone", {{target, GroupSignature, "1"}, {env.file("src/GONE.DAT"), "GONE.DAT", "4"}}},
        {"source shorter than recorded", {{target, GroupSignature, "1"}, {src, "A.DAT", "11"}}},
        {"count differs from rows", {{target, GroupSignature, "2"}, {src, "A.DAT", "10"}}},
        {"size not a number", {{target, GroupSignature, "1"}, {src, "A.DAT", "ten"}}},
        {"negative size", {{target, GroupSignature, "1"}, {src, "A.DAT", "-1"}}},
        {"larger than 2 GB", {{target, GroupSignature, "2"}, {src, "A.DAT", "2147483647"}, {src, "B", "1"}}},
        {"source is a folder", {{target, GroupSignature, "1"}, {env.folder("src/SUB"), "SUB", "0"}}},
    };
    for (const auto& c : cases) {
        // The old group is written anew for each case, so damage done by one case can't show up as
        // the failure of the next.
        env.write("out/NEW.GRP", old);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_TRUE(CreateGroupFile(c.table)) << c.why;
        EXPECT_TRUE(dialogs.showed(0, {kWriteFailed, platform::vbExclamation})) << c.why;
        EXPECT_EQ(env.read("out/NEW.GRP"), old) << c.why;
        // With QDir::Hidden a temporary file whose name starts with a dot would be listed as well,
        // so a leftover under any name fails here.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({"NEW.GRP"})) << c.why;
    }

    // The target is a folder, or a read-only group (found ignoring case).
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
    EXPECT_TRUE(CreateGroupFile({{env.folder("out/DIR.GRP"), GroupSignature, "0"}}));
    // Only the owner's read permission is left on NEW.GRP. The request for "new.grp" has to
    // resolve to that file and be refused; creating a second group beside it, which a
    // case-sensitive file system would allow, would count as a wrong success.
    QFile::setPermissions(env.file("out/NEW.GRP"), QFile::ReadOwner | QFile::ReadUser);
    EXPECT_TRUE(CreateGroupFile({{dir + "/new.grp", GroupSignature, "1"}, {src, "A.DAT", "10"}}));
    EXPECT_EQ(dialogs.messages(), QStringList({kWriteFailed, kWriteFailed}));
    EXPECT_EQ(env.read("out/NEW.GRP"), old);
}

// The recorded size decides how much is copied: 4 of the source's 10 bytes go in, giving "0123". A
// source longer than its row says is no error at this level, while a shorter one is.
TEST(GroupWriter, CopiesOnlyTheRecordedSizeAndFitsTheSignature)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
    const QString src = env.write("src/A.DAT", "0123456789");
    ASSERT_FALSE(CreateGroupFile({{env.file("A.GRP"), "Short", "1"}, {src, "A.DAT", "4"}}));
    // The signature is fitted to 12 characters with spaces, unlike member names, which are filled
    // with NULs: "Short" gets 7 spaces, and the longer text below is cut after "A signature ".
    EXPECT_EQ(env.read("A.GRP"),
              QByteArray("Short       ") + le32(1) + bytes("A.DAT\0\0\0\0\0\0\0", 12) + le32(4) + "0123");
    ASSERT_FALSE(CreateGroupFile({{env.file("B.GRP"), "A signature that is long", "0"}}));
    EXPECT_EQ(env.read("B.GRP"), QByteArray("A signature ") + le32(0));
}

// Each case is a hand-built file with one property under test. The reader must either list it or
// refuse it with one message, and in both cases let go of the file.
TEST(GroupReader, ChecksTheDirectoryAgainstTheFile)
{
    TestEnv env;
    const QByteArray entry = bytes("A.DAT\0\0\0\0\0\0\0", 12);
    const struct {
        const char* why;
        QByteArray group;
        int entries; // -1: a reader failure
    } cases[] = {
        {"any signature reads", QByteArray("Grimbaldower") + le32(1) + entry + le32(3) + "abc", 1},
        {"binary signature", bytes("\xff\0\x01 \xfe\0\0\0\0\0\0\0", 12) + le32(0), 0},
        {"count 0", QByteArray("KenSilverman") + le32(0), 0},
        {"bytes after the last member", QByteArray("KenSilverman") + le32(1) + entry + le32(1) + "abc", 1},
        {"count -1", QByteArray("KenSilverman") + le32(-1), -1},
        {"count 40000", QByteArray("KenSilverman") + le32(40000) + QByteArray(40000 * 16, '\0'), -1},
        {"count beyond the file", QByteArray("KenSilverman") + le32(1000) + entry + le32(0), -1},
        {"negative size", QByteArray("KenSilverman") + le32(1) + entry + le32(-5) + "abc", -1},
        {"member past the end", QByteArray("KenSilverman") + le32(1) + entry + le32(4) + "abc", -1},
        {"total beyond 2 GB",
         QByteArray("KenSilverman") + le32(2) + entry + le32(0x7ffffff0) + entry + le32(0x7ffffff0), -1},
        {"header cut short", QByteArray("KenSilverman") + le32(0).left(2), -1},
        {"empty file", QByteArray(), -1},
    };
    const QString good = env.write("GOOD.GRP", QByteArray("KenSilverman") + le32(1) + entry + le32(1) + "z");
    for (const auto& c : cases) {
        const QString path = env.write("TEST.GRP", c.group);
        ScriptedDialogs dialogs;
        const int before = openFiles();
        // Only the first cell is input. The two further rows must not survive, which the size
        // check shows: a group without entries leaves exactly one row, the blank one.
        GroupDirectoryTable table = {{path}, {"old", "rows"}, {"are", "dropped"}};
        if (c.entries < 0) {
            dialogs.answerMsg(platform::vbOK);
            EXPECT_TRUE(GetGroupInfo(table)) << c.why;
            EXPECT_TRUE(dialogs.showed(0, {kGroupFailed, platform::vbExclamation})) << c.why;
        } else {
            EXPECT_FALSE(GetGroupInfo(table)) << c.why;
            EXPECT_EQ(table.size(), c.entries + 1) << c.why;
            EXPECT_EQ(table.last(), QStringList({"", ""})) << c.why;
            EXPECT_TRUE(dialogs.messages().isEmpty()) << c.why;
        }
        EXPECT_EQ(openFiles(), before) << c.why;
        // The file was closed: another group opens at once.
        GroupDirectoryTable next = {{good}};
        EXPECT_FALSE(GetGroupInfo(next)) << c.why;
        EXPECT_EQ(next[0], QStringList({"A.DAT" + QString(7, QChar(0)), "1"})) << c.why;
    }

    // A path that is missing or a folder, or no path at all.
    for (const QString& path : {env.file("MISSING.GRP"), env.folder("DIR.GRP"), QString()}) {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        GroupDirectoryTable table = {{path}};
        EXPECT_TRUE(GetGroupInfo(table)) << path.toStdString();
        EXPECT_EQ(dialogs.messages(), QStringList({kGroupFailed}));
    }
}

// A group is found by a name in another case, while the names inside it keep the case they were
// stored with.
TEST(GroupReader, FindsTheGroupIgnoringCaseAndKeepsNamesAsStored)
{
    TestEnv env;
    env.write("Duke3D.Grp", QByteArray("KenSilverman") + le32(2) + bytes("game.con\0\0\0\0", 12) + le32(1) +
                                bytes("A\0B\0\0\0\0\0\0\0\0\0", 12) + le32(0) + "x");
    GroupDirectory directory;
    ASSERT_TRUE(readGroupDirectory(env.file("DUKE3D.GRP"), &directory));
    ASSERT_EQ(directory.entries.size(), 2);
    EXPECT_EQ(directory.entries[0].name(), "game.con");
    // Two entries follow the header, so the first member starts at 16 + 2 * 16 = 48.
    EXPECT_EQ(directory.entries[0].offset, 48);
    // The launcher's rule: every NUL removed.
    EXPECT_EQ(directory.entries[1].name(), "AB");
    // The stored text keeps all 12 characters, the NUL between the letters included. name() drops
    // that NUL and joins what follows it, giving "AB" where a reader that stops at the first NUL
    // would give "A".
    EXPECT_EQ(directory.entries[1].storedText(), "A" + QString(QChar(0)) + "B" + QString(9, QChar(0)));
}

// An exact match has to win over one that ignores case. If the lookup ignored case from the start,
// both twins could resolve to the same file and one content would be packed twice.
TEST(GroupWriter, EachSourceIsTheFileOfItsOwnName)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    // Twins in different case are two files; a name that is not there as
    // given is found ignoring case.
    env.write("src/GAME.CON", "upper");
    env.write("src/game.con", "lower");
    env.write("src/Defs.Con", "defs");
    const QString src = env.folder("src");
    ASSERT_FALSE(CreateGroupFile({{env.file("T.GRP"), GroupSignature, "3"},
                                  {src + "/game.con", "game.con", "5"},
                                  {src + "/GAME.CON", "GAME.CON", "5"},
                                  {src + "/DEFS.CON", "DEFS.CON", "4"}}));
    // The contents begin after the header and three entries, at byte 64, and follow the rows of
    // the table, so "lower" comes first here.
    EXPECT_EQ(env.read("T.GRP").mid(16 * 4), "lowerupperdefs");
    EXPECT_EQ(dialogs.messages(), QStringList({kWritten}));
}

// Opening a FIFO for reading normally blocks until some process opens it for writing. None does
// here, so a writer that opened it that way would hang the test instead of failing it.
TEST(GroupWriter, ASourceThatIsNoLongerAFileFailsAtOnce)
{
    TestEnv env;
    const QString src = env.folder("src");
    // A FIFO in a listed file's place: opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(src + "/PIPE.DAT").constData(), 0600), 0);
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    EXPECT_TRUE(
        CreateGroupFile({{env.file("T.GRP"), GroupSignature, "1"}, {src + "/PIPE.DAT", "PIPE.DAT", "4"}}));
    EXPECT_EQ(dialogs.messages(), QStringList({kWriteFailed}));
    // The target did not exist before, so a failure must not leave even an empty group behind.
    EXPECT_FALSE(QFile::exists(env.file("T.GRP")));
}

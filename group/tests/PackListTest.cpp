/*
 * Checks the packing list and its helpers against files written to disk through each test's own
 * TestEnv. Texts, menu patterns, stored paths and folder listings are tested first, as plain
 * functions. The PackList tests then add rows by folder and name, and read the cells back in row
 * order, so a comparison covers order as well as content. Where a question or warning is expected,
 * its answer is queued on ScriptedDialogs before the call that raises it, and the recorded calls
 * are compared afterwards.
 */
#include "PackList.h"
#include "FolderListing.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"
#include "modGeneral.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

QString sizeOf(const PackList& list, int row)
{
    return list.rows().text(row, PackList::Size);
}

QStringList column(const PackList& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.rows().text(i, column));
    return texts;
}

// Sets the length without writing any data. On file systems with sparse files this takes almost no
// disk space, so the size tests can use files of gigabytes.
bool makeSparse(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

} // namespace

TEST(GroupTexts, TypeExtensionAndMenuPatterns)
{
    // The type text upper-cases the extension while GetExtensionName keeps its case. The last dot
    // counts, so "a.b.voc" gives "voc", but a dot in a folder part does not, so "dir.x/NAME" has
    // no extension. A trailing dot counts as none.
    const struct {
        const char* name;
        const char* type;
        const char* extension;
    } types[] = {
        {"GAME.CON", "CON File", "CON"}, {"e1l1.map", "MAP File", "map"}, {"BATCH", "File", ""},
        {"LEVELSTARTS.", "File", ""},    {"a.b.voc", "VOC File", "voc"},  {"dir.x/NAME", "File", ""},
    };
    for (const auto& t : types) {
        EXPECT_EQ(modGeneral::typeText(t.name), t.type) << t.name;
        EXPECT_EQ(modGeneral::GetExtensionName(t.name), t.extension) << t.name;
    }

    using modGeneral::MenuCommand;
    // Add items carry their pattern in the key, while Extract items have an empty key and their
    // pattern comes from the text. That is how ucGroup fills its two menus. The last row shows
    // that a key alone does not make a command: the text decides the kind.
    const struct {
        const char* text;
        const char* key;
        MenuCommand::Kind kind;
        const char* pattern;
    } items[] = {
        {"Add *.dmo", "*.dmo", MenuCommand::Add, "*.DMO"},
        {"Add *.h", "*.h", MenuCommand::Add, "*.H"},
        {"Extract *.h", "", MenuCommand::Extract, "*.H"},
        {"Extract *.mid", "", MenuCommand::Extract, "*.MID"},
        {"Extract *.anm", "", MenuCommand::Extract, "*.ANM"},
        {"Something", "*.x", MenuCommand::None, ""},
    };
    for (const auto& item : items) {
        const MenuCommand c = modGeneral::buttonMenuCommand(item.text, item.key);
        EXPECT_EQ(c.kind, item.kind) << item.text;
        EXPECT_EQ(c.pattern, item.pattern) << item.text;
    }

    // An opened bracket must be closed, so "A[B" fails. A closing bracket straight after the
    // opening one is taken as a member, which makes "[]]" valid, while "[!]" is rejected. The
    // empty pattern is valid.
    const struct {
        const char* pattern;
        bool valid;
    } patterns[] = {{"*.CON", true},   {"[A-C]*", true}, {"[!A]?", true}, {"[]]", true},
                    {"[*.CON", false}, {"A[B", false},   {"[!]", false},  {"", true}};
    for (const auto& p : patterns)
        EXPECT_EQ(modGeneral::likePatternValid(p.pattern), p.valid) << p.pattern;
}

TEST(GroupPaths, AllFourKeysAreWrittenAndReadBack)
{
    TestEnv env;
    using platform::settings::GetAllSettings;
    // No path is set before saving, so this shows that SavePaths writes its keys even for paths
    // the test never touched.
    modGeneral::LoadPaths();
    modGeneral::SavePaths();
    QStringList keys;
    for (const auto& entry : GetAllSettings("Paths"))
        keys.append(entry.first);
    EXPECT_EQ(keys,
              QStringList({"LastExtractDir", "LastFileOpenDir", "LastFileSaveDir", "LastFileSelectDir"}));

    modGeneral::LastFileOpenDir = "/games/DUKE3D.GRP";
    modGeneral::SavePaths();
    // Clearing the variable first proves that the value comes from the stored settings and is not
    // just left over in memory.
    modGeneral::LastFileOpenDir.clear();
    modGeneral::LoadPaths();
    EXPECT_EQ(modGeneral::LastFileOpenDir, "/games/DUKE3D.GRP");
    EXPECT_EQ(modGeneral::LastExtractDir, "");
}

TEST(FolderListing, FilesFoldersAndNewFolders)
{
    TestEnv env;
    const QString root = env.folder("tree");
    for (const char* name : {"GAME.CON", "b.map", "C.MAP", "batch", "README", "e1l1.MAP", "x.h", "Y.H",
                             "z.voc", "A.ART", "defs.con", "NODOT"})
        env.write(QString("tree/") + name, "x");
    env.write("tree/.hidden", "x");
    env.folder("tree/sub/deeper");
    env.folder("tree/Maps");
    env.folder("tree/.config");

    const QStringList files = FolderListing::fileNames(root);
    EXPECT_EQ(files.size(), 12);
    EXPECT_EQ(files.first(), "A.ART");
    // Names sort ignoring case: a case-sensitive order would put "C.MAP" before "b.map". The dot
    // sorts before letters, which places "b.map" ahead of "batch".
    EXPECT_EQ(files.mid(1, 3), QStringList({"b.map", "batch", "C.MAP"}));
    EXPECT_FALSE(files.contains(".hidden"));

    const FolderListing::FolderEntries listing = FolderListing::folderEntries(root);
    // Fatal on failure, because current is used as an index just below. It must be at least 1
    // since "/" takes entry 0 and the listed folder lies beneath it.
    ASSERT_GE(listing.current, 1);
    EXPECT_EQ(listing.entries.first().path, "/");
    EXPECT_EQ(listing.entries[listing.current].path, QDir::cleanPath(root));
    QStringList below;
    // The entries after the current one are its direct subfolders. "deeper" is one level too far
    // down and ".config" is hidden, so neither may appear.
    for (int i = listing.current + 1; i < listing.entries.size(); ++i)
        below.append(listing.entries[i].text);
    EXPECT_EQ(below, QStringList({"Maps", "sub"}));
    EXPECT_EQ(FolderListing::folderEntries(root + "/gone").current, -1);

    QString error;
    // "Maps" is already there, yet "MAPS" is created as a second folder. This holds only on a
    // case-sensitive file system.
    EXPECT_EQ(FolderListing::makeFolder(root, "MAPS", &error), FolderListing::MakeFolder::Created);
    EXPECT_TRUE(QDir(root + "/MAPS").exists());
    EXPECT_EQ(FolderListing::makeFolder(root, "MAPS", &error), FolderListing::MakeFolder::Exists);
    // A plain file with the wanted name also counts as Exists. In the next case the parent "none"
    // is missing, which is a failure and fills the error text.
    EXPECT_EQ(FolderListing::makeFolder(root, "GAME.CON", &error), FolderListing::MakeFolder::Exists);
    EXPECT_EQ(FolderListing::makeFolder(root, "none/MAPS", &error), FolderListing::MakeFolder::Failed);
    EXPECT_FALSE(error.isEmpty());

    const QStringList drives = {"/", "/media/usb", "/media/usb2"};
    EXPECT_EQ(FolderListing::driveOf("/media/usb/maps", drives), "/media/usb");
    EXPECT_EQ(FolderListing::driveOf("/media/usb2", drives), "/media/usb2");
    // "/media/usbx" starts with the text "/media/usb", but no separator follows, so that drive
    // must not match and the path falls back to "/".
    EXPECT_EQ(FolderListing::driveOf("/media/usbx", drives), "/");
    EXPECT_EQ(FolderListing::drives().first(), "/");
}

TEST(PackList, DuplicatesAskAndReplaceAtTheEnd)
{
    TestEnv env;
    const QString first = env.folder("one"), second = env.folder("two");
    env.write("one/E1L1.MAP", "1234");
    env.write("one/GAME.CON", "12");
    env.write("two/E1L1.MAP", "123456");
    // Differs from the file above only in case, so the folder holds two separate files of 6 bytes
    // and 1 byte.
    env.write("two/e1l1.map", "1");

    PackList list;
    ScriptedDialogs dialogs;
    ASSERT_EQ(list.AddRows(first, "E1L1.MAP"), PackList::Added::Yes);
    ASSERT_EQ(list.AddRows(first, "GAME.CON"), PackList::Added::Yes);

    dialogs.answerMsg(platform::vbNo);
    EXPECT_EQ(list.AddRows(second, "E1L1.MAP"), PackList::Added::Declined);
    // After the refusal both rows still come from the first folder, so the old entry was neither
    // removed nor altered.
    EXPECT_EQ(column(list, PackList::Directory), QStringList({first + "/", first + "/"}));

    dialogs.answerMsg(platform::vbYes);
    // "e1l1.map" matches the listed "E1L1.MAP" because names are compared ignoring case. The old
    // row goes and the new one is appended, which leaves GAME.CON first.
    EXPECT_EQ(list.AddRows(second, "e1l1.map"), PackList::Added::Yes);
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"GAME.CON", "e1l1.map"}));
    EXPECT_EQ(column(list, PackList::Directory), QStringList({first + "/", second + "/"}));
    EXPECT_EQ(list.totals().files, 2);
    // GAME.CON has 2 bytes and the new file 1. The 4 bytes of the replaced row must no longer
    // count.
    EXPECT_EQ(list.totals().bytes, 3);

    ASSERT_EQ(dialogs.calls().size(), 2);
    // The question shows the spelling of the incoming file, not that of the listed row, as the
    // second call makes visible.
    EXPECT_TRUE(dialogs.showed(
        0, {"E1L1.MAP is already in list. Overwrite?", platform::vbNoIcon, "Morvane", platform::vbYesNo}));
    EXPECT_TRUE(dialogs.showed(
        1, {"e1l1.map is already in list. Overwrite?", platform::vbNoIcon, "Morvane", platform::vbYesNo}));

    // The row's other columns.
    EXPECT_EQ(list.rows().text(0, PackList::Type), "CON File");
    EXPECT_EQ(sizeOf(list, 0), "2");
    EXPECT_FALSE(list.rows().text(0, PackList::LastModified).isEmpty());
}

TEST(PackList, AVanishedReplacementKeepsTheOldRowAndNothingIsAsked)
{
    TestEnv env;
    const QString first = env.folder("one"), second = env.folder("two");
    env.write("one/USER.CON", "abc");
    PackList list;
    ScriptedDialogs dialogs;
    ASSERT_EQ(list.AddRows(first, "USER.CON"), PackList::Added::Yes);
    // The second folder has no USER.CON. The file is checked before the duplicate question is
    // raised, so the user is not asked to replace a row with something that cannot be added.
    EXPECT_EQ(list.AddRows(second, "USER.CON"), PackList::Added::Unreadable);
    // An empty name and, below, the name of a folder give the same result as a missing file.
    EXPECT_EQ(list.AddRows(first, ""), PackList::Added::Unreadable);
    env.folder("one/sub");
    EXPECT_EQ(list.AddRows(first, "sub"), PackList::Added::Unreadable);
    EXPECT_EQ(column(list, PackList::Directory), QStringList({first + "/"}));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST(PackList, AddallTakesTheReadableFilesWithTheirLocalTimes)
{
    // The HIDDEN.MAP case depends on permission bits, which a superuser bypasses. When this
    // reports false, the test ends without checking anything.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString folder = env.folder("src");
    const QDateTime minute = QDateTime(QDate(2026, 7, 4), QTime(13, 5, 0));
    const struct {
        const char* name;
        int seconds; // after the minute above
        QFile::Permissions permissions;
    } files[] = {
        {"A.ART", 1, QFile::ReadOwner | QFile::WriteOwner},
        {"B.art", 59, QFile::ReadOwner},
        {"HIDDEN.MAP", 0, QFile::WriteOwner}, // not readable: left out
        {"C.MAP", 60, QFile::ReadOwner | QFile::WriteOwner},
        {"NODOT", -1, QFile::ReadOwner | QFile::WriteOwner},
    };
    QStringList names;
    for (const auto& f : files) {
        const QString path = env.write(QString("src/%1").arg(f.name), "data");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(minute.addSecs(f.seconds), QFileDevice::FileModificationTime));
        file.close();
        // Permissions are set last, since opening for reading and writing would fail once B.art is
        // read-only or HIDDEN.MAP is unreadable.
        QFile::setPermissions(path, f.permissions);
        names.append(f.name);
    }
    PackList list;
    list.addNames(folder, names);
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"A.ART", "B.art", "C.MAP", "NODOT"}));
    EXPECT_EQ(column(list, PackList::Type), QStringList({"ART File", "ART File", "MAP File", "File"}));
    // Each row shows its own file's time, whether the format shows seconds or not.
    QStringList times;
    // The offsets stand for 13:05:01, 13:05:59, 13:06:00 and 13:04:59, in row order. The 0 of
    // HIDDEN.MAP is missing because that file gets no row.
    for (int seconds : {1, 59, 60, -1})
        times.append(QLocale().toString(minute.addSecs(seconds), QLocale::ShortFormat));
    EXPECT_EQ(column(list, PackList::LastModified), times);
}

TEST(PackList, SizesAreSixtyFourBitAndMembersBelowTwoGigabytes)
{
    TestEnv env;
    const QString folder = env.folder("big");
    ASSERT_TRUE(makeSparse(folder + "/A.ART", 1500000000));
    ASSERT_TRUE(makeSparse(folder + "/B.ART", 1500000000));
    // 2147483648 bytes, one more than a signed 32-bit number can hold; EDGE.ART is exactly that
    // maximum. The shift is done in qint64 because the result does not fit an int.
    ASSERT_TRUE(makeSparse(folder + "/HUGE.ART", qint64(1) << 31));
    ASSERT_TRUE(makeSparse(folder + "/EDGE.ART", (qint64(1) << 31) - 1));

    PackList list;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    list.addNames(folder, {"A.ART", "B.ART", "HUGE.ART"});
    // Each file fits in 32 signed bits but their sum does not, so the total has to be kept in 64
    // bits.
    EXPECT_EQ(PackList::sizeText(list.totals().bytes), "3000000000 bytes");
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"A.ART", "B.ART"}));
    EXPECT_TRUE(dialogs.showed(0, {"HUGE.ART is too large for a group file.", platform::vbExclamation}));
    EXPECT_EQ(list.AddRows(folder, "EDGE.ART"), PackList::Added::Yes);
    EXPECT_EQ(sizeOf(list, 2), "2147483647");
}

TEST(PackList, TheRowAfterTheLimitIsRefusedOnce)
{
    TestEnv env;
    const QString folder = env.folder("many");
    QStringList names;
    // Creates two files more than the list accepts. With only one message expected, addNames must
    // not warn again for the second surplus name.
    for (int i = 0; i < 32769; ++i) {
        // The number is padded to five digits, so 0 gives "F00000.DAT", the name that is replaced
        // at the end.
        const QString name = QString("F%1.DAT").arg(i, 5, 10, QChar('0'));
        QFile(folder + "/" + name).open(QIODevice::WriteOnly);
        names.append(name);
    }
    PackList list;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    list.addNames(folder, names);
    EXPECT_EQ(list.count(), 32767);
    EXPECT_EQ(dialogs.messages(), QStringList({"A group file holds at most 32767 files."}));
    // A replacement of a listed name still fits.
    dialogs.answerMsg(platform::vbYes);
    EXPECT_EQ(list.AddRows(folder, "F00000.DAT"), PackList::Added::Yes);
    // The replaced row makes room for the new one, so a full list stays at its limit.
    EXPECT_EQ(list.count(), 32767);
}

TEST(PackList, RemovingByRowExtensionAndFolder)
{
    TestEnv env;
    const QString a = env.folder("a"), b = env.folder("b");
    for (const char* name : {"DEFS.H", "DUKE.SH", "BATCH", "GAME.CON"})
        env.write(QString("a/") + name, "x");
    env.write("b/USER.CON", "xy");
    env.write("b/TILES.ART", "xyz");

    PackList list;
    list.addNames(a, {"DEFS.H", "DUKE.SH", "BATCH", "GAME.CON"});
    list.addNames(b, {"USER.CON", "TILES.ART"});

    // DUKE.SH stays although it ends in "H": the whole extension is compared, not the end of the
    // name.
    EXPECT_TRUE(list.removeLikeExtension(0)); // DEFS.H
    EXPECT_EQ(column(list, PackList::FileName),
              QStringList({"DUKE.SH", "BATCH", "GAME.CON", "USER.CON", "TILES.ART"}));
    // The result tells whether the row exists, not whether anything was removed, so this is true
    // with the count unchanged.
    EXPECT_TRUE(list.removeLikeExtension(1)); // BATCH has none: nothing goes
    EXPECT_EQ(list.count(), 5);
    EXPECT_TRUE(list.removeLikeExtension(2)); // CON from both folders
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"DUKE.SH", "BATCH", "TILES.ART"}));

    // Folders compare ignoring case; the selected row goes too.
    env.write("A/LOOK.MAP", "x");
    list.addNames(env.path() + "/A", {"LOOK.MAP"});
    // Row 3 is LOOK.MAP from "A". DUKE.SH and BATCH came from "a" and go with it, which leaves
    // only the file from "b".
    EXPECT_TRUE(list.removeLikeDirectory(3));
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"TILES.ART"}));

    // One row is left, so index 1 is just past the end. Indexes outside the list, and any index on
    // an empty list, return false and change nothing.
    EXPECT_FALSE(list.removeRow(1));
    EXPECT_FALSE(list.removeLikeDirectory(-1));
    EXPECT_TRUE(list.removeRow(0));
    EXPECT_FALSE(list.removeLikeExtension(0));
    // A removed name can be added again without a question.
    list.addNames(a, {"DEFS.H"});
    EXPECT_EQ(list.count(), 1);
}

TEST(PackList, SortingIsByTextAndNewRowsFollowIt)
{
    TestEnv env;
    const QString folder = env.folder("s");
    env.write("s/A.DAT", QByteArray(100, 'x'));
    env.write("s/b.dat", QByteArray(20, 'x'));
    env.write("s/C.DAT", QByteArray(3, 'x'));
    env.write("s/a2.dat", QByteArray(1000, 'x'));
    PackList list;
    list.addNames(folder, {"b.dat", "C.DAT", "A.DAT"});
    ReportModel* model = list.model();

    model->headerClick(PackList::Directory); // sorting off: nothing moves
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"b.dat", "C.DAT", "A.DAT"}));
    model->headerClick(PackList::Size);
    // Sizes are compared as text, so "100" comes before "20" and "20" before "3". The second click
    // reverses this, which only looks like numeric order.
    EXPECT_EQ(column(list, PackList::Size), QStringList({"100", "20", "3"}));
    model->headerClick(PackList::Size);
    EXPECT_EQ(column(list, PackList::Size), QStringList({"3", "20", "100"}));
    model->headerClick(PackList::FileName);
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"A.DAT", "b.dat", "C.DAT"}));
    list.addNames(folder, {"a2.dat"});
    // The new row goes to its sorted place instead of the end. "A.DAT" stays first because the dot
    // sorts before the "2" in "a2.dat".
    EXPECT_EQ(column(list, PackList::FileName), QStringList({"A.DAT", "a2.dat", "b.dat", "C.DAT"}));
}

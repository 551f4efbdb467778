/*
 * Drives the group control through its Open and Save buttons, from the scripted answer of a file
 * dialog to the listing on screen or the bytes on disk. The GroupOpenSave fixture adds shortcuts
 * for the extract page to GroupControl, which supplies the control, the temporary folder and the
 * list of status texts. Dialog answers have to be queued before a button is triggered, because the
 * command runs to its end inside that call. The last paths used are kept in modGeneral and decide
 * what the next dialog proposes.
 */
#include "FolderList.h"
#include "GroupBytes.h"
#include "GroupControlFixture.h"
#include "ReportModel.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "modGeneral.h"
#include "modGroup.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>

namespace {

// Builds one 16-byte directory entry. The name may have at most 12 bytes, as nothing here cuts it;
// a longer one would push the size field out of place and spoil the group for every entry after
// it.
QByteArray entry(const QByteArray& name, qint32 size)
{
    return name + QByteArray(12 - name.size(), '\0') + le32(size);
}

// The 574-byte group of three members of 10, 0 and 500 bytes.
QByteArray threeMembers()
{
    // Header and entries take 64 bytes and the contents 510. The empty middle member adds an entry
    // but no content, and "LEVELSTARTS." fills its 12 bytes, so it is stored without a NUL.
    return "KenSilverman" + le32(3) + entry("GAME.CON", 10) + entry("EMPTY.DAT", 0) +
           entry("LEVELSTARTS.", 500) + QByteArray(10, 'g') + QByteArray(500, 'l');
}

// Every file and folder below the folder with its content.
QStringList snapshot(const QString& folder)
{
    // A file that was added, removed, renamed or rewritten changes the list, so comparing two
    // snapshots shows whether the disk was touched. Hex keeps binary content intact as text, and
    // the sort is needed because QDirIterator promises no order.
    QStringList seen;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        seen.append(path + "=" + QString::fromLatin1(readAll(path).toHex()));
    }
    seen.sort();
    return seen;
}

} // namespace

// Fixture for tests that open or save a group through the control's own buttons instead of calling
// modGroup directly.
class GroupOpenSave : public GroupControl
{
protected:
    // Opening belongs to the second tab, so the page is switched after the control has started.
    // The pointer returned is only borrowed; the fixture keeps the control.
    ucGroup* startOnExtractPage()
    {
        start();
        find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
        return control.get();
    }
    // Runs Open with the dialog answering the file (empty: cancelled).
    void open(const QString& file, ScriptedDialogs& dialogs)
    {
        // An empty list is the dialog's answer for Cancel. This helper queues no message answer,
        // so it fits only openings that show no message box.
        dialogs.answerFiles(file.isEmpty() ? QStringList() : QStringList{file});
        button("Open")->trigger();
    }
    // The static cast relies on lvwExtract having a ReportModel set directly, with no proxy model
    // in between.
    ReportModel* listing() const { return static_cast<ReportModel*>(find<QTreeView>("lvwExtract")->model()); }
    // Gives each row's place in screen order. It starts as the entry's number in the group and
    // moves with the row when the listing is sorted, so a row still points to its own member.
    QList<int> places() const
    {
        QList<int> p;
        for (int i = 0; i < listing()->count(); ++i)
            p.append(listing()->row(i).place);
        return p;
    }
    // The four widgets switch together, and the folder list also changes its background: white
    // when usable, any other colour when not.
    void expectExtractFolderControls(bool on)
    {
        for (const char* name : {"lblExtract", "drvExtract", "dirExtract", "cmdNewFolder"})
            EXPECT_EQ(find<QWidget>(name)->isEnabled(), on) << name;
        const QColor white(255, 255, 255);
        EXPECT_EQ(find<QWidget>("dirExtract")->palette().color(QPalette::Base) == white, on);
    }
};

// Follows one successful opening through all it changes: rows, column widths, totals, status
// texts, enabled controls and the remembered path.
TEST_F(GroupOpenSave, OpensAGroupAndListsItsEntries)
{
    const QString path = env.write("GROUP.GRP", threeMembers());
    startOnExtractPage();
    ScriptedDialogs dialogs;
    open(path, dialogs);

    EXPECT_EQ(rows("lvwExtract", 0), QStringList({"GAME.CON", "EMPTY.DAT", "LEVELSTARTS."}));
    // Each column but the last fits its widest entry; the last takes the rest.
    auto* view = find<QTreeView>("lvwExtract");
    EXPECT_TRUE(view->header()->stretchLastSection());
    EXPECT_GT(view->columnWidth(0), view->fontMetrics().horizontalAdvance("LEVELSTARTS."));
    EXPECT_GT(view->columnWidth(2), view->fontMetrics().horizontalAdvance("CON File"));
    EXPECT_EQ(rows("lvwExtract", 1), QStringList({"10", "0", "500"}));
    // The type comes from what follows the last dot. "LEVELSTARTS." lost its extension when it was
    // cut and has nothing after the dot, so it is a plain "File".
    EXPECT_EQ(rows("lvwExtract", 2), QStringList({"CON File", "DAT File", "File"}));
    // The last column names the folder a member was extracted to, so it is blank in a freshly
    // opened group.
    EXPECT_EQ(rows("lvwExtract", 3), QStringList({"", "", ""}));
    EXPECT_EQ(places(), QList<int>({0, 1, 2}));
    EXPECT_EQ(text("lblGroupNameExt"), path);
    EXPECT_EQ(text("lblNumFilesExt"), "3");
    // The size is the sum of the members, 10 + 0 + 500, not the 574 bytes of the file with its
    // directory.
    EXPECT_EQ(text("lblSizeExt"), "510 bytes");
    EXPECT_EQ(text("lblNumExtracted"), "0");
    EXPECT_EQ(statuses, QStringList({"Reading the group, please wait", "Morvane Version 4.0"}));
    EXPECT_TRUE(button("Options")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>("txtExtractLike")->isEnabled());
    expectExtractFolderControls(true);

    ASSERT_EQ(dialogs.calls().size(), 1);
    const platform::FileDialogRequest& first = dialogs.calls()[0].request;
    EXPECT_EQ(first.filter, "Group Files (*.grp)|*.grp");
    EXPECT_EQ(first.initialFolder, env.path() + "/home");
    EXPECT_EQ(first.fileName, "");
    EXPECT_EQ(modGeneral::LastFileOpenDir, path);

    // Sorting the listing as text, the places going with their rows.
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    clickHeader("lvwExtract", 1);
    EXPECT_EQ(rows("lvwExtract", 1), QStringList({"0", "10", "500"}));
    // EMPTY.DAT was entry 1 and is now the first row, so the places read 1, 0, 2. Had they been
    // renumbered by the sort, they would still read 0, 1, 2.
    EXPECT_EQ(places(), QList<int>({1, 0, 2}));
    clickHeader("lvwExtract", 1);
    EXPECT_EQ(rows("lvwExtract", 1), QStringList({"500", "10", "0"}));

    // The second dialog proposes the last file's name, in its folder.
    open("", dialogs);
    const platform::FileDialogRequest& second = dialogs.calls()[1].request;
    EXPECT_EQ(second.fileName, "GROUP.GRP");
    // The remembered value is the path of the file, not of its folder, and it is passed on whole;
    // the name is proposed separately.
    EXPECT_EQ(second.initialFolder, path);
}

// Runs through the openings that bring no members: a cancelled dialog, a group the reader refuses
// and a valid group without entries. Only the last one may replace what is listed.
TEST_F(GroupOpenSave, CancelDamageAndEmptyGroups)
{
    const QString good = env.write("GOOD.GRP", threeMembers());
    const QString damaged = env.write("BAD.GRP", "KenSilverman" + le32(40000));
    const QString empty = env.write("EMPTY.GRP", "KenSilverman" + le32(0));
    startOnExtractPage();
    ScriptedDialogs dialogs;

    open("", dialogs);
    // A cancelled dialog sets the version text again but never the "Reading" text, because no file
    // is read.
    EXPECT_EQ(statuses, QStringList({"Morvane Version 4.0"}));
    EXPECT_FALSE(button("Options")->isEnabled());
    EXPECT_EQ(modGeneral::LastFileOpenDir, "");
    expectExtractFolderControls(false);

    open(good, dialogs);
    statuses.clear();
    // The damaged group needs two answers, the file and then the message box, so it can't go
    // through open().
    dialogs.answerFiles({damaged}).answerMsg(platform::vbOK);
    button("Open")->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList({modGroup::readerFailureMessage()}));
    EXPECT_EQ(statuses, QStringList({"Reading the group, please wait", "Morvane Version 4.0"}));
    EXPECT_EQ(text("lblGroupNameExt"), good);
    // A failed opening must leave the earlier group in place as a whole. Name, rows and totals
    // still describe GOOD.GRP; a mixture of old and new would make the listing lie about the file.
    EXPECT_EQ(rows("lvwExtract", 0), QStringList({"GAME.CON", "EMPTY.DAT", "LEVELSTARTS."}));
    EXPECT_EQ(text("lblNumFilesExt"), "3");
    EXPECT_EQ(text("lblSizeExt"), "510 bytes");
    EXPECT_TRUE(button("Options")->isEnabled());

    open(empty, dialogs);
    EXPECT_TRUE(rows("lvwExtract", 0).isEmpty());
    EXPECT_EQ(text("lblNumFilesExt"), "0");
    EXPECT_EQ(text("lblSizeExt"), "0 bytes");
    // Opening turns the folder controls on even for an empty group, but coming back to the page
    // decides again by the rows in the listing, and with none it turns them off. Options does not
    // depend on the rows and stays enabled.
    expectExtractFolderControls(true);
    find<QTabBar>("tbsTabStrip")->setCurrentIndex(0);
    find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
    expectExtractFolderControls(false);
    EXPECT_TRUE(button("Options")->isEnabled());
}

// Entry names that look like paths or patterns are data while a group is only listed. They have to
// appear unchanged, and none may lead to a file being created, removed or written.
TEST_F(GroupOpenSave, AHostileGroupListsWithoutTouchingTheDisk)
{
    const QString program = env.folder("prog");
    env.write("prog/temp/KEEP.TXT", "mine");
    env.write("EVIL.TXT", "outside");
    // The program folder is moved into the test folder before the control starts, so the snapshots
    // also cover whatever is done below prog/temp.
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", QFile::encodeName(program));
    const QByteArray group = "KenSilverman" + le32(4) + entry("../EVIL.TXT", 1) + entry("/etc/passwd", 1) +
                             entry("*.*", 1) + entry("", 1) + "abcd";
    const QString path = env.write("HOSTILE.GRP", group);
    startOnExtractPage();
    // Taken after the control has started, so that only changes made by the opening count.
    const QStringList before = snapshot(env.path());
    ScriptedDialogs dialogs;
    open(path, dialogs);

    EXPECT_EQ(rows("lvwExtract", 0), QStringList({"../EVIL.TXT", "/etc/passwd", "*.*", ""}));
    EXPECT_EQ(rows("lvwExtract", 2), QStringList({"TXT File", "File", "* File", "File"}));
    EXPECT_EQ(snapshot(env.path()), before);
    EXPECT_EQ(env.read("prog/temp/KEEP.TXT"), "mine");
}

// Goes through Save step by step: nothing listed, dialog cancelled, group written, and written
// again in another sort order. Each block has its own ScriptedDialogs, so calls()[0] is that
// block's first call.
TEST_F(GroupOpenSave, SavingTheListWritesItsGroup)
{
    const QString source = env.folder("src");
    env.write("src/A.CON", QByteArray(10, 'a'));
    env.write("src/B.DAT", QByteArray());
    env.write("src/C.MAP", QByteArray(500, 'c'));
    start();
    find<FolderList>("dirCreate")->SetPath(source);
    const QString target = env.file("NEW.GRP");
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        button("Save")->trigger();
        EXPECT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {"Please select files to include.", platform::vbNoIcon}));
        // With an empty list the command ends before the file dialog, so the message is the only
        // call and no status text is set.
        EXPECT_TRUE(statuses.isEmpty());
    }
    button("Addall")->trigger();
    {
        ScriptedDialogs dialogs;
        modGeneral::LastFileSaveDir = env.file("OLD.GRP");
        dialogs.answerSave("");
        button("Save")->trigger();
        EXPECT_EQ(dialogs.calls()[0].request.filter, "Group Files (*.grp)|*.grp");
        EXPECT_EQ(dialogs.calls()[0].request.initialFolder, env.file("OLD.GRP"));
        // Cancelling must not clear the remembered path, or the next dialog would lose its
        // proposal.
        EXPECT_EQ(modGeneral::LastFileSaveDir, env.file("OLD.GRP"));
        EXPECT_EQ(statuses, QStringList({"Morvane Version 4.0"}));
        EXPECT_FALSE(QFile::exists(target));
    }
    {
        ScriptedDialogs dialogs;
        statuses.clear();
        dialogs.answerSave(target).answerMsg(platform::vbOK);
        button("Save")->trigger();
        EXPECT_EQ(dialogs.messages(), QStringList({"Group file successfully created."}));
        EXPECT_EQ(statuses, QStringList({"Creating the group file, please wait", "Morvane Version 4.0"}));
        EXPECT_EQ(modGeneral::LastFileSaveDir, target);
        const QByteArray expected = "KenSilverman" + le32(3) + entry("A.CON", 10) + entry("B.DAT", 0) +
                                    entry("C.MAP", 500) + QByteArray(10, 'a') + QByteArray(500, 'c');
        EXPECT_EQ(env.read("NEW.GRP"), expected);
    }
    {
        // Sorted descending by name, the directory follows.
        control->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
        clickHeader("lvwGroup", 1);
        clickHeader("lvwGroup", 1);
        ScriptedDialogs dialogs;
        dialogs.answerSave(env.file("DESC")).answerMsg(platform::vbOK); // typed without ".grp"
        button("Save")->trigger();
        EXPECT_EQ(dialogs.calls()[0].request.fileName, "NEW.GRP");
        EXPECT_FALSE(QFile::exists(env.file("DESC")));
        const QByteArray group = env.read("DESC.grp");
        // Entry names start at 16, 32 and 48, so these three reads show the directory in the order
        // of the rows on screen. The second click on the name header has turned that order around.
        EXPECT_EQ(group.mid(16, 5), "C.MAP");
        EXPECT_EQ(group.mid(32, 5), "B.DAT");
        EXPECT_EQ(group.mid(48, 5), "A.CON");
    }
}

// The size noted when a file was added has to match at saving time. Any difference stops the save
// before the old group is replaced.
TEST_F(GroupOpenSave, AChangedSourceStopsTheSaveAndKeepsTheOldGroup)
{
    const QString source = env.folder("src");
    env.write("src/A.CON", QByteArray(10, 'a'));
    env.write("src/B.DAT", QByteArray(3, 'b'));
    const QByteArray old = threeMembers();
    const QString target = env.write("OLD.GRP", old);
    start();
    find<FolderList>("dirCreate")->SetPath(source);
    button("Addall")->trigger();

    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"deleted", [&] { QFile::remove(source + "/B.DAT"); }, [&] { env.write("src/B.DAT", "bbb"); }},
        {"grown", [&] { env.write("src/B.DAT", "bbbb"); }, [&] { env.write("src/B.DAT", "bbb"); }},
    };
    for (const auto& c : cases) {
        c.change();
        ScriptedDialogs dialogs;
        statuses.clear();
        dialogs.answerSave(target).answerMsg(platform::vbOK);
        button("Save")->trigger();
        // Index 1, as call 0 is the save dialog.
        EXPECT_TRUE(dialogs.showed(1, {"The file " + source +
                                           "/B.DAT has changed since it was added to the list.\r\n"
                                           "File group aborted.",
                                       platform::vbExclamation}))
            << c.what;
        EXPECT_EQ(statuses, QStringList({"Creating the group file, please wait", "Morvane Version 4.0"}));
        EXPECT_EQ(env.read("OLD.GRP"), old) << c.what;
        c.undo();
    }

    // A group that is itself a listed source is read whole before it is replaced.
    find<FolderList>("dirCreate")->SetPath(env.path());
    control->AddRows("OLD.GRP");
    ScriptedDialogs dialogs;
    dialogs.answerSave(target).answerMsg(platform::vbOK);
    button("Save")->trigger();
    const QByteArray group = env.read("OLD.GRP");
    // The old group is now the last of three members, so its bytes must end the new file. Emptying
    // the target before reading the sources would destroy this member before it could be copied.
    EXPECT_EQ(group.right(old.size()), old);
    EXPECT_EQ(group.mid(12, 4), le32(3));
}

// Checks Save and Open against each other: what the first page lists before saving must come back
// on the extract page, in the same order.
TEST_F(GroupOpenSave, WhatIsSavedOpensAgainTheSame)
{
    const QString source = tree({"GAME.CON", "NODOT", "e1l1.map", "TILES000.ART", "LONGERNAME.TXT"});
    start();
    find<FolderList>("dirCreate")->SetPath(source);
    button("Addall")->trigger();
    const QStringList names = rows("lvwGroup", 1), sizes = rows("lvwGroup", 2);
    {
        ScriptedDialogs dialogs;
        dialogs.answerSave(env.file("ROUND.GRP")).answerMsg(platform::vbOK);
        button("Save")->trigger();
    }
    find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
    ScriptedDialogs dialogs;
    open(env.file("ROUND.GRP"), dialogs);
    // The group was never opened before, only saved, yet the Open dialog proposes its name. A save
    // thus feeds the proposal of the next opening too.
    EXPECT_EQ(dialogs.calls()[0].request.fileName, "ROUND.GRP");
    QStringList expected = names;
    // Of the five names only this one is longer than 12 characters. "TILES000.ART" has exactly 12
    // and comes back whole. The sizes are compared unchanged, as cutting a name does not touch the
    // content.
    expected.replaceInStrings("LONGERNAME.TXT", "LONGERNAME.T");
    EXPECT_EQ(rows("lvwExtract", 0), expected);
    EXPECT_EQ(rows("lvwExtract", 1), sizes);
}

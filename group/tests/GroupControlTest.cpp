/*
 * Operates a live ucGroup through its tabs, lists, buttons and menus, then reads back what the
 * widgets show. Most of it concerns the pack side: finding source files, adding rows to the group
 * list and removing them again. The folder tests also cover the extract pane, the stored paths and
 * the options record that a folder change resets. Message and input boxes are answered by
 * ScriptedDialogs, which has to be in scope and filled before the command that opens them.
 */
#include "DriveList.h"
#include "ExtractOptions.h"
#include "FileList.h"
#include "FolderList.h"
#include "FolderListing.h"
#include "GroupControlFixture.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "TestEnv.h"
#include "modGeneral.h"
#include "ucGroup.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Mixed case, names without a dot, and near misses such as DUKE.SH for "*.h". Several tests expect
// the count 12 and sizes derived from these names, so a change here reaches them all.
const QStringList kTwelve = {"GAME.CON", "USER.CON", "DEFS.H", "x.h",   "DUKE.SH",   "E1L1.MAP",
                             "e1l2.map", "NODOT",    "README", "a.DMO", "TILES.ART", "BATCH"};

} // namespace

TEST_F(GroupControl, ToolbarAndPagesPerTab)
{
    start();
    auto* tabs = find<QTabBar>("tbsTabStrip");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Create New Group");
    EXPECT_EQ(tabs->tabText(1), "View/Extract Group");

    // Keys with separators between them, and their tooltips.
    QStringList layout;
    // Folds keys, tooltips and separators into one list, so a single comparison covers their order
    // as well.
    for (QAction* a : find<QToolBar>("tbToolBar")->actions())
        layout.append(a->isSeparator() ? "|" : a->objectName() + ":" + a->toolTip());
    EXPECT_EQ(layout, QStringList({"New:New Group", "|", "Save:Save group...", "|",
                                   "Addall:Add all files in folder to group", "|", "Open:Open group...", "|",
                                   "Extract:Extract all files from group", "|", "Options:Set extract options",
                                   "|", "Optimize:Optimize extraction"}));

    // Same order as the enabled flags in the states table, which are matched to these keys by
    // index.
    const char* const keys[] = {"New", "Save", "Addall", "Open", "Extract", "Options", "Optimize"};
    const struct {
        int tab;
        bool enabled[7];
    } states[] = {
        {0, {true, true, true, false, false, false, true}}, // at start
        {1, {false, false, false, true, true, false, true}},
        {0, {true, true, true, false, false, false, true}},
    };
    const char* const extractFolder[] = {"lblExtract", "drvExtract", "dirExtract", "cmdNewFolder"};
    for (const auto& state : states) {
        tabs->setCurrentIndex(state.tab);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(button(keys[k])->isEnabled(), state.enabled[k]) << keys[k] << " on tab " << state.tab;
        for (int page = 0; page < 2; ++page) {
            QWidget* w = find<QWidget>(page == 0 ? "picTc(0)" : "picTc(1)");
            // The control has not been shown yet, so isVisible() would be false for both pages.
            // isVisibleTo() tells whether the page would appear along with its parent.
            EXPECT_EQ(w->isVisibleTo(control.get()), page == state.tab);
            EXPECT_EQ(w->isEnabled(), page == state.tab);
        }
        // No group is open: the extract folder controls stay off, in the page's colour.
        for (const char* name : extractFolder)
            EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
        // A list normally paints its background with the Base colour, which would stand out from
        // the page. While the controls are off, Base must equal the page's Window colour.
        const QColor page = find<QLabel>("lblGroupNameExt")->palette().color(QPalette::Window);
        EXPECT_EQ(find<QWidget>("dirExtract")->palette().color(QPalette::Base), page);
        EXPECT_EQ(find<QWidget>("drvExtract")->palette().color(QPalette::Base), page);
    }

    // Design captions and starting states.
    EXPECT_EQ(text("lblFileCount"), "Files available: (0)");
    EXPECT_EQ(text("lblTotFiles"), "0");
    EXPECT_EQ(text("lblSize"), "0 bytes");
    EXPECT_EQ(text("lblNumFilesExt"), "0");
    EXPECT_EQ(text("lblSizeExt"), "0 bytes");
    EXPECT_EQ(text("lblExtract"), "Extract file(s) to:");
    EXPECT_EQ(find<QLineEdit>("txtAddLike")->maxLength(), 20);
    EXPECT_EQ(find<QLineEdit>("txtExtractLike")->maxLength(), 20);
    EXPECT_FALSE(find<QLineEdit>("txtExtractLike")->isEnabled());
    // The first element names std::pair so that the plain braces after it have a type to take.
    for (const auto& [name, tip] : {std::pair{"cmdAddFilesLike", "Add now"},
                                    {"cmdExtractLike", "Extract now"},
                                    {"cmdNewFolder", "Create new folder..."}}) {
        EXPECT_EQ(find<QToolButton>(name)->toolTip(), tip);
        EXPECT_FALSE(find<QToolButton>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(rows("lvwGroup", 0), QStringList());
    QAbstractItemModel* extract = find<QTreeView>("lvwExtract")->model();
    EXPECT_EQ(extract->headerData(3, Qt::Horizontal).toString(), "Extracted To");
    EXPECT_EQ(find<QTreeView>("lvwGroup")->model()->columnCount(), 6);

    // Tiny sizes lay out without failing.
    control->show();
    for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(40, 900), QSize(900, 30)}) {
        // The control has to be visible for the layout to run, and processEvents() lets it finish
        // at one size before the next is set. Nothing is compared; getting through the loop is the
        // test.
        control->resize(size);
        QCoreApplication::processEvents();
    }
}

TEST_F(GroupControl, DropDownItemsAddTheirPattern)
{
    start();
    // a.hh is added to show that "*.h" must match the whole extension and not just its beginning.
    find<FolderList>("dirCreate")->SetPath(tree(kTwelve + QStringList{"a.hh"}));

    QStringList addTexts, addKeys, extractTexts;
    for (QAction* a : find<QMenu>("mnuAddall")->actions()) {
        addTexts.append(a->text());
        addKeys.append(a->data().toString());
    }
    for (QAction* a : find<QMenu>("mnuExtract")->actions())
        extractTexts.append(a->text());
    const QStringList extensions = {"anm", "art", "con", "dmo", "h", "map", "mid", "rts", "voc", "wav"};
    for (int i = 0; i < extensions.size(); ++i) {
        // value() gives an empty string past the end, so a menu that is too short fails the
        // comparison instead of ending the run.
        EXPECT_EQ(addTexts.value(i), "Add *." + extensions[i]);
        EXPECT_EQ(addKeys.value(i), "*." + extensions[i]);
        EXPECT_EQ(extractTexts.value(i), "Extract *." + extensions[i]);
    }
    EXPECT_EQ(addTexts.size(), 10);
    EXPECT_EQ(extractTexts.size(), 10);

    // The rows pile up from case to case because nothing clears the list: two .h files, then one
    // .dmo, then two .map files make the 5 checked at the end.
    const struct {
        const char* item;
        QStringList added;
    } cases[] = {
        {"Add *.h", {"DEFS.H", "x.h"}},
        {"Add *.dmo", {"DEFS.H", "x.h", "a.DMO"}},
        {"Add *.map", {"DEFS.H", "x.h", "a.DMO", "E1L1.MAP", "e1l2.map"}},
    };
    for (const auto& c : cases) {
        // A caption that matches no action triggers nothing, and the row check that follows then
        // fails.
        for (QAction* a : find<QMenu>("mnuAddall")->actions())
            if (a->text() == c.item) a->trigger();
        EXPECT_EQ(rows("lvwGroup", 1), c.added) << c.item;
        EXPECT_TRUE(find<QTreeView>("lvwGroup")->isEnabled());
    }
    EXPECT_EQ(text("lblTotFiles"), "5");
}

TEST_F(GroupControl, RemembersItsFoldersAcrossARestart)
{
    start();
    restart();
    // A run that changed nothing still writes all four keys.
    QStringList keys;
    for (const auto& entry : platform::settings::GetAllSettings("Paths"))
        keys.append(entry.first + "=" + entry.second);
    // The values are empty although the panes stand in the home folder: falling back to home is
    // not recorded as a folder the user picked.
    EXPECT_EQ(keys,
              QStringList({"LastExtractDir=", "LastFileOpenDir=", "LastFileSaveDir=", "LastFileSelectDir="}));
    EXPECT_EQ(find<FolderList>("dirCreate")->Path(), env.path() + "/home");

    const QString source = tree(kTwelve), target = env.folder("out");
    find<FolderList>("dirCreate")->SetPath(source);
    find<FolderList>("dirExtract")->SetPath(target);
    restart();
    EXPECT_EQ(find<FolderList>("dirCreate")->Path(), source);
    // The remembered folder must also fill the file list and its count, not just the folder pane.
    EXPECT_EQ(find<FileList>("flbFiles")->ListCount(), 12);
    EXPECT_EQ(text("lblFileCount"), "Files available: (12)");
    EXPECT_EQ(find<FolderList>("dirExtract")->Path(), target);

    // Gone folders leave the lists at home, without a message.
    control.reset();
    // Stored while no control exists, so nothing the old one saves on its way out can replace
    // these paths before start() reads them.
    platform::settings::SaveSetting("Paths", "LastFileSelectDir", env.path() + "/gone");
    platform::settings::SaveSetting("Paths", "LastExtractDir", env.path() + "/gone too");
    start();
    EXPECT_EQ(find<FolderList>("dirCreate")->Path(), env.path() + "/home");
    // HOME.TXT is the file SetUp wrote, which proves that the file list was read from home too.
    EXPECT_EQ(find<FileList>("flbFiles")->entries(), QStringList({"HOME.TXT"}));
    EXPECT_EQ(find<FolderList>("dirExtract")->Path(), env.path() + "/home");
}

TEST_F(GroupControl, FolderPanesFollowEachOther)
{
    const QString root = tree(kTwelve);
    env.folder("tree/MAPS OLD");
    const QString volume = env.folder("tree/vol");
    // A subfolder plays the second drive, so the test needs no real volume. The path is captured
    // by value because the source stays installed until TearDown, after this function's locals
    // have gone.
    FolderListing::setDriveSource([volume] { return QStringList({"/", volume}); });
    start();

    auto* dirCreate = find<FolderList>("dirCreate");
    dirCreate->SetPath(root);
    EXPECT_EQ(text("lblFileCount"), "Files available: (12)");
    EXPECT_EQ(modGeneral::LastFileSelectDir, root);

    // One click on a listed folder opens it.
    QListWidgetItem* sub = dirCreate->findItems("vol", Qt::MatchEndsWith).value(0);
    ASSERT_NE(sub, nullptr);
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    QTest::mouseClick(dirCreate->viewport(), Qt::LeftButton, {}, dirCreate->visualItemRect(sub).center());
    EXPECT_EQ(dirCreate->Path(), volume);
    EXPECT_EQ(text("lblFileCount"), "Files available: (0)");
    // This path lies under both "/" and the volume; the drive box must settle on the closer of the
    // two.
    EXPECT_EQ(find<DriveList>("drvCreate")->Drive(), volume);

    // A drive change on the extract pane is an extract folder change.
    auto* dirExtract = find<FolderList>("dirExtract");
    dirExtract->SetPath(root);
    // Sets flags that a folder change must clear, with ConfirmOverwrite off so that turning it on
    // is visible. From "TTTFT" in the order of the fields the change has to give "FFTTF".
    ExtractOptions = {true, true, true, false, true};
    find<QLabel>("lblOption")->setText("kept");
    // Index 1 is the volume, the second entry of the drive source above.
    find<DriveList>("drvExtract")->SetListIndex(1);
    EXPECT_EQ(dirExtract->Path(), volume);
    EXPECT_EQ(modGeneral::LastExtractDir, volume);
    EXPECT_TRUE(ExtractOptions.ConfirmOverwrite);
    EXPECT_FALSE(ExtractOptions.DeleteAll || ExtractOptions.LeaveExisting || ExtractOptions.UseAsDefault);
    EXPECT_TRUE(ExtractOptions.Overwrite);
    EXPECT_EQ(text("lblOption"), "");
    // The drive a folder already lies on changes nothing.
    find<DriveList>("drvExtract")->SetDrive(volume + "/x");
    EXPECT_EQ(dirExtract->Path(), volume);
    // The record is shared by the whole program, so it is put back for the tests that run after
    // this one.
    ExtractOptions = {};
}

TEST_F(GroupControl, NewFolderAsksAgainForAFolderThatIsThere)
{
    const QString root = tree(kTwelve);
    start();
    find<FolderList>("dirExtract")->SetPath(root);
    auto* cmdNewFolder = find<QToolButton>("cmdNewFolder");
    {
        ScriptedDialogs dialogs;
        dialogs.answerInput("MAPS");
        // Emits the signal itself, because the button is off while no group is open and a real
        // click on it would be ignored.
        emit cmdNewFolder->clicked();
        EXPECT_TRUE(QFileInfo(root + "/MAPS").isDir());
        // The new folder must appear in the list while the pane stays in the parent; creating a
        // folder does not enter it.
        EXPECT_FALSE(find<FolderList>("dirExtract")->findItems("MAPS", Qt::MatchEndsWith).isEmpty());
        EXPECT_EQ(find<FolderList>("dirExtract")->Path(), root);
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].text, "Folder to create: ");
        EXPECT_EQ(dialogs.calls()[0].title, "Create new folder in " + root);
    }
    {
        ScriptedDialogs dialogs;
        // The name now exists, so the sequence is prompt, message, prompt again. The last answer
        // declines the second prompt; without it the command would go on asking.
        dialogs.answerInput("MAPS").answerMsg(platform::vbOK).answerInput("", false);
        emit cmdNewFolder->clicked();
        ASSERT_EQ(dialogs.calls().size(), 3);
        EXPECT_TRUE(dialogs.showed(1, {"Folder already exists.", platform::vbExclamation, "Packwell"}));
    }
    {
        ScriptedDialogs dialogs;
        // The parent folders are missing, so creation fails. Unlike a name that already exists,
        // this ends the command after the message: two calls, with no second prompt.
        dialogs.answerInput("no/such/MAPS").answerMsg(platform::vbOK);
        emit cmdNewFolder->clicked();
        ASSERT_EQ(dialogs.calls().size(), 2);
        EXPECT_TRUE(dialogs.calls()[1].text.startsWith("Error creating folder: "));
        EXPECT_EQ(dialogs.calls()[1].icon, platform::vbCritical);
        EXPECT_EQ(dialogs.calls()[1].title, "Packwell");
    }
}

TEST_F(GroupControl, ExploreOpensTheFolderOfItsOwnList)
{
    const QString root = tree(kTwelve);
    // The ampersand is deliberate, since a menu text treats a single one as a shortcut mark.
    const QString target = env.folder("out & about");
    start();
    find<FolderList>("dirCreate")->SetPath(root);
    find<FolderList>("dirExtract")->SetPath(target);
    QList<QUrl> opened;
    // Stands in for the desktop's opener, so no file manager starts. It refers to a local list and
    // must therefore be taken out again before the test returns.
    platform::shell::setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    for (const char* list : {"dirCreate", "dirExtract"}) {
        // The right click decides which list the shared menu item acts on, so it has to come
        // before the trigger. Closing the menu afterwards readies it for the second list.
        QTest::mouseClick(find<FolderList>(list)->viewport(), Qt::RightButton);
        find<QAction>("mnuPopupExplore")->trigger();
        find<QMenu>("mnuPopup")->close();
    }
    platform::shell::setOpener({});
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(root), QUrl::fromLocalFile(target)}));
    // The text dates from the last right click, on dirExtract. "&E" marks the shortcut letter, and
    // "&&" displays as one ampersand.
    EXPECT_EQ(find<QAction>("mnuPopupExplore")->text(), "&Explore " + env.path() + "/out && about");
}

TEST_F(GroupControl, FilesToPackListCommands)
{
    const QString root = tree(kTwelve);
    start();
    control->resize(700, 500);
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    find<FolderList>("dirCreate")->SetPath(root);
    button("Addall")->trigger();
    EXPECT_EQ(rows("lvwGroup", 1), find<FileList>("flbFiles")->entries());
    EXPECT_TRUE(rows("lvwGroup", 1).contains("NODOT"));
    EXPECT_EQ(rows("lvwGroup", 0).value(0), root + "/");
    EXPECT_EQ(text("lblTotFiles"), "12");
    // The files contain their own names, so the total is the sum of the name lengths, 78 for these
    // twelve.
    qint64 bytes = 0;
    for (const QString& name : kTwelve)
        bytes += name.size();
    EXPECT_EQ(text("lblSize"), QString::number(bytes) + " bytes");

    // Sorting by a header: Size as text.
    clickHeader("lvwGroup", 2);
    QStringList sizes = rows("lvwGroup", 2), asText = sizes;
    std::sort(asText.begin(), asText.end());
    EXPECT_EQ(sizes, asText);
    EXPECT_EQ(sizes.first(), "3");

    // AddRows with no name takes the highlighted source file.
    {
        ScriptedDialogs dialogs;
        // Answering No leaves the existing row alone, and AddRows still returns the name it was
        // working on.
        dialogs.answerMsg(platform::vbNo);
        auto* files = find<FileList>("flbFiles");
        files->setCurrentRow(0);
        EXPECT_EQ(control->AddRows(), files->item(0)->text());
        EXPECT_EQ(dialogs.messages().value(0), files->item(0)->text() + " is already in list. Overwrite?");
    }

    // Row 0 is accepted and removes nothing, while 13 lies past the twelve rows and is refused.
    // The count stays at 12 after both.
    EXPECT_TRUE(control->RemoveSelectedRow(0));
    EXPECT_FALSE(control->RemoveSelectedRow(13));
    EXPECT_EQ(text("lblTotFiles"), "12");

    // A double click removes the selected row.
    auto* view = find<QTreeView>("lvwGroup");
    // The row is selected first because the command goes by the selection. The name is read before
    // the signal, since afterwards another file occupies row 0.
    selectRow("lvwGroup", 0);
    const QString first = rows("lvwGroup", 1).first();
    emit view->doubleClicked(view->model()->index(0, 1));
    EXPECT_FALSE(rows("lvwGroup", 1).contains(first));
    EXPECT_EQ(text("lblTotFiles"), "11");

    // Remove by extension and by folder, through the context menu's items.
    const int con = int(rows("lvwGroup", 1).indexOf("USER.CON"));
    selectRow("lvwGroup", con);
    find<QAction>("mnuPopupRemoveExt")->trigger();
    EXPECT_FALSE(rows("lvwGroup", 1).contains("GAME.CON") || rows("lvwGroup", 1).contains("USER.CON"));
    selectRow("lvwGroup", 0);
    // The nine rows left all come from one source folder, so removing that folder empties the
    // list.
    find<QAction>("mnuPopupRemoveDir")->trigger();
    EXPECT_EQ(text("lblTotFiles"), "0");

    button("Addall")->trigger();
    button("New")->trigger();
    EXPECT_EQ(text("lblTotFiles"), "0");
    EXPECT_EQ(text("lblSize"), "0 bytes");
    EXPECT_TRUE(rows("lvwGroup", 0).isEmpty());
}

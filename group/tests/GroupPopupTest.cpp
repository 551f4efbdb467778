/*
 * Tests the popup menu of the group control in two layers. PopupChoice::choose turns a pane's
 * state into a list of items, and it is checked alone with plain values. The SourcePane tests then
 * click on the real lists, read the items from the visible menu and trigger its commands, checking
 * which files end up in the list to pack. Mouse tests need a window that is shown and exposed, so
 * the fixture sees to that before any test body runs.
 */
#include "FileList.h"
#include "FolderList.h"
#include "GroupBytes.h"
#include "GroupControlFixture.h"
#include "PopupChoice.h"
#include "ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

using PopupChoice::Pane;

namespace {

// Separators are told by the item's name, not by an empty caption, and become "-" so that their
// position can be compared too.
QStringList shown(const QList<PopupChoice::Item>& items)
{
    QStringList out;
    for (const auto& item : items)
        out.append(item.name == "mnuSep" ? QString("-") : item.caption);
    return out;
}

} // namespace

// Table of pane states and the menus they must give. The values of an input are the pane, its row
// count, the number of selected rows, a flag, the pane's folder, the highlighted name and the
// folder of the highlighted row.
TEST(PopupChoice, ItemsAndCaptionsPerPaneAndSelection)
{
    const QString options = "Set extract directory &options";
    const struct {
        const char* why;
        PopupChoice::Input in;
        QStringList items;
    } cases[] = {
        {"a folder list, its path in its own case",
         {Pane::dirCreate, 0, 0, true, "/home/Me/Duke3D", "", ""},
         {"&Explore /home/Me/Duke3D"}},
        {"the extract folder list", {Pane::dirExtract, 0, 0, true, "/", "", ""}, {"&Explore /"}},
        {"the files-to-pack list",
         {Pane::lvwGroup, 3, 1, true, "", "defs.h", "/src/Duke/"},
         {"Remove DEFS.H", "Remove files like *.H", "Remove files from /SRC/DUKE/"}},
        {"a row without extension",
         {Pane::lvwGroup, 1, 1, true, "", "BATCH", "/src.d/"},
         {"Remove BATCH", "Remove files like *.", "Remove files from /SRC.D/"}},
        {"an empty files-to-pack list", {Pane::lvwGroup, 0, 0, false, "", "", ""}, {}},
        {"rows but none selected", {Pane::lvwGroup, 2, 0, false, "", "", ""}, {}},
        {"the source list, one highlighted",
         {Pane::flbFiles, 5, 1, true, "/x/games/duke3d", "e1l1.map", ""},
         {"Add E1L1.MAP", "Add all files like *.MAP", "Add all files from /X/GAMES/DUKE3D"}},
        {"the source list, nothing highlighted",
         {Pane::flbFiles, 5, 0, true, "/x/v1.5", "", ""},
         {"Add ", "Add all files like *.", "Add all files from /X/V1.5"}},
        {"the source list in the root",
         {Pane::flbFiles, 1, 1, true, "/", "a.con", ""},
         {"Add A.CON", "Add all files like *.CON", "Add all files from /"}},
        {"the source list, two selected",
         {Pane::flbFiles, 5, 2, true, "/x/games/duke3d", "e1l1.map", ""},
         {"Add all files from /X/GAMES/DUKE3D", "Add all &Selected files",
          "Add all files with selected &Extensions"}},
        {"an empty source list", {Pane::flbFiles, 0, 0, true, "/x", "", ""}, {}},
        {"the listing, one selected",
         {Pane::lvwExtract, 5, 1, true, "", "game.con", ""},
         {"Extract GAME.CON", "Extract all files like *.CON", "Extract &All files from group", "-", options}},
        {"the listing, two selected",
         {Pane::lvwExtract, 5, 2, true, "", "game.con", ""},
         {"Extract &All files from group", "Extract all &Selected files",
          "Extract all files with selected &Extensions", "-", options}},
        {"the listing, none selected", {Pane::lvwExtract, 5, 0, false, "", "", ""}, {}},
        {"an empty listing", {Pane::lvwExtract, 0, 0, false, "", "", ""}, {}},
        {"names shown literally",
         {Pane::lvwExtract, 1, 1, true, "", "r&d.c&n", ""},
         {"Extract R&&D.C&&N", "Extract all files like *.C&&N", "Extract &All files from group", "-",
          options}},
        {"a folder shown literally", {Pane::dirExtract, 0, 0, true, "/a&b", "", ""}, {"&Explore /a&&b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(PopupChoice::choose(c.in)), c.items) << c.why;

    // The items in screen order, by name.
    QStringList names;
    // The captions above do not show which action an item belongs to. The names do, and a wrong
    // one would put the right text on the wrong command.
    for (const auto& item : PopupChoice::choose({Pane::flbFiles, 5, 2, true, "/x", "", ""}))
        names.append(item.name);
    EXPECT_EQ(names, QStringList({"mnuPopupAddDir", "mnuPopupAddMultipleFiles", "mnuPopupAddMultipleExt"}));
}

namespace {

// The names are chosen as near misses. DUKE.SH ends in H without having the extension H; X.M#P and
// X.M1P differ in a character that is a digit wildcard in Like patterns; BATCH and README have no
// dot; A&B.MAP needs its & doubled in the menu.
const QStringList kSources = {"E1L1.MAP", "E2L10.MAP", "E1L1.DMO", "ALPHA.ART", "BETA.ART",
                              "CAT.ART",  "DOG.ART",   "DEFS.H",   "USER.H",    "DUKE.SH",
                              "BATCH",    "X.M#P",     "X.M1P",    "A&B.MAP",   "README"};

} // namespace

// Fixture with a visible control whose source list shows the files of kSources.
class SourcePane : public GroupControl
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, as it provides the environment and the control.
        // The folder is chosen last, so the lists fill in a window that already has its final
        // size.
        GroupControl::SetUp();
        start();
        control->resize(800, 600);
        control->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
        find<FolderList>("dirCreate")->SetPath(tree(kSources));
    }
    FileList* files() const { return find<FileList>("flbFiles"); }
    // Makes the file the current item after dropping the earlier selection, so what a previous
    // case left selected can't join in.
    void highlight(const QString& name) const
    {
        files()->clearSelection();
        files()->setCurrentRow(int(files()->entries().indexOf(name)));
    }
    // Adds to the selection without changing the current item, which keeps "highlighted" and
    // "selected" apart. The name must be in the list: an unknown one gives row -1, for which
    // item() returns null.
    void selectAlso(const QString& name) const
    {
        files()->item(int(files()->entries().indexOf(name)))->setSelected(true);
    }
    QStringList added() const { return rows("lvwGroup", 1); }
    // Over the list's current item, or its corner when it has none.
    void rightClick(const char* pane, Qt::MouseButton b = Qt::RightButton) const
    {
        // The click goes to the viewport, since that is the widget that receives an item view's
        // mouse events and the one whose coordinates visualRect uses.
        auto* view = find<QAbstractItemView>(pane);
        const QModelIndex current = view->currentIndex();
        QTest::mouseClick(view->viewport(), b, {},
                          current.isValid() ? view->visualRect(current).center() : QPoint(5, 5));
    }
    // The menu's visible items, in screen order ("-" for the separator); closes it.
    QStringList menu() const
    {
        auto* popup = find<QMenu>("mnuPopup");
        QStringList items;
        // A menu that did not open gives an empty list, so tests can expect "no menu" in the same
        // way as a list of items.
        if (!popup->isVisible()) return items;
        for (QAction* a : popup->actions())
            if (a->isVisible()) items.append(a->isSeparator() ? QString("-") : a->text());
        // Closed after reading, so the next press starts without an open popup and a later empty
        // result can't come from a menu left over.
        popup->close();
        return items;
    }
    // Triggers the action by its name, whether or not the menu was opened before.
    void item(const char* name) const { find<QAction>(name)->trigger(); }
};

// Typing a pattern and pressing Return, or clicking the button, adds the files that match it,
// without regard to case.
TEST_F(SourcePane, ThePatternBox)
{
    auto* box = find<QLineEdit>("txtAddLike");
    auto* add = find<QToolButton>("cmdAddFilesLike");
    // Twenty-one characters are typed and the box keeps twenty; the last "1" is dropped.
    QTest::keyClicks(box, "123456789012345678901");
    EXPECT_EQ(box->text(), "12345678901234567890");
    EXPECT_TRUE(add->isEnabled());
    box->clear();
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(added().isEmpty());

    const struct {
        const char* typed;
        QStringList added;
    } cases[] = {
        {"e?l*.map", {"E1L1.MAP", "E2L10.MAP"}},
        {"[A-C]*.ART", {"ALPHA.ART", "BETA.ART", "CAT.ART"}},
        {"[A", {}},
        {"readme", {"README"}},
    };
    for (const auto& c : cases) {
        button("New")->trigger();
        box->setText(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        // The pattern stays in the box after the files are added, so it can be changed and used
        // again.
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(added(), c.added) << c.typed;
    }
    // The button does the same.
    button("New")->trigger();
    box->setText("*.h");
    add->click();
    // DUKE.SH is not added, because the pattern requires the dot right before the H.
    EXPECT_EQ(added(), QStringList({"DEFS.H", "USER.H"}));
}

// Runs each add command on a given selection and compares the files added, in order, with what is
// expected.
TEST_F(SourcePane, TheAddCommandsOfTheMenu)
{
    const struct {
        const char* why;
        QStringList highlighted; // the first is highlighted, all are selected
        const char* item;
        QStringList added;
    } cases[] = {
        {"the highlighted file", {"DEFS.H"}, "mnuPopupAddFile", {"DEFS.H"}},
        {"its extension, never DUKE.SH", {"DEFS.H"}, "mnuPopupAddExt", {"DEFS.H", "USER.H"}},
        {"no extension adds nothing", {"BATCH"}, "mnuPopupAddExt", {}},
        {"X.M#P, not X.M1P", {"X.M#P"}, "mnuPopupAddExt", {"X.M#P"}},
        {"the folder, names without a dot too", {"BATCH"}, "mnuPopupAddDir", kSources},
        {"the selected files", {"X.M1P", "BATCH"}, "mnuPopupAddMultipleFiles", {"BATCH", "X.M1P"}},
        {"two .MAP files: each .MAP once",
         {"E1L1.MAP", "E2L10.MAP", "BATCH"},
         "mnuPopupAddMultipleExt",
         {"E1L1.MAP", "E2L10.MAP", "A&B.MAP"}},
    };
    for (const auto& c : cases) {
        button("New")->trigger();
        highlight(c.highlighted.first());
        for (const QString& name : c.highlighted)
            selectAlso(name);
        item(c.item);
        QStringList expected = c.added;
        // For these two commands the expected order is that of the source list, so it is taken
        // from the list itself and replaces the names given in the table.
        if (QString(c.item) == "mnuPopupAddDir") {
            expected = files()->entries();
        } else if (QString(c.item) == "mnuPopupAddMultipleExt") {
            expected = {};
            for (const QString& name : files()->entries())
                if (name.endsWith(".MAP")) expected.append(name);
        }
        EXPECT_EQ(added(), expected) << c.why;
        EXPECT_EQ(text("lblTotFiles"), QString::number(expected.size())) << c.why;
    }

    // A double click adds the highlighted file.
    button("New")->trigger();
    highlight("README");
    // The signal is emitted directly, so this checks what a double click is connected to and not
    // the mouse handling of the list.
    emit files()->itemDoubleClicked(files()->currentItem());
    EXPECT_EQ(added(), QStringList({"README"}));
}

// Walks through the panes of the first page in one run. The steps build on each other: the files
// added from the source list are the rows used for the remove menu.
TEST_F(SourcePane, TheMenuOverEachPane)
{
    auto* popup = find<QMenu>("mnuPopup");
    // The left button never opens it; no menu over empty lists.
    for (const char* pane : {"dirCreate", "flbFiles", "lvwGroup"}) {
        rightClick(pane, Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible()) << pane;
    }
    rightClick("lvwGroup");
    EXPECT_EQ(menu(), QStringList());

    // The source list: right and middle buttons.
    highlight("A&B.MAP");
    rightClick("flbFiles");
    // The expected folder is built in the way captions are: in capitals, with each & doubled,
    // since the path of the test folder is not known beforehand.
    const QString folder = env.path().toUpper().replace("&", "&&") + "/TREE";
    EXPECT_EQ(menu(),
              QStringList({"Add A&&B.MAP", "Add all files like *.MAP", "Add all files from " + folder}));
    selectAlso("BATCH");
    rightClick("flbFiles", Qt::MiddleButton);
    EXPECT_EQ(menu(), QStringList({"Add all files from " + folder, "Add all &Selected files",
                                   "Add all files with selected &Extensions"}));
    // The press did not move the selection.
    EXPECT_EQ(files()->selectedItems().size(), 2);

    // The files-to-pack list shows names literally.
    item("mnuPopupAddMultipleFiles");
    auto* group = find<QTreeView>("lvwGroup");
    group->selectionModel()->select(group->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    rightClick("lvwGroup");
    // The rows of this list carry their folder with a slash at the end, so the caption ends in
    // "/", unlike the one for adding a whole folder.
    EXPECT_EQ(menu(), QStringList({"Remove A&&B.MAP", "Remove files like *.MAP",
                                   "Remove files from " + folder + "/"}));
    item("mnuPopupRemoveFile");
    EXPECT_EQ(added(), QStringList({"BATCH"}));

    // A highlighted subfolder becomes the current one first; Explore names it in its own case.
    env.folder("tree/Maps Old");
    auto* dirCreate = find<FolderList>("dirCreate");
    // The subfolder was created after the list had been filled, so it appears only after a
    // refresh.
    dirCreate->Refresh();
    const QListWidgetItem* sub = dirCreate->findItems("Maps Old", Qt::MatchEndsWith).value(0);
    // value(0) gives null when nothing was found, and the check stops the test before that pointer
    // is used.
    ASSERT_NE(sub, nullptr);
    dirCreate->setCurrentItem(const_cast<QListWidgetItem*>(sub));
    rightClick("dirCreate");
    EXPECT_EQ(dirCreate->Path(), env.path() + "/tree/Maps Old");
    // The file list follows the new folder, which is empty. That is also why the right click on it
    // below opens no menu.
    EXPECT_EQ(files()->ListCount(), 0);
    EXPECT_EQ(menu(), QStringList({"&Explore " + QString(env.path() + "/tree/Maps Old").replace("&", "&&")}));
    rightClick("flbFiles");
    EXPECT_EQ(menu(), QStringList());
}

// The listing has no menu before a group is opened, nor afterwards until a row is selected. Then
// one or two selected rows decide which extract items are offered.
TEST_F(SourcePane, TheMenuOverTheListing)
{
    // A group of two entries, opened on the extract page.
    const QString path = env.write("G.GRP", groupOf({{"GAME.CON", "g"}, {"E1L1.MAP", "m"}}));
    find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
    rightClick("lvwExtract");
    EXPECT_EQ(menu(), QStringList());
    {
        ScriptedDialogs dialogs;
        dialogs.answerFiles({path});
        button("Open")->trigger();
    }
    rightClick("lvwExtract");
    EXPECT_EQ(menu(), QStringList());
    auto* view = find<QTreeView>("lvwExtract");
    view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    rightClick("lvwExtract");
    const QString options = "Set extract directory &options";
    EXPECT_EQ(menu(), QStringList({"Extract GAME.CON", "Extract all files like *.CON",
                                   "Extract &All files from group", "-", options}));
    // Select without Clear adds the second row to the first, which makes the two selected rows
    // that the other menu needs.
    view->selectionModel()->select(view->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    rightClick("lvwExtract", Qt::MiddleButton);
    EXPECT_EQ(menu(), QStringList({"Extract &All files from group", "Extract all &Selected files",
                                   "Extract all files with selected &Extensions", "-", options}));
    // The extract items reach their commands: into an empty folder, each once.
    find<FolderList>("dirExtract")->SetPath(env.folder("out"));
    statuses.clear();
    item("mnuPopupExtractMultipleFiles");
    EXPECT_EQ(rows("lvwExtract", 3), QStringList({env.path() + "/out", env.path() + "/out"}));
    EXPECT_EQ(text("lblNumExtracted"), "2");
}

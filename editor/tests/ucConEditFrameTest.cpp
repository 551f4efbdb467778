/*
 * Drives the control the way a user would, by clicks, keys and triggered actions, and compares the
 * toolbar, pane strip, context menu, template files and recent list with literal tables. Each test
 * builds the control through make(), so whatever it reads at start-up, such as stored recent
 * files, must be in place before that call. Answers to dialogs are queued before the step that
 * asks, and the recorded calls add up through a test, so the expected counts are running totals.
 * Order matters in the tables: a moved item fails like a renamed one.
 */
#include "EditorFixture.h"

#include <QFile>
#include <QTabBar>
#include <QToolButton>

using namespace platform;

namespace {

// A menu's items as "text|key", separators as "-|key".
QStringList itemsOf(const QMenu* menu)
{
    QStringList out;
    // A separator keeps its object name, so a named one reads "-|Sep" and an unnamed one "-|";
    // both kinds occur in the lists below.
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text()) + "|" + a->objectName();
    return out;
}

} // namespace

// Checks the toolbar entry by entry against a table, then the three drop-downs as whole lists, so
// an added, lost or moved item shows up.
TEST_F(EditorTest, ToolbarEntriesAndDropDowns)
{
    ucConEdit& w = make();
    // Rows with the key "-" stand for separators. Only their place and kind are checked; the other
    // columns of such a row are never read.
    struct Entry {
        const char* key;
        const char* tooltip;
        bool dropDown;
        bool checkable;
        bool checked;
    } entries[] = {
        {"FileNew", "New con file", true, false, false},
        {"-", "", false, false, false},
        {"FileOpen", "Open con file", false, false, false},
        {"FileClose", "Close con file", false, false, false},
        {"FileSave", "Save con file", false, false, false},
        {"-", "", false, false, false},
        {"Cut", "Cut", false, false, false},
        {"Copy", "Copy", false, false, false},
        {"Paste", "Paste", false, false, false},
        {"Find", "Find...", false, false, false},
        {"-", "", false, false, false},
        {"Tools", "Tools", true, false, false},
        {"-", "", false, false, false},
        {"RandAll", "Randomize all sections", false, false, false},
        {"RandSec", "Randomize current section", true, false, false},
        {"-", "", false, false, false},
        {"Convert", "Convert con to Version 1.5", false, false, false},
        {"Colorize", "Colorize code editor", false, true, false},
        {"-", "", false, false, false},
        {"ShowTabs", "Show/Hide Tabs", false, true, true},
    };
    const QList<QAction*> actions = w.tbToolBar->actions();
    // This has to stop the test rather than just record a failure: the loop indexes entries by the
    // action's position and would run past the table if the toolbar were longer.
    ASSERT_EQ(actions.size(), std::size(entries));
    for (int i = 0; i < actions.size(); ++i) {
        const Entry& e = entries[i];
        QAction* a = actions[i];
        if (QString(e.key) == "-") {
            EXPECT_TRUE(a->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(a->objectName(), e.key);
        EXPECT_EQ(a->toolTip(), e.tooltip) << e.key;
        EXPECT_FALSE(a->icon().isNull()) << e.key;
        EXPECT_TRUE(a->isEnabled()) << e.key;
        EXPECT_EQ(a->menu() != nullptr, e.dropDown) << e.key;
        EXPECT_EQ(a->isCheckable(), e.checkable) << e.key;
        EXPECT_EQ(a->isChecked(), e.checked) << e.key;
        if (e.dropDown) {
            // MenuButtonPopup splits the button into a face that triggers the action and an arrow
            // that opens the menu. Without it FileNew could not both start a file by its face and
            // offer the other templates.
            auto* tool = qobject_cast<QToolButton*>(w.tbToolBar->widgetForAction(a));
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->popupMode(), QToolButton::MenuButtonPopup) << e.key;
        }
    }

    // The list ends in a separator because no recent files are stored yet. These nine entries,
    // separators counted, are the offset from which the recent-files test reads its items.
    EXPECT_EQ(itemsOf(button("FileNew")->menu()),
              QStringList({"User.con: 1.3D|13DU", "User.con: 1.4/1.5 |15AU", "-|", "Defs.con: 1.3D |13DD",
                           "Defs.con: 1.4/1.5|15AD", "-|", "Game.con: 1.3D |13DG", "Game.con: 1.4/1.5|15AG",
                           "-|"}));
    EXPECT_EQ(itemsOf(button("Tools")->menu()),
              QStringList({"Comment Block /* */|CommentBlock", "Comment Line //|CommentLine", "-|Sep",
                           "Uppercase Selected Text|Uppercase", "Lowercase Selected Text|Lowercase", "-|spc",
                           "Indent Selected Text|Indent", "-|spc2", "Parameter Info|Parameter"}));
    EXPECT_EQ(itemsOf(button("RandSec")->menu()),
              QStringList({"Randomize Player Items|Player", "Randomize Weapon Items|Weapon",
                           "Randomize Enemy Items|Enemy", "Randomize Misc Items|Misc"}));
}

// Ties the pane strip to the things that depend on it: the RandSec button, the enabled state of
// the six panes, and the height left for the editor.
TEST_F(EditorTest, PaneTabsRandSecAndShowTabs)
{
    ucConEdit& w = make();
    QStringList tabs;
    // The key sits in the tab data, apart from the caption, so both are compared together.
    for (int k = 0; k < w.tbsCon->count(); ++k)
        tabs << w.tbsCon->tabText(k) + "|" + w.tbsCon->tabBar()->tabData(k).toString();
    EXPECT_EQ(tabs, QStringList({"Player Items|Player", "Weapon Items|Weapon", "Enemy Items|Enemy",
                                 "Misc Items|Misc", "Levels/Maps|Level", "Functions|Functions"}));
    EXPECT_EQ(w.tbsCon->currentIndex(), 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(w.fraCon[k], nullptr);

    // Tab 0 is current at the start, so beginning with 4 makes the first click a real change. The
    // order shows RandSec going off, coming back at 0 and going off again, and it ends on 5, the
    // pane expected back after hiding and showing.
    for (int k : {4, 5, 0, 1, 2, 3, 5}) {
        QTest::mouseClick(w.tbsCon->tabBar(), Qt::LeftButton, {}, w.tbsCon->tabBar()->tabRect(k).center());
        ASSERT_EQ(w.tbsCon->currentIndex(), k);
        // Tabs 0 to 3 are the item panes, which have a section to randomize. For 4 and 5,
        // Levels/Maps and Functions, the button must be off.
        EXPECT_EQ(button("RandSec")->isEnabled(), k <= 3) << k;
        // Just the pane of the selected tab may be enabled; after a click on 4, for example,
        // picCon[4] is on and the other five are off.
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(w.picCon[p]->isEnabled(), p == k) << k << " " << p;
    }

    // Hidden, the strip's room goes to the editor; shown, the same pane is back.
    const int editorHeight = w.tbsRtb->height();
    button("ShowTabs")->trigger();
    EXPECT_FALSE(button("ShowTabs")->isChecked());
    EXPECT_FALSE(w.tbsCon->isVisible());
    EXPECT_GT(w.tbsRtb->height(), editorHeight);
    // Hiding the strip switches off the selected pane too, although the tab index stays at 5, as
    // the check after showing it again proves.
    for (QWidget* pane : w.picCon)
        EXPECT_FALSE(pane->isEnabled());
    button("ShowTabs")->trigger();
    EXPECT_TRUE(w.tbsCon->isVisible());
    EXPECT_EQ(w.tbsCon->currentIndex(), 5);
    EXPECT_TRUE(w.picCon[5]->isEnabled());
    EXPECT_EQ(w.tbsRtb->height(), editorHeight);

    // Tiny sizes lay out without failing.
    for (QSize size : {QSize(0, 0), QSize(5, 5), QSize(300, 40)}) {
        w.resize(size);
        // The layout work a resize posts is done here, before the height is read.
        QCoreApplication::processEvents();
        EXPECT_GE(w.tbsRtb->height(), 0);
    }
}

// The menu's items get their enabled state at the press that opens it, so each case below sets up
// the text first and then presses a button.
TEST_F(EditorTest, ContextMenuEnablingAtAMousePress)
{
    ucConEdit& w = make();
    QStringList captions;
    for (const QAction* a : w.mnuRtbPopup->actions()) {
        // A submenu shows up among the actions as its menu action, which has no object name here,
        // so the menu's own name is added in the middle. That gives "|mnuRtbPopupFile|&File..."
        // for a submenu and "mnuRtbPopupFind||F&ind..." for a plain item.
        captions << a->objectName() + "|" + (a->menu() ? a->menu()->objectName() : QString()) + "|" +
                        (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->menu())
            for (const QAction* sub : a->menu()->actions())
                captions << "  " + sub->objectName() + "|" +
                                (sub->isSeparator() ? QStringLiteral("-") : sub->text());
    }
    EXPECT_EQ(captions, QStringList({"|mnuRtbPopupFile|&File...",
                                     "  mnuRtbPopupFileOpen|&Open",
                                     "  mnuRtbPopupFileClose|&Close",
                                     "  mnuRtbPopupFileSave|&Save",
                                     "  mnuRtbPopupFileSaveAs|Save &As...",
                                     "|mnuRtbPopupEdit|&Edit",
                                     "  mnuRtbPopupEditUndo|&Undo\tCtrl+Z",
                                     "  mnuPopupSpcOne|-",
                                     "  mnuRtbPopupEditCut|C&ut\tCtrl+X",
                                     "  mnuRtbPopupEditCopy|&Copy\tCtrl+C",
                                     "  mnuRtbPopupEditPaste|&Paste\tCtrl+V",
                                     "  mnuRtbPopupEditDelete|&Delete",
                                     "  mnuRtbPopupEditSel|&Select All\tCtrl+A",
                                     "mnuPopupSpcTwo||-",
                                     "|mnuRtbPopupTools|&Tools",
                                     "  mnuRtbPopupToolsUpper|&Uppercase",
                                     "  mnuRtbPopupToolsLower|&Lowercase",
                                     "  mnuSpc1|-",
                                     "  mnuRtbPopupToolsMremark|Re&mark (/* */)",
                                     "  mnuRtbPopupToolsRremark|&Remark (//)",
                                     "  mnuSpc2|-",
                                     "  mnuRtbPopupToolsIndent|&Indent",
                                     "  mnuspc4|-",
                                     "  mnuRtbPopupToolsParameters|&Parameter Info",
                                     "mnuspc3||-",
                                     "mnuRtbPopupFind||F&ind...\tCtrl+F",
                                     "mnuRtbPopupFindNext||Find &Next\tF3"}));
    // No shortcut of the menu competes with the editor's own keys.
    for (const QAction* a : w.mnuRtbPopup->findChildren<QAction*>())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();

    auto* save = w.findChild<QAction*>("mnuRtbPopupFileSave");
    auto* saveAs = w.findChild<QAction*>("mnuRtbPopupFileSaveAs");
    auto* undo = w.findChild<QAction*>("mnuRtbPopupEditUndo");
    // In a scrolling text widget the mouse events arrive at the viewport, so the clicks must go
    // there and not to the editor itself.
    QWidget* area = current()->viewport();

    // Nothing has been typed into the empty first tab, so there is nothing to save or undo.
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w.mnuRtbPopup->isVisible());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAs->isEnabled());
    EXPECT_FALSE(undo->isEnabled());
    // Hidden after each case, so that the next isVisible() check can be satisfied only by a new
    // press.
    w.mnuRtbPopup->hide();

    typeAtEnd("define");
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w.mnuRtbPopup->isVisible());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAs->isEnabled());
    EXPECT_TRUE(undo->isEnabled());
    w.mnuRtbPopup->hide();

    // This takes the undo steps away but leaves the text, so Undo must go off because of the stack
    // and not because the text is empty. The middle button opens the menu as well.
    current()->document()->clearUndoRedoStacks();
    QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w.mnuRtbPopup->isVisible());
    EXPECT_FALSE(undo->isEnabled());
    w.mnuRtbPopup->hide();

    // A left click shows nothing, and leaves Save off.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(w.mnuRtbPopup->isVisible());
    // The typed text is still unsaved here, so Save is off because of the left press and not for
    // want of changes.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAs->isEnabled());
}

// Follows a template from the program folder into an untitled tab, and from there through the Save
// dialog into a file of its own.
TEST_F(EditorTest, NewFilesFromTheProgramFoldersTemplates)
{
    // The CR LF ends and the 0xA0 byte are there to be lost: QTextDocument::toPlainText() gives
    // "\n" for a line end and a plain space for a no-break space, so a file saved from it would
    // differ.
    const QByteArray user13 = "// USER.CON 1.3D\r\ndefine MAXPLAYERHEALTH 100\r\n\xa0\r\n";
    const struct {
        const char* key;
        const char* stored; // the case the game's files came in
    } templates[] = {{"13DU", "MVUser.dat"},  {"15AU", "mvuserp.DAT"}, {"13DD", "MVDEFS.DAT"},
                     {"15AD", "mvdefsp.dat"}, {"13DG", "MvGame.dat"},  {"15AG", "MVGAMEP.dat"}};
    // The other templates hold just their key, so the text of a tab tells which file was read. The
    // QString around "13DU" makes the comparison go by content; two char pointers would be
    // compared by address.
    for (const auto& t : templates)
        env.write("prog/" + QString(t.stored), t.key == QString("13DU") ? user13 : QByteArray(t.key));
    ucConEdit& w = make();

    for (const auto& t : templates) {
        w.tbToolBar_ButtonMenuClick(t.key);
        const int k = w.GetCurrentIndex();
        EXPECT_EQ(w.tabCaption(k), "Untitled");
        EXPECT_EQ(w.tabPath(k), "Untitled");
        EXPECT_EQ(w.tabMarker(k), "BlackDot");
        EXPECT_EQ(w.editor(k)->colourState, ColourState::BW);
        EXPECT_FALSE(w.editor(k)->document()->isUndoAvailable());
        if (t.key != QString("13DU")) {
            EXPECT_EQ(text(k), t.key);
        }
    }
    // The first template fills the empty tab and the other five add one each. They all share the
    // path "Untitled", which must not make one select another's tab.
    ASSERT_EQ(w.fileCount(), 6);
    EXPECT_EQ(w.editor(0)->fileText(), QString::fromLatin1(user13));
    // A template is not a file the user opened, so it stays out of the recent list.
    EXPECT_TRUE(w.recent().items().isEmpty());

    // The face starts the 1.4/1.5 user script.
    button("FileNew")->trigger();
    EXPECT_EQ(text(w.GetCurrentIndex()), "15AU");

    // "&Save" of a new file asks for a name; the template stays as it was.
    w.tbsRtb->setCurrentIndex(0);
    typeAtEnd("x");
    const QString saved = env.file("cons/user.con");
    dialogs.answerSave(saved);
    w.findChild<QAction*>("mnuRtbPopupFileSave")->trigger();
    EXPECT_EQ(dialogs.calls().size(), 1);
    // The template ends in CR LF, so the typed x forms a last line without a line end, and it must
    // be saved without one.
    EXPECT_EQ(env.read("cons/user.con"), user13 + "x");
    EXPECT_EQ(env.read("prog/MVUser.dat"), user13);
    EXPECT_EQ(w.tabCaption(0), "user.con");

    // A missing template says where it belongs and opens nothing.
    QFile::remove(env.file("prog/MVDEFS.DAT"));
    dialogs.answerMsg(vbOK);
    w.NewConFile("13DD");
    ASSERT_EQ(dialogs.calls().size(), 2);
    // The warning gives the lower-case name that was asked for, not MVDEFS.DAT, the name under
    // which the template was stored.
    EXPECT_TRUE(dialogs.showed(1, {"File " + env.file("prog/mvdefs.dat") + " not found.", vbExclamation}));
    EXPECT_EQ(w.fileCount(), 7);

    // Keys that name nothing do nothing.
    for (const char* key : {"Sep", "spc", "spc2", "15A", "bogus"})
        w.tbToolBar_ButtonMenuClick(key);
    // Tabs and dialog calls stay at 7 and 2, so an unknown key neither opens a file nor shows a
    // warning.
    w.tbToolBar_ButtonClick("bogus");
    EXPECT_EQ(w.fileCount(), 7);
    EXPECT_EQ(dialogs.calls().size(), 2);
}

TEST_F(EditorTest, RecentFilesInTheFileNewDropDown)
{
    QStringList paths;
    // Each file holds its own name as text, so the text of a tab can later be compared with the
    // title of its path.
    for (const char* name : {"a.con", "b.con", "c.con", "d.con", "e.con", "f.con"})
        paths << con(name, name);
    auto recentItems = [this] {
        QStringList out;
        const QList<QAction*> all = button("FileNew")->menu()->actions();
        // Skips the nine fixed entries of the drop-down, the template items and their separators.
        for (int i = 9; i < all.size(); ++i)
            out << all[i]->text() + " " + all[i]->data().toString();
        return out;
    };
    // The numbers index paths, so 5 is f.con; the newest comes first.
    auto expected = [&](std::initializer_list<int> order) {
        QStringList out;
        for (int i : order)
            out << ConRecent::titleOf(paths[i]) + " " + paths[i];
        return out;
    };
    {
        ucConEdit& w = make();
        for (const QString& p : paths)
            w.OpenConFile(p);
        // Six files were opened and five are kept: a.con, index 0, is the oldest and drops out.
        EXPECT_EQ(recentItems(), expected({5, 4, 3, 2, 1}));
        // The stored list is cut to five along with the menu.
        EXPECT_EQ(settings::GetAllSettings("PreviousCons").size(), 5);
        EXPECT_EQ(settings::GetSetting("PreviousCons", "A.CON", "gone"), "gone");
        // c.con sits in tab 2. Opening it again while it is listed must leave it in fourth place
        // and not move it to the front.
        w.CloseConFile(2);
        w.OpenConFile(paths[2]);
        EXPECT_EQ(recentItems(), expected({5, 4, 3, 2, 1}));
    }
    // After a restart: the same items, and each opens its file.
    edit.reset();
    ucConEdit& w = make();
    EXPECT_EQ(recentItems(), expected({5, 4, 3, 2, 1}));
    const QList<QAction*> all = button("FileNew")->menu()->actions();
    // The action pointers were taken before the loop, so it depends on the items staying in place
    // while files that are already listed are opened.
    for (int i = 9; i < all.size(); ++i) {
        all[i]->trigger();
        EXPECT_EQ(w.tabPath(w.GetCurrentIndex()), all[i]->data().toString());
        EXPECT_EQ(text(w.GetCurrentIndex()), ConRecent::titleOf(all[i]->data().toString()));
    }
    // The first item reuses the empty tab of the new control and the other four add tabs.
    EXPECT_EQ(w.fileCount(), 5);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

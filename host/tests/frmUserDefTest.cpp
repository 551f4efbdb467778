/*
 * Follows user-defined menu entries through the manager dialog, the settings store, the rebuilt
 * menu and the opening of their files. The dialog edits two lists, added and removed, and closing
 * it saves the added list and updates the menu it was given. File pickers, message boxes and the
 * system's file opener are replaced by scripted ones, so their answers must be in place before the
 * click or trigger that needs them. The modUserMenu functions are also called directly, to prepare
 * stored entries and to open them by name.
 */
#include "frmUserDef.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "TestEnv.h"
#include "modUserMenu.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

using platform::settings::Entries;
using platform::settings::GetAllSettings;

namespace {

// Keeps the list order, so the comparisons check positions as well as names.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The "User Defined" menu as the main window has it.
struct UserMenu {
    // The entries follow these two fixed actions, which is why entries() skips two. The separator
    // starts hidden because there is nothing below it yet.
    UserMenu()
    {
        menu.addAction("&Menu Manager");
        separator = menu.addSeparator();
        separator->setVisible(false);
    }
    QStringList names() { return modUserMenu::EntryNames(&menu, separator); }
    QList<QAction*> entries() { return menu.actions().mid(2); }
    QMenu menu;
    QAction* separator;
};

class UserDefTest : public ::testing::Test
{
protected:
    // The opener and the current folder belong to the whole process, and opening an entry changes
    // the folder. The openers set by the tests also capture local variables by reference, so they
    // must not outlive the test.
    void TearDown() override
    {
        platform::shell::setOpener({});
        QDir::setCurrent(m_cwd);
    }

    // Picks the file, then types the name over the suggested one and adds.
    void add(frmUserDef& dlg, const QString& path, const QString& name)
    {
        dialogs.answerFiles({path});
        dlg.cmdUserDefDir->click();
        // The name has to be set after the picker closes, because picking a file puts its file
        // name in this box.
        dlg.txtUserDefMnuName->setText(name);
        dlg.cmdAdd->click();
    }

    void select(QListWidget* list, int row) { list->setCurrentRow(row); }

    TestEnv env;
    ScriptedDialogs dialogs;
    QString m_cwd = QDir::currentPath();
};

} // namespace

TEST_F(UserDefTest, EntriesComeBackAfterARestartInTheOrderShown)
{
    // The names used with these files are awkward on purpose: one holds "&", one holds "/" and a
    // blank, and one is nothing but blanks.
    const QString notes = env.write("docs/Notes.txt", "n");
    const QString tool = env.write("bin/tool", "t");
    const QString readme = env.write("docs/read me", "r");
    UserMenu before;
    modUserMenu::RebuildUserMenu(&before.menu, before.separator);
    EXPECT_FALSE(before.separator->isVisible());
    {
        frmUserDef dlg(&before.menu, before.separator);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "User Defined Menus");
        add(dlg, notes, "Tom & Jerry");
        add(dlg, tool, "a/b c");
        // Three blanks count as a name; an empty box would be refused.
        add(dlg, readme, "   ");
        EXPECT_EQ(texts(dlg.lstAdded), (QStringList{"Tom & Jerry", "a/b c", "   "}));
        EXPECT_EQ(dlg.fraManager->title(), "Menu Manager");

        select(dlg.lstAdded, 2);
        dlg.cmdUp->click();
        EXPECT_EQ(texts(dlg.lstAdded), (QStringList{"Tom & Jerry", "   ", "a/b c"}));
        // The selection moves with the entry from row 2 to row 1, so repeated clicks keep moving
        // the same one.
        EXPECT_EQ(dlg.lstAdded->currentRow(), 1);
        EXPECT_EQ(dlg.fraManager->title(), readme);

        select(dlg.lstAdded, 0);
        dlg.cmdRemove->click();
        EXPECT_EQ(texts(dlg.lstRemoved), QStringList{"Tom & Jerry"});
        EXPECT_TRUE(dlg.lstAdded->selectedItems().isEmpty());
        EXPECT_EQ(dlg.fraManager->title(), notes); // stays with the entry last selected
        select(dlg.lstRemoved, 0);
        dlg.cmdAddBack->click();
        // A restored entry goes to the end of the list, not back to its old place: "Tom & Jerry"
        // was first and is now last.
        EXPECT_EQ(texts(dlg.lstAdded), (QStringList{"   ", "a/b c", "Tom & Jerry"}));
        EXPECT_EQ(dlg.lstRemoved->count(), 0);
        dlg.close(); // the close box saves like OK
    }
    const QStringList shown{"   ", "a/b c", "Tom & Jerry"};
    EXPECT_EQ(before.names(), shown);
    EXPECT_TRUE(before.separator->isVisible());
    EXPECT_EQ(before.entries().last()->text(), "Tom && Jerry"); // "&" is no access key
    // Each key is the entry's name followed by "Name", so the entry of three blanks is stored
    // under "   Name".
    EXPECT_EQ(GetAllSettings("MenuName"),
              (Entries{{"   Name", "   "}, {"a/b cName", "a/b c"}, {"Tom & JerryName", "Tom & Jerry"}}));

    // This second menu stands for the restart: it shares nothing with the first, so its entries
    // can come from the store alone.
    UserMenu after;
    modUserMenu::RebuildUserMenu(&after.menu, after.separator);
    EXPECT_EQ(after.names(), shown);
    EXPECT_TRUE(after.separator->isVisible());

    // Reopened, the dialog lists the menu's entries with their paths; the menu opens them.
    frmUserDef dlg(&after.menu, after.separator);
    EXPECT_EQ(texts(dlg.lstAdded), shown);
    select(dlg.lstAdded, 1);
    EXPECT_EQ(dlg.fraManager->title(), tool);
    QList<QUrl> opened;
    platform::shell::setOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    ASSERT_EQ(after.entries().size(), 3);
    after.entries().first()->trigger();
    // The first entry is the one named with blanks, added for the readme file, so name and path
    // stayed together through the moves.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(readme)});
}

TEST_F(UserDefTest, AddRefusesInOrderFileThenNameThenADuplicate)
{
    const QString file = env.write("Notes.txt", "n");
    UserMenu m;
    frmUserDef dlg(&m.menu, m.separator);
    // Every refusal uses up one OK, so the check for pending answers at the end also proves that
    // each message appeared.
    auto refused = [this](frmUserDef& d) {
        dialogs.answerMsg(platform::vbOK);
        d.cmdAdd->click();
    };

    dlg.txtUserDefMnuName->setText("Notes");
    refused(dlg); // no file: checked before the name
    dialogs.answerFiles({});
    dlg.cmdUserDefDir->click(); // cancelled: both boxes stay
    EXPECT_EQ(dlg.txtUserDefMnuName->text(), "Notes");
    dialogs.answerFiles({file});
    dlg.cmdUserDefDir->click();
    // The path box cannot be typed in, so a path gets there through the picker.
    EXPECT_FALSE(dlg.txtUserDefDir->isEnabled());
    EXPECT_EQ(dlg.txtUserDefDir->text(), file);
    EXPECT_EQ(dlg.txtUserDefMnuName->text(), "Notes.txt");
    const platform::FileDialogRequest& picker = dialogs.calls().last().request;
    EXPECT_EQ(picker.filter, " All Files *.*|*.*"); // "*.*" shows names without a dot too
    EXPECT_EQ(picker.initialFolder, QDir::homePath());
    EXPECT_EQ(picker.fileName, "");
    dlg.txtUserDefMnuName->clear();
    refused(dlg); // no name
    dlg.txtUserDefMnuName->setText("Notes");
    dlg.cmdAdd->click();
    // A successful add empties the path box, so the file has to be picked again for the next
    // entry.
    EXPECT_EQ(dlg.txtUserDefDir->text(), "");
    dialogs.answerFiles({file});
    dlg.cmdUserDefDir->click();
    dlg.txtUserDefMnuName->setText("NOTES"); // the same name in another letter case
    refused(dlg);

    // A name that is only among the removed ones may be used again, but not restored beside it.
    select(dlg.lstAdded, 0);
    dlg.cmdRemove->click();
    add(dlg, file, "notes");
    select(dlg.lstRemoved, 0);
    dialogs.answerMsg(platform::vbOK);
    dlg.cmdAddBack->click();
    dialogs.answerMsg(platform::vbOK);
    // Restoring everything meets the same clash, "Notes" against "notes", and must leave the entry
    // among the removed ones.
    dlg.cmdRemAllBack->click();
    EXPECT_EQ(texts(dlg.lstAdded), QStringList{"notes"});
    EXPECT_EQ(texts(dlg.lstRemoved), QStringList{"Notes"});

    const QStringList expected{"Please select a file.", "Please type a name for your menu.",
                               "Menu Names must be different from other menus",
                               "Menu Names must be different from other menus",
                               "Menu Names must be different from other menus"};
    int shown = 0;
    // The call list also holds the file pickers, which are skipped. value() gives an empty text
    // past the end of the list, so a surplus message fails the comparison instead of stopping the
    // program, and the count below catches one too few.
    for (int i = 0; i < dialogs.calls().size(); ++i) {
        if (dialogs.calls()[i].kind != ScriptedDialogs::Kind::MsgBox) continue;
        EXPECT_TRUE(dialogs.showed(i, {expected.value(shown++), platform::vbExclamation, "MVV4"}));
    }
    EXPECT_EQ(shown, expected.size());
    EXPECT_EQ(dialogs.pending(), 0);
    dialogs.clear();
}

TEST_F(UserDefTest, MoveCommandsAtTheEdgesDoNothingSilently)
{
    const QString file = env.write("f", "f");
    UserMenu m;
    frmUserDef dlg(&m.menu, m.separator);
    for (QPushButton* b :
         {dlg.cmdRemove, dlg.cmdAddBack, dlg.cmdRemAll, dlg.cmdRemAllBack, dlg.cmdUp, dlg.cmdDown})
        b->click(); // empty lists: no message

    // The three entries share one file, since only their names must differ.
    for (const char* name : {"A", "B", "C"})
        add(dlg, file, name);
    dlg.cmdUp->click(); // nothing selected
    dlg.cmdDown->click();
    select(dlg.lstAdded, 0);
    dlg.cmdUp->click();
    select(dlg.lstAdded, 2);
    dlg.cmdDown->click();
    EXPECT_EQ(texts(dlg.lstAdded), (QStringList{"A", "B", "C"}));

    // An empty list was passed over in silence above; a list with items but no selection asks for
    // one.
    dlg.lstAdded->clearSelection();
    dialogs.answerMsg(platform::vbOK);
    dlg.cmdRemove->click();
    ASSERT_TRUE(dialogs.showed(-1, {"Please select a menu item.", platform::vbNoIcon, "MVV4"}));

    // Moving all entries needs no selection and keeps their order in both directions.
    dlg.cmdRemAll->click();
    EXPECT_EQ(texts(dlg.lstRemoved), (QStringList{"A", "B", "C"}));
    dialogs.answerMsg(platform::vbOK);
    dlg.cmdAddBack->click(); // items but none selected
    dlg.cmdRemAllBack->click();
    EXPECT_EQ(texts(dlg.lstAdded), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dialogs.pending(), 0);
    dialogs.clear();
}

TEST_F(UserDefTest, AFailedSaveKeepsTheOldEntries)
{
    const QString file = env.write("f", "f");
    ASSERT_TRUE(modUserMenu::SaveEntries({{"Old1", "/x/old1"}, {"Old2", "/x/old2"}}));
    UserMenu m;
    modUserMenu::RebuildUserMenu(&m.menu, m.separator);
    {
        frmUserDef dlg(&m.menu, m.separator);
        // Had the save gone through, the menu would hold "Old2" and "New". Both changes must be
        // undone in the store and must not reach the menu.
        select(dlg.lstAdded, 0);
        dlg.cmdRemove->click();
        add(dlg, file, "New");
        platform::settings::failWriteAfter(3); // after both sections are cleared and one name written
        dialogs.answerMsg(platform::vbOK);
        dlg.cmdUserDefOk->click();
        // The dialog closes even though the save failed; the user learns of it from the message.
        EXPECT_FALSE(dlg.isVisible());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("Error saving menus: "));
    }
    platform::settings::failWriteAfter(0);
    // "Old1" is back in both sections although the dialog had removed it, so the old state is
    // restored as a whole and not just the part that was overwritten.
    EXPECT_EQ(GetAllSettings("MenuName"), (Entries{{"Old1Name", "Old1"}, {"Old2Name", "Old2"}}));
    EXPECT_EQ(GetAllSettings("MenuPath"), (Entries{{"Old1Path", "/x/old1"}, {"Old2Path", "/x/old2"}}));
    EXPECT_EQ(m.names(), (QStringList{"Old1", "Old2"}));
}

TEST_F(UserDefTest, EnterClosesAndSavesWithoutTheTypedEntryAndAnEmptyListClearsTheMenu)
{
    ASSERT_TRUE(modUserMenu::SaveEntries({{"Old", "/x/old"}}));
    UserMenu m;
    modUserMenu::RebuildUserMenu(&m.menu, m.separator);
    {
        frmUserDef dlg(&m.menu, m.separator);
        dlg.show();
        dlg.txtUserDefMnuName->setText("Typed");
        dlg.txtUserDefMnuName->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the dialog's state can be checked at
        // once.
        QApplication::sendEvent(dlg.txtUserDefMnuName, &enter);
        EXPECT_FALSE(dlg.isVisible());
    }
    // "Typed" was in the name box but not added, so Enter does not take it into the menu.
    EXPECT_EQ(m.names(), QStringList{"Old"});

    {
        frmUserDef dlg(&m.menu, m.separator);
        dlg.cmdRemAll->click();
        dlg.cmdUserDefOk->click();
    }
    EXPECT_TRUE(m.names().isEmpty());
    // What remains is the manager command and the hidden separator.
    EXPECT_EQ(m.menu.actions().size(), 2);
    EXPECT_FALSE(m.separator->isVisible());
    EXPECT_TRUE(GetAllSettings("MenuName").isEmpty());
    EXPECT_TRUE(GetAllSettings("MenuPath").isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(UserDefTest, OpeningAnEntryOpensItsFileAndNothingElse)
{
    const QString folder = env.folder("odd; dir");
    // The file name and the entry name hold characters that a shell would act on. If either were
    // run as a command, a file named "pwned" could appear, which is why two folders are searched
    // for it below.
    const QString path = env.write("odd; dir/run; rm -f x $(touch pwned).txt", "x");
    // The folder exists but the file does not, unlike "NoFolder", where the folder is absent as
    // well. The first gives a message, the second gives none.
    const QString missing = env.folder("gone") + "/Tool.exe";
    ASSERT_TRUE(modUserMenu::SaveEntries({{"a; b $(touch pwned)", path},
                                          {"Missing", missing},
                                          {"Bare", "tool.exe"},
                                          {"NoFolder", "/no/such/folder/tool.exe"}}));
    QList<QUrl> opened;
    // The opener reads this variable through its reference, so setting it to false later makes the
    // same opener report a failure.
    bool associated = true;
    platform::shell::setOpener([&](const QUrl& u) {
        opened << u;
        return associated;
    });

    modUserMenu::OpenUserEntry("a; b $(touch pwned)");
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(QDir::currentPath(), folder); // the file's folder is made current
    EXPECT_FALSE(QFileInfo::exists(env.file("pwned")));
    EXPECT_FALSE(QFileInfo::exists(folder + "/pwned"));

    // No folder in the path, or one that is gone: nothing at all.
    modUserMenu::OpenUserEntry("Bare");
    modUserMenu::OpenUserEntry("NoFolder");
    // No entry has this name, and that too is passed over without a message.
    modUserMenu::OpenUserEntry("Unknown");
    EXPECT_TRUE(dialogs.calls().isEmpty());

    dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
    modUserMenu::OpenUserEntry("Missing");
    associated = false;
    modUserMenu::OpenUserEntry("a; b $(touch pwned)");
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_TRUE(dialogs.showed(0, {missing + " not found.", platform::vbNoIcon, "MVV4"}));
    EXPECT_TRUE(dialogs.showed(
        1, {"This file type is unknown or is not associated\r\nwith a program. Unable to open file.",
            platform::vbExclamation}));
    // The two calls are the successful opening and the one reported as failed. The missing file
    // was turned down before the opener was asked.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(UserDefTest, TypingReplacesTheSuggestedName)
{
    const QString file = env.write("MYTC.TXT", "n");
    UserMenu m;
    frmUserDef dlg(&m.menu, m.separator);
    dlg.show();
    // The focus checks below need an active window, as focusWidget() reports the widget with the
    // application's keyboard focus.
    QApplication::setActiveWindow(&dlg);
    dialogs.answerFiles({file});
    dlg.cmdUserDefDir->click();
    // The focus comes back to the button once the file dialog has gone.
    dlg.cmdUserDefDir->setFocus(Qt::ActiveWindowFocusReason);
    // Lets waiting events run before the selection and the focus are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.txtUserDefMnuName->selectedText(), "MYTC.TXT");
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtUserDefMnuName);
    for (const QChar c : QStringLiteral("Read me")) {
        // The key code is 0 because the line edit inserts the event's text. "R" replaces the
        // selected "MYTC.TXT", and the letters after it are added behind it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(dlg.txtUserDefMnuName, &press);
    }
    EXPECT_EQ(dlg.txtUserDefMnuName->text(), "Read me");
}

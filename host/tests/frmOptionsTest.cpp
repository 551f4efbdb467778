/*
 * Drives the folder options dialog by clicking its real buttons, while queued answers stand in for
 * the folder chooser and the message boxes. A choice is followed from the row's label to the
 * Preferences object, the stored "Paths" section and the launcher's reload count. Answers have to
 * be queued before the click that uses them, because the click runs the whole exchange. Where a
 * test checks dialogs.pending() for 0, it proves that no expected dialog failed to appear.
 */
#include "frmOptions.h"
#include "AppFolders.h"
#include "FakeControls.h"
#include "Preferences.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using platform::settings::Entries;
using platform::settings::GetAllSettings;

namespace {

class OptionsTest : public ::testing::Test
{
protected:
    // The programs are written in another letter case than the messages use ("DUKE3D.EXE" against
    // "Duke3d.exe"), so on a case-sensitive file system a row accepts its folder only if the
    // search ignores case.
    void SetUp() override
    {
        game = env.folder("games/duke");
        env.write("games/duke/DUKE3D.EXE", "MZ");
        ic = env.folder("tools/ic");
        env.write("tools/ic/Ic.Exe", "MZ");
        empty = env.folder("empty");
    }

    TestEnv env;
    Preferences prefs; // as the start leaves them with an empty store
    ScriptedDialogs dialogs;
    FakeLauncher launcher;
    QString game, ic, empty;
};

} // namespace

TEST_F(OptionsTest, ChosenFolderMustHoldTheRowsProgram)
{
    // openIndex picks the button in cmdOpen and box is the object name of the label that the
    // button fills.
    struct Case {
        int openIndex;
        const char* box;
        QString folder;
        QString message; // empty: accepted
    };
    // Rows 0, 1 and 2 look for a program; rows 4 and 6 take a folder without one. So the empty
    // folder is refused by row 1 but accepted by row 4.
    const Case cases[] = {
        {0, "lblDuke13dDir", game, ""}, {1, "lblDuke15Dir", empty, "Duke3d.exe does not exist in " + empty},
        {2, "lblIcDir", ic, ""},        {2, "lblIcDir", game, "ic.exe does not exist in " + game},
        {4, "lblConDir", empty, ""},    {6, "lblMapDir", game, ""},
    };
    for (const Case& c : cases) {
        // The rows that refuse a folder start with a visible value, so keeping the old text can be
        // told apart from emptying the label.
        prefs.Duke15Path = prefs.ICPath = "/before";
        frmOptions dlg(prefs, &launcher);
        dlg.show();
        auto* box = dlg.findChild<QLabel*>(c.box);
        const QString before = box->text();
        dialogs.clear();
        dialogs.answerFolder(c.folder);
        // A refusal uses two answers, the folder and then the OK of its message, which is why two
        // calls are expected below instead of one.
        if (!c.message.isEmpty()) dialogs.answerMsg(platform::vbOK);
        dlg.cmdOpen[c.openIndex]->click();
        EXPECT_EQ(dialogs.pending(), 0);
        ASSERT_EQ(dialogs.calls().size(), c.message.isEmpty() ? 1 : 2) << c.box;
        EXPECT_EQ(dialogs.calls()[0].text, "Select Directory");
        if (c.message.isEmpty()) {
            EXPECT_EQ(box->text(), c.folder);
        } else {
            EXPECT_EQ(box->text(), before);
            EXPECT_TRUE(dialogs.showed(1, {c.message, platform::vbExclamation, "MVV4"}));
        }
    }
}

// DOSBox mounts a game folder in a batch line of its own: a folder it would
// read as more than that is not taken, even when it holds the game.
TEST_F(OptionsTest, GameRowsRefuseFoldersDosboxCannotMount)
{
    // The text in why ends the expected message: the line feed in the first name must be reported
    // as 0x0A, the tab in the second as 0x09.
    const struct {
        QString name, why;
    } cases[] = {
        {"games/duke\nmount d ", "the control character 0x0A"},
        {"games/duke\tx", "the control character 0x09"},
        {QString("games/duke") + QChar(0x7f), "the control character 0x7F"},
        {"games/say \"cheese\"", "a double quote"},
    };
    for (const auto& c : cases) {
        const QString folder = env.folder(c.name);
        // With the program in place, a missing program cannot be what refuses the folder.
        env.write(c.name + "/DUKE3D.EXE", "MZ");
        for (int openIndex : {0, 1}) {
            // Both game rows are filled, so the later OK has a game folder and raises no warning,
            // for which no answer is queued.
            prefs.Duke13dPath = prefs.Duke15Path = game;
            frmOptions dlg(prefs, &launcher);
            dlg.show();
            auto* box = dlg.findChild<QLabel*>(openIndex == 0 ? "lblDuke13dDir" : "lblDuke15Dir");
            dialogs.clear();
            dialogs.answerFolder(folder).answerMsg(platform::vbOK);
            dlg.cmdOpen[openIndex]->click();
            EXPECT_EQ(dialogs.pending(), 0);
            EXPECT_TRUE(dialogs.showed(
                1, {"DOSBox cannot use the folder " + folder + ": its name holds " + c.why + ".",
                    platform::vbExclamation}));
            EXPECT_EQ(box->text(), game);
            dlg.cmdOptOk->click();
            // OK writes changed rows, so an empty section proves that the refused folder did not
            // linger behind the unchanged label.
            EXPECT_EQ(GetAllSettings("Paths"), Entries{}) << "nothing was saved";
        }
    }
}

TEST_F(OptionsTest, ChooserStartsAtTheRowThenTheLastChoiceAndCancelKeepsTheRow)
{
    prefs.Duke13dPath = game;
    frmOptions dlg(prefs, &launcher);
    dlg.show();

    // Cancel on a filled row and on an empty one: nothing changes, nothing is said.
    dialogs.answerFolder("").answerFolder("");
    dlg.cmdOpen[0]->click();
    dlg.cmdOpen[1]->click();
    EXPECT_EQ(dlg.lblDuke13dDir->text(), game);
    EXPECT_EQ(dlg.lblDuke15Dir->text(), "");
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, game);
    // Row 0 was opened at its own folder and cancelled, yet row 1 starts at home: a cancelled
    // chooser does not count as a last choice.
    EXPECT_EQ(dialogs.calls()[1].request.initialFolder, QDir::homePath());

    // An empty row starts where the last choice was made.
    dialogs.clear();
    dialogs.answerFolder(empty).answerFolder("");
    dlg.cmdOpen[4]->click();
    dlg.cmdOpen[5]->click();
    EXPECT_EQ(dialogs.calls()[1].request.initialFolder, empty);
    EXPECT_EQ(dlg.lblRtsDir->text(), "");
    // The cancel in row 5 leaves the folder accepted by row 4 as the last choice.
    EXPECT_EQ(dlg.mstrLastDir, empty);

    // A folder that is gone starts the chooser in the home folder.
    dialogs.clear();
    // Row 4 and mstrLastDir both name this folder, so once it is removed neither can serve as the
    // starting place.
    QDir(empty).removeRecursively();
    dialogs.answerFolder("");
    dlg.cmdOpen[4]->click();
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, QDir::homePath());
}

TEST_F(OptionsTest, OkSavesChangedRowsOnceAndReloadsTheLauncherOnce)
{
    prefs.Duke13dPath = game;
    prefs.CONPath = "/cons";
    prefs.RTSPath = "/rts";
    {
        // OK without a change must neither write a row nor reload the launcher.
        frmOptions dlg(prefs, &launcher);
        dlg.show();
        dlg.cmdOptOk->click();
        EXPECT_TRUE(GetAllSettings("Paths").isEmpty());
        EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 0);
    }

    frmOptions dlg(prefs, &launcher);
    dlg.show();
    dialogs.answerFolder(game).answerFolder("/Cons");
    dlg.cmdOpen[1]->click();
    dlg.cmdOpen[4]->click();  // differs only in letter case: a change
    // The two button arrays are numbered differently: index 4 is the CON row in cmdOpen but the
    // RTS row here.
    dlg.cmdClear[4]->click(); // the RTS row
    dlg.cmdOptOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A cleared row is stored as an empty value instead of being left out. Duke13dPath is missing
    // because it did not change.
    EXPECT_EQ(GetAllSettings("Paths"),
              (Entries{{"Duke15Path", game}, {"CONPath", "/Cons"}, {"RTSPath", ""}}));
    EXPECT_EQ(prefs.Duke15Path, game);
    EXPECT_EQ(prefs.CONPath, "/Cons");
    EXPECT_EQ(prefs.RTSPath, "");
    // Three rows changed, but they share a single reload.
    EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 1);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(OptionsTest, WarnsWhenNoGameFolderIsSetButClosesAllTheSame)
{
    // This is the one game row that is filled, so clearing it leaves no game folder at all.
    prefs.Duke13dPath = game;
    {
        frmOptions dlg(prefs, &launcher);
        dlg.show();
        dialogs.answerMsg(platform::vbOK);
        dlg.cmdClear[0]->click();
        dlg.cmdOptOk->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {"The path to Duke3d.exe must be set before using the Launch options.",
                                       platform::vbExclamation}));
        EXPECT_EQ(GetAllSettings("Paths"), (Entries{{"Duke13dPath", ""}}));
        EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 1);
    }

    // Cancel judges by what is stored, not by the boxes.
    dialogs.clear();
    // The first dialog has stored an empty path. Here the box shows a valid folder when Cancel is
    // clicked, yet the message still comes, and the choice reaches neither the store nor the
    // launcher.
    frmOptions dlg(prefs, &launcher);
    dlg.show();
    dialogs.answerFolder(game).answerMsg(platform::vbOK);
    dlg.cmdOpen[0]->click();
    dlg.cmdOptCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_TRUE(dialogs.showed(1, {"You must enter the path for Duke3d.exe before using the Launch feature.",
                                   platform::vbNoIcon, "MVV4"}));
    EXPECT_EQ(GetAllSettings("Paths"), (Entries{{"Duke13dPath", ""}}));
    EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 1);
}

TEST_F(OptionsTest, ReopeningAfterCancelShowsTheStoredFoldersAndKeepsTheLastChoice)
{
    prefs.Duke13dPath = game;
    frmOptions dlg(prefs, &launcher);
    dlg.show();
    dialogs.answerFolder(ic);
    dlg.cmdOpen[2]->click();
    dlg.cmdClear[0]->click();
    dlg.cmdOptCancel->click();
    EXPECT_TRUE(GetAllSettings("Paths").isEmpty());

    // The same object is shown again, so the rows must be refilled on showing and not just on
    // construction. The folder chosen for row 2 is dropped from its label but still serves as the
    // last choice.
    dlg.show();
    EXPECT_EQ(dlg.lblDuke13dDir->text(), game);
    EXPECT_EQ(dlg.lblIcDir->text(), "");
    dialogs.answerFolder("");
    dlg.cmdOpen[5]->click();
    EXPECT_EQ(dialogs.calls().last().request.initialFolder, ic);
}

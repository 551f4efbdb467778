/*
 * Clicks the real buttons of a ucComLn control and checks the labels, dialogs and game files that
 * result. Rig prepares a game folder and saves the paths before a control is constructed, and
 * ScriptedDialogs holds the answers in the order in which the clicks will ask for them. Picks go
 * from a file dialog to a label and from there, at launch, over the game's files, while the two
 * return buttons and the control's destruction bring originals back. One test instead follows the
 * console watch through the control's own timer.
 */
#include "FakeWindowSystem.h"
#include "LauncherTestUtil.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using platform::settings::SaveSetting;

// A 1.3D game folder with upper-case files and the originals beside the program.
struct Rig : GameWithOriginals {
    Rig() : GameWithOriginals("duke")
    {
        // The version goes with the Duke13dPath entry below and is the reason why restored files
        // carry "1.3D" content in these tests. The RTS and CON folders differ, so a picker that
        // opens in the wrong one is noticed.
        SaveSetting("Prefs", "LastVersion", "Duke13d");
        SaveSetting("Paths", "Duke13dPath", game);
        SaveSetting("Paths", "RTSPath", env.folder("rts"));
        SaveSetting("Paths", "CONPath", env.folder("cons"));
    }
};

// The RTS/CON/Misc tab, whose panel is enabled only while it is shown.
void showMiscTab(ucComLn& control)
{
    // QAbstractButton::click() does nothing on a disabled button. Without this step the clicks in
    // the tests would be ignored and their scripted answers never asked for.
    child<QTabBar>(control, "tbsOptions")->setCurrentIndex(4);
}

QString labelText(const ucComLn& control, const char* name)
{
    return child<QLabel>(control, name)->text();
}

} // namespace

TEST(ConRtsPanel, PickersFillTheirLabelsAndCancelKeepsThem)
{
    Rig rig;
    ucComLn control;
    showMiscTab(control);
    const struct {
        // The tips are compared literally, including the blank at the end of the first two.
        const char *button, *label, *tip, *filter, *folder;
    } rows[] = {
        {"cmdRTS", "lblRtsFile", "Select RTS ", "RTS Files (*.rts)|*.rts", "rts"},
        {"cmdUser", "lblUserCon", "Select User Con ", "CON Files (*.con)|*.con", "cons"},
        {"cmdGame", "lblGameCon", "Select Game Con", "CON Files (*.con)|*.con", "cons"},
        {"cmdDefs", "lblDefsCon", "Select Defs Con", "CON Files (*.con)|*.con", "cons"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        auto* button = child<QToolButton>(control, row.button);
        EXPECT_EQ(button->toolTip(), row.tip);
        const QString picked = rig.env.write(QString("picks/") + row.button, "picked");
        ScriptedDialogs dialogs;
        // The first click gets a file and the second an empty list, which stands for Cancel. The
        // label is read after both, so it must still show the file from the first.
        dialogs.answerFiles({picked}).answerFiles({});
        button->click();
        button->click();
        EXPECT_EQ(labelText(control, row.label), picked);
        // Two calls prove that the second click opened a dialog as well, and the assertion guards
        // the indexing below.
        ASSERT_EQ(dialogs.calls().size(), 2);
        EXPECT_EQ(dialogs.calls()[0].request.filter, row.filter);
        EXPECT_EQ(dialogs.calls()[0].request.initialFolder, rig.env.file(row.folder));
    }
    // The launch's swap copies the picks over the game's files.
    control.SetConRtsOptions();
    for (const char* name : {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE.RTS"})
        EXPECT_EQ(rig.gameFile(name), "picked") << name;
    // The label does not return to the file picked earlier: true replaces it with MV98.CON and
    // false then leaves it empty.
    control.SetUserCon(true);
    EXPECT_EQ(labelText(control, "lblUserCon"), "MV98.CON");
    control.SetUserCon(false);
    EXPECT_EQ(labelText(control, "lblUserCon"), "");
}

TEST(ConRtsPanel, ReturnToOriginalAsksWarnsAndConfirms)
{
    Rig rig;
    ucComLn control;
    showMiscTab(control);
    auto* deRts = child<QPushButton>(control, "cmdDeRTS");
    auto* deCon = child<QPushButton>(control, "cmdDeCon");
    EXPECT_EQ(deRts->text(), "DeRTS");
    EXPECT_EQ(deCon->text(), "DeCON");
    {
        ScriptedDialogs dialogs;
        // Both questions are answered with No, so the clicks must end there, without a second
        // message or a changed file.
        dialogs.answerMsg(platform::vbNo).answerMsg(platform::vbNo);
        deRts->click();
        deCon->click();
        EXPECT_TRUE(dialogs.showed(
            0, {"Return DUKE.RTS to original?", platform::vbNoIcon, "Morvane", platform::vbYesNo}));
        EXPECT_TRUE(dialogs.showed(1, {"Return USER, GAME, and DEFS cons to original?", platform::vbNoIcon,
                                       "Morvane", platform::vbYesNo}));
        EXPECT_EQ(rig.gameFile("DUKE.RTS"), "game DUKE.RTS");
    }
    {
        ScriptedDialogs dialogs;
        // The queue holds Yes for the question and OK for the message that follows, which is
        // therefore found at index 1.
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        deRts->click();
        EXPECT_EQ(dialogs.messages().value(1), "DUKE.RTS has been returned to original.");
        EXPECT_EQ(rig.gameFile("DUKE.RTS"), "1.3D MVDuke");
        // DeRTS leaves the CON files alone.
        EXPECT_EQ(rig.gameFile("USER.CON"), "game USER.CON");
    }
    {
        // The question comes before the check for the originals, so a missing MVDefs.dat shows up
        // as the second dialog, in the place of the confirmation.
        QFile::remove(rig.program + "/MVDefs.dat");
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        deCon->click();
        ASSERT_EQ(dialogs.calls().size(), 2) << "a warning, no confirmation";
        EXPECT_TRUE(dialogs.calls()[1].text.startsWith("One of the following files not found:"));
        EXPECT_EQ(dialogs.calls()[1].icon, platform::vbExclamation);
        EXPECT_EQ(rig.gameFile("USER.CON"), "game USER.CON");
    }
    {
        // The missing original is put back, so the same click can now go through.
        rig.env.write("program/MVDefs.dat", "1.3D MVDefs");
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        deCon->click();
        EXPECT_EQ(dialogs.messages().value(1), "USER, GAME, and DEFS cons have been returned to original.");
        EXPECT_EQ(rig.gameFile("DEFS.CON"), "1.3D MVDefs");
    }
    {
        // No game folder: a message, and nothing anywhere changes.
        control.SetDukePath("", "Duke13d");
        ScriptedDialogs dialogs;
        // Without a game folder the Yes/No question is skipped: each click leads straight to one
        // message, which makes two in all.
        dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
        deRts->click();
        deCon->click();
        EXPECT_EQ(dialogs.messages(),
                  (QStringList(2, "Please set the path to Duke3d in the View/Options dialog.")));
    }
}

TEST(ConsoleWatchInTheControl, UnhideRestartsTheWatchOnItsTimer)
{
    Rig rig;
    // A restart of the watch has an effect only if a preference asks for it, and this is the one
    // that does.
    SaveSetting("Prefs", "HideDosWin", "Yes");
    platform::FakeWindowSystem desktop;
    // The fake is installed before the control exists and removed after the inner block has
    // destroyed it, so the control does not outlive the desktop it uses.
    platform::WindowSystem::install(&desktop);
    desktop.add("C:\\GAMES\\DUKE3D");
    {
        ucComLn control;
        QSignalSpy changed(&control, &ucComLn::DukeWindowChanged);
        auto* timer = control.findChild<QTimer*>("tmrDosWin");
        ASSERT_NE(timer, nullptr);
        EXPECT_FALSE(timer->isActive());
        // No console of a launch: Unhide has nothing to show, and says so.
        EXPECT_TRUE(control.ShowDukeWin("DUKE3D", ucComLn::ShowWindow));
        // The signal reports a visible window even though there was none to show, so whatever
        // listens leaves its hidden state.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toBool(), true);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 10000);
        EXPECT_EQ(timer->property("Tag").toString(), "Duke3d");
    }
    platform::WindowSystem::install(nullptr);
}

TEST(ConRtsPanel, TerminateRestoresUnlessTheLaunchedGameStillRuns)
{
    Rig rig;
    // RTSpref is Yes for both controls below, so the difference between their outcomes comes from
    // the running game and not from the preference.
    SaveSetting("Prefs", "RTSpref", "Yes");
    SaveSetting("Prefs", "DukeWin", "2");
    rig.env.write("duke/DUKE3D.EXE", "stand-in");
    // A DOSBox that runs on for a while, as the game does.
    const QString dosbox = rig.env.write("bin/dosbox", "#!/bin/sh\nexec sleep 3\n");
    // A freshly written file need not be executable, and without this bit the script could not be
    // started. Its exec replaces the shell, so the process the launcher started is the sleep
    // itself.
    QFile::setPermissions(dosbox, QFile::permissions(dosbox) | QFileDevice::ExeOwner);
    {
        // Declared before the control, the variable is still set while the control is being
        // destroyed.
        ScopedEnvironment runningDosbox("MORVANE_DOSBOX", QFile::encodeName(dosbox));
        ucComLn control;
        showMiscTab(control);
        ScriptedDialogs dialogs;
        dialogs.answerFiles({rig.env.write("picks/my.rts", "picked")});
        child<QToolButton>(control, "cmdRTS")->click();
        clickBox(control, "chkSingle");
        child<ListCombo>(control, "cboEpisode")->setCurrentIndex(0);
        child<ListCombo>(control, "cboLevel")->setCurrentIndex(0);
        child<ListCombo>(control, "cboSkill")->setCurrentIndex(0);
        child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch")->trigger();
        EXPECT_EQ(rig.gameFile("DUKE.RTS"), "picked");
    }
    // The control has just been destroyed while its three-second script was still running. This
    // holds as long as the steps from the launch to here take less time than that.
    EXPECT_EQ(rig.gameFile("DUKE.RTS"), "picked") << "the running game keeps its picked file";
    {
        // This control has launched nothing itself, so its destruction restores the file, even if
        // the script of the first one is still asleep.
        ucComLn control;
    }
    EXPECT_EQ(rig.gameFile("DUKE.RTS"), "1.3D MVDuke");
}

/*
 * Checks how the preferences dialog turns stored texts into ticks and a list choice, and what OK
 * writes back. Each test sets the Preferences object, builds the dialog from it, changes controls
 * and clicks a button, then compares the "Prefs" section, the object and the launcher's reload
 * count. The values must be set before the dialog is built, since the controls are checked without
 * the dialog being shown.
 */
#include "frmPrefs.h"
#include "FakeControls.h"
#include "ListCombo.h"
#include "Preferences.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using platform::settings::Entries;
using platform::settings::GetAllSettings;

namespace {

class PrefsTest : public ::testing::Test
{
protected:
    TestEnv env;
    Preferences prefs;       // as the start leaves them with an empty store
    ScriptedDialogs dialogs; // no dialog may appear
    FakeLauncher launcher;
};

} // namespace

// The restore preferences count as on while they have never been set. OK therefore stores their
// "Yes" even though nobody touched the boxes, while the launch and console preferences, being
// unchanged, stay out of the store.
TEST_F(PrefsTest, EmptyStoreShowsDefaultsAndOkWritesOnlyTheRestorePreferences)
{
    frmPrefs dlg(prefs, &launcher);
    EXPECT_EQ(dlg.windowTitle(), "Preferences");
    EXPECT_EQ(dlg.cmbDukeWin->ListCount(), 3);
    EXPECT_EQ(dlg.cmbDukeWin->Text(), "Normal");
    EXPECT_TRUE(dlg.chkPCon->isChecked());
    EXPECT_TRUE(dlg.chkPrts->isChecked());
    EXPECT_FALSE(dlg.chkCloseDosWin->isChecked());
    EXPECT_FALSE(dlg.chkHideDosWin->isChecked());

    dlg.cmdOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(GetAllSettings("Prefs"), (Entries{{"CONpref", "Yes"}, {"RTSpref", "Yes"}}));
    EXPECT_EQ(prefs.CONpref, "Yes");
    EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 1);
}

TEST_F(PrefsTest, OkWritesEveryChangedKeyInOrderAndUpdatesTheCopies)
{
    frmPrefs dlg(prefs, &launcher);
    dlg.cmbDukeWin->SetListIndex(2);
    dlg.chkPCon->setChecked(false);
    dlg.chkCloseDosWin->setChecked(true);
    dlg.chkHideDosWin->setChecked(true);
    dlg.cmdOk->click();
    // DukeWin is stored as the list index in text form, so the third item gives "2". RTSpref was
    // not touched but is written because it had no stored value.
    EXPECT_EQ(GetAllSettings("Prefs"), (Entries{{"DukeWin", "2"},
                                                {"CONpref", "No"},
                                                {"RTSpref", "Yes"},
                                                {"CloseDosWin", "Yes"},
                                                {"HideDosWin", "Yes"}}));
    EXPECT_EQ(Preferences::dukeWinText(prefs.DukeWin), "2");
    EXPECT_EQ(prefs.CloseDosWin, "Yes");
    EXPECT_EQ(prefs.HideDosWin, "Yes");
    EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 1);
}

TEST_F(PrefsTest, StoredValuesShowAsTheLauncherReadsThem)
{
    struct Case {
        QString stored;
        bool restoreChecked; // CONpref: only exactly "Yes" (or never set) restores
        bool consoleChecked; // CloseDosWin: "YES" in any letter case is on
    };
    const Case cases[] = {
        {"", true, false},    {"Yes", true, true},  {"yes", false, true},
        {"YES", false, true}, {"No", false, false}, {"maybe", false, false},
    };
    for (const Case& c : cases) {
        // One text goes to both preferences to set their reading rules side by side: "yes" leaves
        // the restore box unticked but ticks the console box.
        prefs.CONpref = prefs.CloseDosWin = c.stored;
        frmPrefs dlg(prefs, &launcher);
        EXPECT_EQ(dlg.chkPCon->isChecked(), c.restoreChecked) << c.stored.toStdString();
        EXPECT_EQ(dlg.chkCloseDosWin->isChecked(), c.consoleChecked) << c.stored.toStdString();
    }
}

TEST_F(PrefsTest, ConsolePreferenceIsWrittenOnlyWhenSwitched)
{
    // What counts is whether the tick differs from how the stored text reads, not whether the text
    // differs from "Yes" or "No". Stored "yes" with the box ticked stays "yes", and "maybe" reads
    // as off, so leaving it unticked writes nothing.
    struct Case {
        QString stored;
        bool checked;
        QString expected; // empty: not written
    };
    const Case cases[] = {
        {"No", false, ""}, {"No", true, "Yes"},  {"Yes", true, ""},    {"Yes", false, "No"},
        {"yes", true, ""}, {"yes", false, "No"}, {"maybe", false, ""}, {"maybe", true, "Yes"},
    };
    for (const Case& c : cases) {
        // The section is emptied for each case, so a value found afterwards was written by this
        // case.
        platform::settings::DeleteSection("Prefs");
        prefs.HideDosWin = c.stored;
        // There is no launcher here, so OK also has to work with nothing to reload.
        frmPrefs dlg(prefs, nullptr);
        dlg.chkHideDosWin->setChecked(c.checked);
        dlg.cmdOk->click();
        const QString written = platform::settings::GetSetting("Prefs", "HideDosWin", "");
        EXPECT_EQ(written, c.expected) << c.stored.toStdString() << " " << c.checked;
        EXPECT_EQ(prefs.HideDosWin, c.expected.isEmpty() ? c.stored : c.expected);
    }
}

TEST_F(PrefsTest, UnknownLaunchPreferenceShowsNoItemAndStaysUnlessChosen)
{
    // "7" matches no launch choice and becomes Unknown, which the list shows as index -1.
    prefs.DukeWin = Preferences::dukeWinFromText("7");
    {
        frmPrefs dlg(prefs, &launcher);
        EXPECT_EQ(dlg.cmbDukeWin->ListIndex(), -1);
        dlg.cmdOk->click();
        // The fallback "none" tells a key that was not written from one holding some value.
        EXPECT_EQ(platform::settings::GetSetting("Prefs", "DukeWin", "none"), "none");
        EXPECT_EQ(prefs.DukeWin, Preferences::DukeWinState::Unknown);
    }
    frmPrefs dlg(prefs, &launcher);
    dlg.cmbDukeWin->SetListIndex(1);
    dlg.cmdOk->click();
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "DukeWin", "none"), "1");
}

TEST_F(PrefsTest, CancelWritesNothingAndReloadsNothing)
{
    frmPrefs dlg(prefs, &launcher);
    dlg.cmbDukeWin->SetListIndex(1);
    dlg.chkHideDosWin->setChecked(true);
    dlg.cmdCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(GetAllSettings("Prefs").isEmpty());
    // The in-memory copies must keep their defaults too, or the launcher could act on a choice
    // that was cancelled.
    EXPECT_EQ(Preferences::dukeWinText(prefs.DukeWin), "0");
    EXPECT_EQ(prefs.HideDosWin, "No");
    EXPECT_EQ(launcher.calls.count("ReloadRegEntries"), 0);
}

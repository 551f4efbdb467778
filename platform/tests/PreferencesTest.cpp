/*
 * Checks how Preferences turns stored settings into fields and back. The tests save raw texts in
 * the Prefs and Paths sections of a TestEnv, load them and compare the result. The version test
 * sets the fields directly and needs no store.
 */
#include "Preferences.h"
#include "Settings.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using platform::settings::GetAllSettings;
using platform::settings::SaveSetting;
using State = Preferences::DukeWinState;

TEST(Preferences, LoadReadsTheStoredTextsAndTheVersionFallbackWithoutWriting)
{
    TestEnv env;
    // With no stored version, a stored Duke15Path makes the later version the default; a stored
    // version wins over that path and keeps its letter case.
    struct Case {
        QString lastVersion, duke15Path; // empty: not stored
        QString expected;
    };
    const Case cases[] = {
        {"", "", "Duke13d"},
        {"", "/g/15", "Duke15"},
        {"duke13d", "/g/15", "duke13d"}, // a stored value is taken as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastVersion.toStdString() + " " + c.duke15Path.toStdString());
        // The rows share one store, so values left by the row before would hide the fallback.
        platform::settings::DeleteSection("Prefs");
        platform::settings::DeleteSection("Paths");
        if (!c.lastVersion.isEmpty()) SaveSetting("Prefs", "LastVersion", c.lastVersion);
        if (!c.duke15Path.isEmpty()) SaveSetting("Paths", "Duke15Path", c.duke15Path);
        // Taken before loading, so that a default written back to the store would show as a
        // difference.
        const auto prefsBefore = GetAllSettings("Prefs");
        const Preferences p = Preferences::load();
        EXPECT_EQ(p.LastVersion, c.expected);
        EXPECT_EQ(GetAllSettings("Prefs"), prefsBefore);
        EXPECT_EQ(p.HideDosWin, "No");
        EXPECT_EQ(p.CloseDosWin, "No");
        EXPECT_EQ(p.DukeWin, State::Normal);
    }
}

TEST(Preferences, DukeWinReadsOnlyItsThreeTextsAndWritesThemBack)
{
    TestEnv env;
    const QPair<QString, State> cases[] = {{"0", State::Normal},   {"1", State::Minimized},
                                           {"2", State::Closed},   {"7", State::Unknown},
                                           {" 1", State::Unknown}, {"", State::Unknown}};
    for (const auto& c : cases) {
        SaveSetting("Prefs", "DukeWin", c.first);
        EXPECT_EQ(Preferences::load().DukeWin, c.second) << c.first.toStdString();
        // Different texts such as 7 and a blank before 1 all load as Unknown, so it cannot give
        // the stored text back and writes an empty one.
        if (c.second != State::Unknown) {
            EXPECT_EQ(Preferences::dukeWinText(c.second), c.first);
        }
    }
    EXPECT_EQ(Preferences::dukeWinText(State::Unknown), "");
}

TEST(Preferences, OnlyDuke15InAnyLetterCaseIsTheLaterVersion)
{
    Preferences p;
    // The two folders differ so that gameFolder() shows which version was chosen. The comparison
    // ignores letter case but not a trailing blank.
    p.Duke13dPath = "/g/13";
    p.Duke15Path = "/g/15";
    const QPair<QString, bool> cases[] = {{"Duke15", true},   {"DUKE15", true},   {"duke15", true},
                                          {"Duke13d", false}, {"duke13d", false}, {"", false},
                                          {"Duke15 ", false}};
    for (const auto& c : cases) {
        p.LastVersion = c.first;
        EXPECT_EQ(p.isDuke15(), c.second) << c.first.toStdString();
        EXPECT_EQ(p.gameFolder(), c.second ? "/g/15" : "/g/13") << c.first.toStdString();
    }
}

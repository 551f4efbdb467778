/*
 * The tests check what frmMain does with the settings store from construction to close: which
 * preferences it reads, which keys it writes, how it places itself and which menu items it
 * enables. Each test fills the store first and then builds the window, because reading, fallbacks
 * and the launcher's first call all happen during construction. The placement is written later,
 * when the window closes, so tests of the stored result show the window, close it and then read
 * the store. Positions and sizes are stored as fifteen units to the pixel, so 1500 stands for 100
 * pixels.
 */
#include "FakeControls.h"

#include "MainWindowParts.h"
#include "frmMain.h"

#include "Settings.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

using platform::settings::Entries;
using platform::settings::GetAllSettings;
using platform::settings::SaveSetting;

namespace {

FakeLauncher* launcherOf(const frmMain& w)
{
    return qobject_cast<FakeLauncher*>(w.control("Launcher.ucComLn"));
}

// Sorting lets two key sets be compared whatever order the store returns them in. Duplicates are
// kept, so a key stored twice would fail the comparison.
QStringList keysOf(const Entries& entries)
{
    QStringList keys;
    for (const auto& e : entries)
        keys << e.first;
    keys.sort();
    return keys;
}

// Has to stay in sorted order, because it is compared directly with the sorted result of keysOf.
const QStringList kWindowKeys{"LastVersion", "WindowH", "WindowState", "WindowW", "WindowX", "WindowY"};

} // namespace

TEST_F(HostTest, FirstStartOnAnEmptyStore)
{
    env.write("prog/morvane.chm", "help");
    {
        frmMain w;
        EXPECT_EQ(w.prefs().HideDosWin, "No");
        EXPECT_EQ(w.prefs().CloseDosWin, "No");
        EXPECT_EQ(w.prefs().DukeWin, Preferences::DukeWinState::Normal);
        const Preferences& p = w.prefs();
        // Settings that are absent read as empty strings here, unlike HideDosWin and CloseDosWin
        // above, which fall back to "No".
        for (const QString* copy : {&p.CONpref, &p.RTSpref, &p.Duke13dPath, &p.Duke15Path, &p.ICPath,
                                    &p.MAPPath, &p.RTSPath, &p.CONPath})
            EXPECT_TRUE(copy->isEmpty());
        EXPECT_EQ(w.prefs().LastVersion, "Duke13d");
        // With no stored WindowState the window starts maximized, which is also why "2" is stored
        // after closing.
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);

        // With no game folder at all, even a present help file leaves its item off.
        for (QAction* item : {part<QAction>(w, "mnuFileOpenBuild"), part<QAction>(w, "mnuFileOpenEditart"),
                              part<QAction>(w, "mnuFileOpenSetup"), part<QAction>(w, "mnuHelpBuild"),
                              part<QAction>(w, "mnuHelpDuke3d"), part<QAction>(w, "mnuHelpMorvane")})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_TRUE(part<QAction>(w, "mnuVersionDuke13d")->isChecked());
        EXPECT_FALSE(part<QAction>(w, "mnuVersionDuke15")->isChecked());
        EXPECT_EQ(part<QMenu>(w, "mnuVersion")->title(), "Duke Version [1.3D]");
        EXPECT_FALSE(part<QAction>(w, "mnuViewUnhideDuke3d")->isEnabled());
        EXPECT_EQ(launcherOf(w)->calls, QStringList{"CleanUpTCLaunch"});

        // The fallback version is stored at once, so the launcher reads the same.
        EXPECT_EQ(GetAllSettings("Prefs"), Entries({{"LastVersion", "Duke13d"}}));
        // AppPath is the other value written during construction. No Window key exists yet, which
        // shows that the placement is not saved until later.
        EXPECT_EQ(GetAllSettings("Paths"), Entries({{"AppPath", programFolder}}));

        w.show();
        w.close();
    }
    EXPECT_EQ(keysOf(GetAllSettings("Prefs")), kWindowKeys);
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "LastVersion"), "Duke13d");
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "WindowState"), "2");
    EXPECT_EQ(GetAllSettings("Paths"), Entries({{"AppPath", programFolder}}));
    // A first start followed by a close must not create entries in sections that belong to other
    // parts of the program.
    for (const char* section : {"MenuName", "MenuPath", "TCSettings", "NetworkSettings"})
        EXPECT_TRUE(GetAllSettings(section).isEmpty()) << section;
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(HostTest, StartOnAPreparedStoreReadsEveryCopyAndWritesOnlyTheWindowKeys)
{
    // ExtractSize here and LastExtractDir below are not checked against any Preferences field.
    // They are present to show that start and close leave such keys alone. The placement values
    // come out as 1500 / 15 = 100, 1200 / 15 = 80, 9000 / 15 = 600 and 6000 / 15 = 400, the
    // rectangle checked further down.
    const Entries prefs{{"HideDosWin", "Yes"},   {"CloseDosWin", "Yes"}, {"CONpref", "Yes"},
                        {"RTSpref", "No"},       {"DukeWin", "1"},       {"LastVersion", "Duke15"},
                        {"ExtractSize", "4096"}, {"WindowState", "0"},   {"WindowX", "1500"},
                        {"WindowY", "1200"},     {"WindowW", "9000"},    {"WindowH", "6000"}};
    const Entries paths{{"AppPath", "/old/place"}, {"Duke13dPath", "/g/13"}, {"Duke15Path", "/g/15"},
                        {"ICPath", "/ic"},         {"MAPPath", "/maps"},     {"RTSPath", "/rts"},
                        {"CONPath", "/con"},       {"LastExtractDir", "/x"}};
    for (const auto& e : prefs)
        SaveSetting("Prefs", e.first, e.second);
    for (const auto& e : paths)
        SaveSetting("Paths", e.first, e.second);
    {
        frmMain w;
        EXPECT_EQ(w.prefs().HideDosWin, "Yes");
        EXPECT_EQ(w.prefs().CloseDosWin, "Yes");
        EXPECT_EQ(w.prefs().CONpref, "Yes");
        EXPECT_EQ(w.prefs().RTSpref, "No");
        EXPECT_EQ(w.prefs().DukeWin, Preferences::DukeWinState::Minimized);
        EXPECT_EQ(w.prefs().LastVersion, "Duke15");
        EXPECT_EQ(w.prefs().Duke13dPath, "/g/13");
        EXPECT_EQ(w.prefs().Duke15Path, "/g/15");
        EXPECT_EQ(w.prefs().ICPath, "/ic");
        EXPECT_EQ(w.prefs().MAPPath, "/maps");
        EXPECT_EQ(w.prefs().RTSPath, "/rts");
        EXPECT_EQ(w.prefs().CONPath, "/con");
        EXPECT_EQ(part<QMenu>(w, "mnuVersion")->title(), "Duke Version [1.5]");
        EXPECT_TRUE(part<QAction>(w, "mnuVersionDuke15")->isChecked());
        EXPECT_FALSE(part<QAction>(w, "mnuVersionDuke13d")->isChecked());
        EXPECT_FALSE(w.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
        EXPECT_EQ(w.geometry(), QRect(100, 80, 600, 400));
        w.show();
        w.close();
    }
    // The same keys in the same order; only AppPath and the placement changed.
    Entries expectedPrefs = prefs;
    expectedPrefs[7].second = "0";
    Entries expectedPaths = paths;
    // Entry 0 is AppPath. The old location is replaced by the folder the program runs from now,
    // and the other paths have to come back unchanged.
    expectedPaths[0].second = programFolder;
    EXPECT_EQ(GetAllSettings("Paths"), expectedPaths);
    const Entries after = GetAllSettings("Prefs");
    // The loop below indexes both lists together, so the key sets have to match first. This check
    // ignores order; the loop then compares the order entry by entry.
    ASSERT_EQ(keysOf(after), keysOf(prefs));
    for (int i = 0; i < prefs.size(); ++i) {
        EXPECT_EQ(after[i].first, prefs[i].first);
        // Closing saves the placement again, so the values of the Window keys are left out and
        // only their names and positions are compared.
        if (!prefs[i].first.startsWith("Window")) {
            EXPECT_EQ(after[i].second, prefs[i].second);
        }
    }
}

// A minimized window is stored as "1" but comes back in the normal state, so that the program
// never starts out of sight. The other two states come back as they were.
TEST_F(HostTest, PlacementRoundTrip)
{
    struct Case {
        const char* name;
        Qt::WindowState atClose;
        const char* storedState;
        Qt::WindowState atNextStart;
    };
    const Case cases[] = {{"normal", Qt::WindowNoState, "0", Qt::WindowNoState},
                          {"maximized", Qt::WindowMaximized, "2", Qt::WindowMaximized},
                          {"minimized", Qt::WindowMinimized, "1", Qt::WindowNoState}};
    const QRect placed(60, 50, 500, 350);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its own state behind, so the whole placement is stored again. For
        // the rectangle used here that means 900, 750, 7500 and 5250.
        SaveSetting("Prefs", "WindowState", "0");
        SaveSetting("Prefs", "WindowX", QString::number(placed.x() * 15));
        SaveSetting("Prefs", "WindowY", QString::number(placed.y() * 15));
        SaveSetting("Prefs", "WindowW", QString::number(placed.width() * 15));
        SaveSetting("Prefs", "WindowH", QString::number(placed.height() * 15));
        {
            frmMain w;
            w.show();
            // The state changes after the window has been placed, so closing has to save the
            // normal rectangle and not that of the minimized window; the minimized case finds it
            // again at the next start.
            w.setWindowState(c.atClose);
            w.close();
        }
        EXPECT_EQ(platform::settings::GetSetting("Prefs", "WindowState"), c.storedState);
        frmMain next;
        next.show();
        EXPECT_EQ(next.windowState(), c.atNextStart);
        // A maximized window fills the screen, so its geometry says nothing about the stored
        // rectangle.
        if (c.atNextStart == Qt::WindowNoState) {
            EXPECT_EQ(next.geometry(), placed);
        }
        next.close();
    }
}

TEST_F(HostTest, UnusablePlacementsFallBackOrCountAsZero)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QString state, x, y, w, h;
        // When this is true the stored position is dropped and the window is centred; expectedX is
        // then not looked at.
        bool centred;
        int expectedX;
    };
    // The second row starts 500 pixels beyond the right edge of the primary screen. In the last
    // two rows a text that is not a number counts as 0: "abc" gives a left edge of 0, and "max"
    // gives the normal state while 300 / 15 = 20 is still used. Their other values give 100 for
    // the top, 400 for the width and 300 for the height.
    const Case cases[] = {
        {"no size", "0", "1500", "1500", "0", "0", true, 0},
        {"off every screen", "0", QString::number((screen.right() + 500) * 15), "1500", "6000", "4500", true,
         0},
        {"left edge no number", "0", "abc", "1500", "6000", "4500", false, 0},
        {"state no number", "max", "300", "1500", "6000", "4500", false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSetting("Prefs", "WindowState", c.state);
        SaveSetting("Prefs", "WindowX", c.x);
        SaveSetting("Prefs", "WindowY", c.y);
        SaveSetting("Prefs", "WindowW", c.w);
        SaveSetting("Prefs", "WindowH", c.h);
        frmMain w;
        EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
        const QRect g = w.geometry();
        EXPECT_GT(g.width(), 0);
        EXPECT_GT(g.height(), 0);
        if (c.centred) {
            EXPECT_TRUE(screen.contains(g));
            // One pixel of difference is allowed because centres are whole numbers and an odd
            // leftover width cannot be halved exactly.
            EXPECT_LE(std::abs(g.center().x() - screen.center().x()), 1);
        } else {
            EXPECT_EQ(g, QRect(c.expectedX, 100, 400, 300));
        }
    }
}

TEST_F(HostTest, ToolItemsFollowTheProgramsInTheCurrentGameFolder)
{
    // Names on disk in any letter case; a folder or a missing file counts as absent.
    const QString duke15 = env.folder("games/duke15");
    env.write("games/duke15/BUILD.EXE", "x");
    env.write("games/duke15/SeTuP.ExE", "x");
    env.write("games/duke15/BuildHlp.exe", "x");
    // This is a folder with a program's name. It keeps dn3dhelp false in the rows that use duke15,
    // so a test for mere existence would fail.
    env.folder("games/duke15/DN3DHELP.EXE");
    // Editart exists only in the 1.3D folder and the other tools only in the 1.5 folder, so the
    // pattern of enabled items tells which folder was searched.
    env.write("games/duke13/editart.exe", "x");
    env.write("prog/MORVANE.CHM", "help");

    struct Case {
        const char* name;
        QString duke13Path, duke15Path, version;
        bool build, editart, setup, buildhlp, dn3dhelp;
    };
    const Case cases[] = {
        // No stored version and a 1.4/1.5 folder: that version, and its folder.
        {"fallback to 1.5", "", duke15, "", true, false, true, true, false},
        {"trailing separator", env.file("games/duke13"), duke15 + "/", "Duke15", true, false, true, true,
         false},
        {"1.3D folder", env.file("games/duke13") + "/", duke15, "Duke13d", false, true, false, false, false},
        // Any identifier other than DUKE15 upper-cased counts as 1.3D.
        {"unknown version", env.file("games/duke13"), duke15, "Atomic", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the version left by the previous case. When the case names none, the key is then
        // absent altogether and not just empty, which is what sets off the fallback.
        platform::settings::DeleteSection("Prefs");
        SaveSetting("Paths", "Duke13dPath", c.duke13Path);
        SaveSetting("Paths", "Duke15Path", c.duke15Path);
        if (!c.version.isEmpty()) SaveSetting("Prefs", "LastVersion", c.version);
        frmMain w;
        EXPECT_EQ(part<QAction>(w, "mnuFileOpenBuild")->isEnabled(), c.build);
        EXPECT_EQ(part<QAction>(w, "mnuFileOpenEditart")->isEnabled(), c.editart);
        EXPECT_EQ(part<QAction>(w, "mnuFileOpenSetup")->isEnabled(), c.setup);
        EXPECT_EQ(part<QAction>(w, "mnuHelpBuild")->isEnabled(), c.buildhlp);
        EXPECT_EQ(part<QAction>(w, "mnuHelpDuke3d")->isEnabled(), c.dn3dhelp);
        // The help file lies beside the program, so it is found whichever version is current; a
        // game folder is set in each of these cases.
        EXPECT_TRUE(part<QAction>(w, "mnuHelpMorvane")->isEnabled());
    }
    // An unknown version is treated as 1.3D but is not rewritten in the store.
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "LastVersion"), "Atomic");
}

TEST_F(HostTest, DamagedStoreIsReportedOnceAtStart)
{
    env.write("config/settings.db", QByteArray(4096, 'x'));
    dialogs.answerMsg(platform::vbOK);
    frmMain w;
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].title, "Morvane");
    EXPECT_FALSE(dialogs.calls()[0].text.isEmpty());
    // The launcher still gets its startup call, so a damaged store is reported without cutting the
    // start short.
    EXPECT_EQ(launcherOf(w)->calls, QStringList{"CleanUpTCLaunch"});
}

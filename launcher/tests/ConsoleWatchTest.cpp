/*
 * Ticks a ConsoleWatch by hand against a fake desktop and checks which console windows it closes,
 * hides or leaves alone. The process id tells whether a window belongs to a launch, and its
 * caption whether the program in it has finished. The fixture feeds the watch through callbacks,
 * so a test can change the game mode or end a process between two ticks and count what the watch
 * raised. StartDosWinWatch has to come before Timer, because a watch that is not enabled ignores
 * its ticks. Within a tick closing is tried before hiding, and success with either ends the watch.
 */
#include "ConsoleWatch.h"

#include "FakeWindowSystem.h"
#include "LaunchPanels.h"
#include "ucModule.h"

#include <QSet>

#include <gtest/gtest.h>

using platform::FakeWindowSystem;
using platform::WindowId;

namespace {

// These two ids are registered with the watch. The foreign window gets 777, which is not, and so
// must be left alone whatever its caption says.
constexpr qint64 kDukePid = 4100;
constexpr qint64 kCommitPid = 4200;

// The fake desktop installed, the preferences set, the launched processes
// and what the watch raised.
struct Fixture {
    FakeWindowSystem desktop;
    ucModule module;
    QSet<qint64> running{kDukePid, kCommitPid};
    int mode = SingleMode;
    bool fakePlayers = false;
    QList<bool> windowChanged;
    int cleanUps = 0;
    // The callbacks are, in order, the mode, the fake-players box, a window shown or hidden, the
    // clean-up and whether a process still runs. They read the members at the moment of the call,
    // so tests may change them at will. The watch is declared after the members it uses, so those
    // are constructed first and destroyed last. The captured this also means that a Fixture must
    // not be copied or moved.
    ConsoleWatch watch{module,
                       {[this] { return mode; }, [this] { return fakePlayers; },
                        [this](bool visible) { windowChanged.append(visible); }, [this] { ++cleanUps; },
                        [this](qint64 pid) { return running.contains(pid); }}};
    WindowId foreign = 0;

    Fixture(const char* closePref, const char* hidePref)
    {
        // The window system keeps a pointer to a member of this fixture, so the destructor has to
        // take it out again before the desktop goes away.
        platform::WindowSystem::install(&desktop);
        module.CloseDosWin = closePref;
        module.HideDosWin = hidePref;
        // Another program's window with a console's caption: never to be touched.
        foreign = desktop.add("C:\\GAMES\\DUKE3D", 0, 777);
        watch.addProcess(kDukePid);
        watch.addProcess(kCommitPid);
    }
    ~Fixture() { platform::WindowSystem::install(nullptr); }
    bool exists(WindowId w) { return desktop.find(w) != nullptr; }
    bool visible(WindowId w) { return desktop.isVisible(w); }
    void expectForeignUntouched()
    {
        EXPECT_TRUE(exists(foreign));
        EXPECT_TRUE(visible(foreign));
    }
};

} // namespace

TEST(ConsoleWatch, StartsWhenAPreferenceAsksAndFirstTicksAfterTenSeconds)
{
    // The preference counts as set only when it is the whole word yes, in any letter case: "YES"
    // starts the watch and "Y" does not.
    const struct {
        const char *close, *hide;
        bool starts;
    } cases[] = {{"No", "No", false}, {"Yes", "No", true}, {"no", "YES", true}, {"Y", "", false}};
    for (const auto& c : cases) {
        Fixture f(c.close, c.hide);
        f.watch.StartDosWinWatch();
        EXPECT_EQ(f.watch.enabled(), c.starts) << c.close << c.hide;
        if (!c.starts) continue;
        EXPECT_EQ(f.watch.interval(), 10000);
        EXPECT_EQ(f.watch.tag(), "Duke3d");
        // This window lets the tick pass without ending the watch under either preference. Its
        // caption is exact, so it is not closed, and with no foreground window it is not hidden.
        // What remains to be seen is the change from 10000 to 2000.
        f.desktop.add("DUKE3D", 0, kDukePid);
        f.watch.Timer();
        EXPECT_EQ(f.watch.interval(), 2000);
        f.watch.StartDosWinWatch();
        EXPECT_EQ(f.watch.interval(), 10000) << "a restart waits ten seconds again";
    }
}

// The rows of the close preference, one tick each.
TEST(ConsoleWatch, CloseDosWinClosesAFinishedConsoleAndCleansUpOnce)
{
    enum Console { NoConsole, Exact, Finished };
    // A caption equal to the name means the program still runs, and a longer one that it has
    // finished. In single games and with fake players the Duke3d console decides when the watch
    // ends, in network and modem games the COMMIT console. In the row "network, game finished but
    // driver exact" the Duke3d window is closed, yet the watch goes on because COMMIT is still
    // exact. A deciding console that is absent ends the watch only once its process has ended too.
    const struct {
        const char* name;
        int mode;
        bool fakePlayers;
        Console duke, commit;
        bool processEnded, closesDuke, closesCommit, ends;
    } rows[] = {
        {"single, no console, game ended", SingleMode, false, NoConsole, NoConsole, true, false, false, true},
        {"single, no console yet, DOSBox still opening", SingleMode, false, NoConsole, NoConsole, false,
         false, false, false},
        {"single, console captioned exactly", SingleMode, false, Exact, NoConsole, false, false, false,
         false},
        {"single, caption longer", SingleMode, false, Finished, NoConsole, false, true, false, true},
        {"network, driver exact", MultiMode, false, NoConsole, Exact, false, false, false, false},
        {"network, driver finished", MultiMode, false, NoConsole, Finished, false, false, true, true},
        {"network, driver gone", MultiMode, false, NoConsole, NoConsole, true, false, false, true},
        {"network, game finished but driver exact", MultiMode, false, Finished, Exact, false, true, false,
         false},
        {"modem, driver finished", ModemMode, false, Exact, Finished, false, false, true, true},
        {"fake players: the driver never looked at", MultiMode, true, Exact, Finished, false, false, false,
         false},
        {"fake players, game finished", MultiMode, true, Finished, Finished, false, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f("Yes", "No");
        f.mode = row.mode;
        f.fakePlayers = row.fakePlayers;
        auto console = [&](Console c, const QString& name, qint64 pid) -> WindowId {
            if (c == NoConsole) return 0;
            // The exact caption is in upper case, "DUKE3D" against the tag "Duke3d", so the
            // comparison must ignore case. The finished one, "Finished - Duke3d", has 17
            // characters against 6.
            return f.desktop.add(c == Exact ? name.toUpper() : "Finished - " + name, 0, pid);
        };
        const WindowId duke = console(row.duke, "Duke3d", kDukePid);
        const WindowId commit = console(row.commit, "COMMIT", kCommitPid);
        // Both processes end here, which tells a console that is gone from one that has not opened
        // yet.
        if (row.processEnded) f.running.clear();
        f.watch.StartDosWinWatch();
        f.watch.Timer();
        if (duke) {
            EXPECT_EQ(f.exists(duke), !row.closesDuke);
        }
        if (commit) {
            EXPECT_EQ(f.exists(commit), !row.closesCommit);
        }
        EXPECT_EQ(f.watch.enabled(), !row.ends);
        EXPECT_EQ(f.watch.tag(), row.ends ? "" : "Duke3d");
        EXPECT_EQ(f.cleanUps, row.ends ? 1 : 0);
        // Closing a console is not reported as a change of visibility. That callback belongs to
        // hiding and showing.
        EXPECT_TRUE(f.windowChanged.isEmpty());
        f.expectForeignUntouched();
        // An ended watch ticks no more: the clean-up ran exactly once.
        if (row.ends) {
            f.watch.Timer();
            EXPECT_EQ(f.cleanUps, 1);
        }
    }
}

TEST(ConsoleWatch, AGameThatRunsOnIsWatchedUntilItsProcessEnds)
{
    Fixture f("Yes", "No");
    f.watch.StartDosWinWatch();
    // No window but a living process means wait. If the watch ended here, it would miss the game
    // that opens its window a moment later.
    f.watch.Timer(); // DOSBox has no window yet
    const WindowId duke = f.desktop.add("DUKE3D", 0, kDukePid);
    f.watch.Timer();
    f.watch.Timer();
    EXPECT_TRUE(f.watch.enabled());
    EXPECT_TRUE(f.exists(duke));
    // DOSBox closes when the game ends.
    f.desktop.remove(duke);
    // The window and the process must both be gone before the watch counts the game as ended and
    // cleans up.
    f.running.clear();
    f.watch.Timer();
    EXPECT_FALSE(f.watch.enabled());
    EXPECT_EQ(f.cleanUps, 1);
    f.expectForeignUntouched();
}

// The rows of the hide preference, one tick each.
TEST(ConsoleWatch, HideDosWinHidesAConsoleThePlayerLeft)
{
    enum Front { Console, Nothing, Other };
    // A console is hidden only when some other window is in front, since the player is then known
    // to have left it. No foreground window at all does not count as leaving. The driver's console
    // is hidden along with the game's in network mode but not in modem mode.
    const struct {
        const char* name;
        int mode;
        bool withConsole, withCommit;
        Front front;
        bool hides;
    } rows[] = {
        {"console in the foreground", SingleMode, true, false, Console, false},
        {"no foreground window", SingleMode, true, false, Nothing, false},
        {"no console", SingleMode, false, false, Other, false},
        {"console left", SingleMode, true, false, Other, true},
        {"network: the driver's console too", MultiMode, true, true, Other, true},
        {"modem: the driver's console stays", ModemMode, true, true, Other, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f("No", "Yes");
        f.mode = row.mode;
        const WindowId commit = row.withCommit ? f.desktop.add("COMMIT", 0, kCommitPid) : 0;
        const WindowId duke = row.withConsole ? f.desktop.add("DUKE3D", 0, kDukePid) : 0;
        // Zero stands for no foreground window.
        f.desktop.setForeground(row.front == Console ? duke : row.front == Other ? f.foreign : 0);
        f.watch.StartDosWinWatch();
        f.watch.Timer();
        if (duke) {
            EXPECT_EQ(f.visible(duke), !row.hides);
        }
        if (commit) {
            EXPECT_EQ(f.visible(commit), !(row.hides && row.mode == MultiMode));
        }
        // A successful hide ends the watch as closing does, but without the clean-up, because the
        // game is still running. After a refused hide the next tick tries again.
        EXPECT_EQ(f.watch.enabled(), !row.hides);
        EXPECT_EQ(f.cleanUps, 0);
        // One false is raised for each hidden console: two in the network row, one in the other
        // rows that hide, and none where the hide is refused.
        const int raised = row.hides ? (row.mode == MultiMode ? 2 : 1) : 0;
        EXPECT_EQ(f.windowChanged, QList<bool>(raised, false));
        f.expectForeignUntouched();
    }
}

TEST(ConsoleWatch, WithBothPreferencesTheCloseCheckComesFirst)
{
    Fixture f("Yes", "Yes");
    const WindowId duke = f.desktop.add("duke3d", 0, kDukePid);
    f.desktop.setForeground(duke);
    f.watch.StartDosWinWatch();
    // The caption is exact, so there is nothing to close, and the console is in front, so it may
    // not be hidden either.
    f.watch.Timer();
    EXPECT_TRUE(f.watch.enabled()) << "refused hide: the watch goes on";
    f.desktop.setForeground(f.foreign);
    // With another window in front the same console is now hidden, which ends the watch.
    f.watch.Timer();
    EXPECT_FALSE(f.watch.enabled());
    EXPECT_FALSE(f.visible(duke));
    // The game now ends in the hidden console; this watch has ended and closes nothing.
    f.desktop.find(duke)->caption = "Finished - DUKE3D";
    f.watch.Timer();
    EXPECT_TRUE(f.exists(duke));
    EXPECT_EQ(f.cleanUps, 0);
    f.expectForeignUntouched();
}

TEST(ConsoleWatch, EachTickReadsTheModeBoxesAnew)
{
    Fixture f("Yes", "No");
    f.mode = MultiMode;
    const WindowId commit = f.desktop.add("COMMIT", 0, kCommitPid);
    const WindowId duke = f.desktop.add("Finished - Duke3d", 0, kDukePid);
    f.watch.StartDosWinWatch();
    // The finished Duke3d window is closed in this tick, but in network mode COMMIT decides, and
    // its caption is still exact.
    f.watch.Timer();
    EXPECT_TRUE(f.watch.enabled()) << "the driver's console decides";
    EXPECT_FALSE(f.exists(duke));
    f.desktop.find(commit)->caption = "Finished - COMMIT";
    f.fakePlayers = true; // now only the game's console counts, and it is gone
    f.running.clear();
    f.watch.Timer();
    EXPECT_FALSE(f.watch.enabled());
    // The driver's caption now says finished, yet its window stays: the fake-players box was set
    // before the tick and takes COMMIT out of the check.
    EXPECT_TRUE(f.exists(commit));
    EXPECT_EQ(f.cleanUps, 1);
}

TEST(ConsoleWatch, WithNeitherPreferenceTheTicksChangeNothing)
{
    Fixture f("Yes", "No");
    const WindowId duke = f.desktop.add("DUKE3D", 0, kDukePid);
    f.watch.StartDosWinWatch();
    // The preference is switched off after the start. The console has finished and another window
    // is in front, so either preference would act now. That nothing happens shows that a tick
    // reads the preferences afresh, and that the watch does not stop by itself when both are off.
    f.module.CloseDosWin = "No";
    f.desktop.setForeground(f.foreign);
    f.desktop.find(duke)->caption = "Finished - DUKE3D";
    f.watch.Timer();
    f.watch.Timer();
    EXPECT_TRUE(f.watch.enabled());
    EXPECT_EQ(f.watch.interval(), 2000);
    EXPECT_TRUE(f.exists(duke));
    EXPECT_TRUE(f.visible(duke));
    EXPECT_EQ(f.cleanUps, 0);
}

TEST(ConsoleWatch, SetDosWinActsOnTheLaunchedConsolesOnly)
{
    Fixture f("No", "No");
    // Only the foreign window exists: nothing to act on, which succeeds.
    for (int action : {0, 1, 2, 3, 7})
        EXPECT_TRUE(f.watch.SetDosWin("DUKE3D", action)) << action;
    f.expectForeignUntouched();
    EXPECT_TRUE(f.windowChanged.isEmpty());

    const WindowId duke = f.desktop.add("DUKE3D", 0, kDukePid);
    // In the loop above the unknown action 7 succeeded because there was no console to act on.
    // With one present it is refused.
    EXPECT_FALSE(f.watch.SetDosWin("duke3d", 7));
    // The caption differs from the text in letter case alone, which counts as the same, so the
    // window is not closed.
    EXPECT_FALSE(f.watch.SetDosWin("Duke3d", ConsoleWatch::KillWindowIfTextDiff));
    EXPECT_FALSE(f.watch.SetDosWin("Duke3d", ConsoleWatch::HideWindow)) << "no foreground window";
    EXPECT_TRUE(f.visible(duke));
    // The text "3D" is found inside "DUKE3D" but is not equal to it. A partial match is thus
    // enough to find the console, and the difference is what allows it to be closed.
    EXPECT_TRUE(f.watch.SetDosWin("3D", ConsoleWatch::KillWindowIfTextDiff));
    EXPECT_FALSE(f.exists(duke));
    EXPECT_TRUE(f.windowChanged.isEmpty()) << "closing raises nothing";
    f.expectForeignUntouched();

    // A process that has ended has no console, even if a window of its pid lingers.
    const WindowId lingering = f.desktop.add("DUKE3D", 0, kDukePid);
    f.running.remove(kDukePid);
    // The call succeeds without touching the window, because with its process ended there is no
    // console left to act on.
    EXPECT_TRUE(f.watch.SetDosWin("DUKE3D", ConsoleWatch::KillWindow));
    EXPECT_TRUE(f.exists(lingering));
}

TEST(ConsoleWatch, ShowDukeWinShowsTheConsoleAndRestartsTheWatch)
{
    {
        Fixture f("No", "Yes");
        const WindowId duke = f.desktop.add("DUKE3D", 0, kDukePid);
        f.desktop.setForeground(f.foreign);
        f.watch.StartDosWinWatch();
        f.watch.Timer();
        // The tick has to have hidden the console and ended the watch, or the checks after
        // ShowDukeWin would prove nothing.
        ASSERT_FALSE(f.visible(duke));
        ASSERT_FALSE(f.watch.enabled());
        EXPECT_TRUE(f.watch.ShowDukeWin());
        EXPECT_TRUE(f.visible(duke));
        EXPECT_EQ(f.windowChanged, (QList<bool>{false, true}));
        EXPECT_TRUE(f.watch.enabled());
        // The restart begins with the long wait again, which gives the player ten seconds before
        // the console may be hidden once more.
        EXPECT_EQ(f.watch.interval(), 10000);
        f.expectForeignUntouched();
    }
    {
        // The console closed while hidden: Unhide is told there is nothing to unhide.
        Fixture f("No", "No");
        EXPECT_TRUE(f.watch.ShowDukeWin());
        // Visible is raised even though no window was shown, so the caller's hidden state is
        // cleared all the same.
        EXPECT_EQ(f.windowChanged, QList<bool>{true});
        EXPECT_FALSE(f.watch.enabled()) << "no preference asks for the watch";
        f.expectForeignUntouched();
    }
}

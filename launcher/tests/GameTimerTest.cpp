/*
 * Drives a GameTimer by hand through its menu actions, its set-up and its ticks. The first test is
 * a table that run() plays on a single timer, so a row starts from the state the rows above it
 * left behind and their order matters. The second calls tick() once for each minute and beepTick()
 * for each beep, and so takes a five minute limit to its end twice without waiting.
 */
#include "GameTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Step {
    const char* what;
    std::function<void(GameTimer&)> act;
    const char* caption;
    // "C", "P", "S": the menu items Cancel, Pause, Start that are enabled.
    const char* menu;
    bool running;
    bool beeping;
};

std::function<void(GameTimer&)> setUp(int minutes, bool force)
{
    // Captured by value, because the function runs only when run() reaches its step, after setUp()
    // has returned.
    return [=](GameTimer& t) {
        t.GameTimerMinutes = minutes;
        t.GameTimerForce = force;
        t.GameTimerOff = false;
        t.applySetup();
    };
}

std::function<void(GameTimer&)> cancelledSetUp()
{
    return [](GameTimer& t) {
        t.GameTimerOff = true;
        t.GameTimerMinutes = 0;
        t.GameTimerForce = false;
        t.applySetup();
    };
}

// The letters come out in the fixed order C, P, S, so the menu strings in the steps have to keep
// it: "CP", not "PC".
QString menuOf(const GameTimer& t)
{
    QString m;
    if (t.cancelEnabled()) m += 'C';
    if (t.pauseEnabled()) m += 'P';
    if (t.startEnabled()) m += 'S';
    return m;
}

void run(const std::vector<Step>& steps)
{
    GameTimer t;
    for (const Step& s : steps) {
        s.act(t);
        EXPECT_EQ(t.caption(), QString(s.caption)) << s.what;
        // An empty caption in a step also means that the timer must be hidden.
        EXPECT_EQ(t.shown(), !QString(s.caption).isEmpty()) << s.what;
        EXPECT_EQ(menuOf(t), QString(s.menu)) << s.what;
        EXPECT_EQ(t.running(), s.running) << s.what;
        EXPECT_EQ(t.beeping(), s.beeping) << s.what;
    }
}

const auto launch = [](GameTimer& t) { t.launched(); };
const auto pauseIt = [](GameTimer& t) { t.pause(); };
const auto start = [](GameTimer& t) { t.start(); };
const auto cancel = [](GameTimer& t) { t.cancel(); };

} // namespace

TEST(GameTimer, SetUpPauseStartCancelAndLaunch)
{
    // A set-up on an idle timer leaves it idle with Cancel alone enabled. The "   P" joins the
    // caption on a pause and goes again on start or launch.
    run({
        {"nothing set", [](GameTimer&) {}, "", "", false, false},
        {"launch without a limit", launch, "", "", false, false},
        {"start without a limit", start, "", "", false, false},
        {"set 30 forced", setUp(30, true), "Game Timer: 30 /F", "C", false, false},
        {"set 30 unforced", setUp(30, false), "Game Timer: 30", "C", false, false},
        {"start with no pause mark", start, "Game Timer: 30", "CP", true, false},
        {"pause", pauseIt, "Game Timer: 30   P", "CS", false, false},
        {"start", start, "Game Timer: 30", "CP", true, false},
        {"pause before a launch", pauseIt, "Game Timer: 30   P", "CS", false, false},
        {"launch resumes", launch, "Game Timer: 30", "CP", true, false},
        {"set-up while running keeps it running", setUp(10, true), "Game Timer: 10 /F", "CP", true, false},
        {"cancel", cancel, "", "", false, false},
        {"set, then the dialog cancelled", setUp(5, false), "Game Timer: 5", "C", false, false},
        {"cancelled set-up", cancelledSetUp(), "", "", false, false},
        // Closed by its close box before any OK: the values stand, and 0 minutes is no timer.
        {"close box with nothing set", [](GameTimer& t) { t.applySetup(); }, "", "", false, false},
    });
}

TEST(GameTimer, ExpiresAfterTheLastMinuteAndBeepsUntilCancelled)
{
    GameTimer t;
    t.GameTimerMinutes = 5;
    t.applySetup();
    t.launched();
    // With 5 minutes set, ticks 1 to 4 count, which makes 240000 ms, and the fifth expires.
    for (int minute = 1; minute <= 4; ++minute) {
        EXPECT_EQ(t.tick(false), GameTimer::Tick::Counted) << minute;
        EXPECT_FALSE(t.beepTick());
    }
    EXPECT_EQ(t.elapsedMs(), 4 * 60000);
    // A second launch goes on with the pending minute.
    t.launched();
    EXPECT_EQ(t.elapsedMs(), 4 * 60000);
    EXPECT_EQ(t.tick(false), GameTimer::Tick::Expired);
    // Expiry puts the count back to 0 but leaves the timer running, so the next five minutes begin
    // at once.
    EXPECT_EQ(t.elapsedMs(), 0);
    EXPECT_TRUE(t.beeping());
    EXPECT_TRUE(t.running());

    // OK in the expiry dialog: the beep goes on.
    t.GameTimerMinutes = 5;
    t.applySetup();
    // These two calls make up the 2 that beeps() reports at the end: a call that returns false
    // adds nothing, and cancel() keeps the count.
    EXPECT_TRUE(t.beepTick());
    EXPECT_TRUE(t.beepTick());
    // The next expiry while the dialog is still open stops the tick.
    for (int minute = 1; minute <= 4; ++minute)
        t.tick(true);
    EXPECT_EQ(t.tick(true), GameTimer::Tick::Stopped);
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.beeping());
    EXPECT_EQ(t.caption(), "Game Timer: 5");

    t.cancel();
    EXPECT_FALSE(t.beepTick());
    EXPECT_EQ(t.beeps(), 2);
}

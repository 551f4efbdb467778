#include "TCRunFollower.h"

#include <QProcess>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The follower with a fake process table and a count of clean-ups.
struct Follower {
    QSet<qint64> running;
    int cleanUps = 0;
    TCRunFollower follower{{[this] { ++cleanUps; }, [this](qint64 pid) { return running.contains(pid); }}};

    void launch(qint64 pid, bool tc)
    {
        running.insert(pid);
        follower.launched(pid, tc);
    }
};

} // namespace

// Whoever comes first, the game's end or the console watch, cleans up; the
// other finds nothing left to do for that launch.
TEST(TCRunFollower, EachLaunchIsCleanedUpOnce)
{
    const struct {
        const char* what;
        std::function<void(Follower&)> events;
        int cleanUps;
    } cases[] = {
        {"the game ends, no watch",
         [](Follower& f) {
             f.launch(10, true);
             f.follower.poll();
             EXPECT_EQ(f.cleanUps, 0) << "the game still runs";
             f.running.remove(10);
             f.follower.poll();
             f.follower.poll();
         },
         1},
        {"the game ends, then the watch ends",
         [](Follower& f) {
             f.launch(10, true);
             f.running.remove(10);
             f.follower.poll();
             f.follower.CleanUpTCLaunch();
         },
         1},
        {"the watch ends first",
         [](Follower& f) {
             f.launch(10, true);
             f.follower.CleanUpTCLaunch();
             EXPECT_FALSE(f.follower.following());
             f.running.remove(10);
             f.follower.poll();
             f.follower.CleanUpTCLaunch();
         },
         1},
        {"no TC: only the watch's clean-up, once",
         [](Follower& f) {
             f.launch(10, false);
             EXPECT_FALSE(f.follower.following());
             f.running.remove(10);
             f.follower.poll();
             f.follower.CleanUpTCLaunch();
             f.follower.CleanUpTCLaunch();
         },
         1},
        {"a second launch is followed anew",
         [](Follower& f) {
             f.launch(10, true);
             f.running.remove(10);
             f.follower.poll();
             f.launch(11, true);
             f.follower.poll();
             EXPECT_EQ(f.cleanUps, 1);
             f.running.remove(11);
             f.follower.poll();
         },
         2},
        {"a launch without a TC ends the following of the one before",
         [](Follower& f) {
             f.launch(10, true);
             f.launch(11, false);
             f.running.clear();
             f.follower.poll();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Follower f;
        c.events(f);
        EXPECT_EQ(f.cleanUps, c.cleanUps);
    }
}

// Its own timer follows a real process to its end.
TEST(TCRunFollower, FollowsARealProcessToItsEnd)
{
    // It runs until the test closes its input.
    QProcess game;
    game.start("cat", {});
    ASSERT_TRUE(game.waitForStarted());
    int cleanUps = 0;
    TCRunFollower follower({[&] { ++cleanUps; }, {}});
    follower.launched(game.processId(), true);
    follower.poll();
    EXPECT_EQ(cleanUps, 0) << "the game still runs";
    game.closeWriteChannel();
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cleanUps == 1; }, 10000));
    EXPECT_FALSE(follower.following());
    // A look after the clean-up does not clean up again.
    follower.poll();
    EXPECT_EQ(cleanUps, 1);
}

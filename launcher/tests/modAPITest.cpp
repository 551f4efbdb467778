/*
 * Checks the window search of modAPI against a fake desktop, which must be installed before the
 * first call and removed before it goes out of scope. FindWindowLike matches caption patterns in Z
 * order; WaitForWindow repeats a title search until it succeeds or its time is up.
 */
#include "modAPI.h"
#include "FakeWindowSystem.h"

#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

using platform::FakeWindowSystem;
using platform::WindowId;

namespace {

// A fake desktop in which some windows fail IsWindow.
class Desktop : public FakeWindowSystem
{
public:
    QSet<WindowId> stale;
    bool isWindow(WindowId w) override { return !stale.contains(w) && FakeWindowSystem::isWindow(w); }
};

} // namespace

TEST(modAPI, FindWindowLikeTakesTheFirstMatchInZOrder)
{
    Desktop desktop;
    platform::WindowSystem::install(&desktop);
    // A window added later stands in front of the earlier ones, so the stale window is met before
    // "bottom" and has to be skipped.
    const WindowId bottom = desktop.add("MS-DOS Prompt - DUKE3D");
    const WindowId stale = desktop.add("Finished - duke3d");
    const WindowId top = desktop.add("Player 7");
    desktop.stale.insert(stale);
    const WindowId parent = desktop.add("IC");
    const WindowId button = desktop.add("&Join", parent);
    const WindowId longCaption = desktop.add(QString(250, 'x') + "Duke3d" + "zz");

    EXPECT_EQ(modAPI::FindWindowLike(0, "*Duke3d"), bottom) << "passes over the one IsWindow rejects";
    EXPECT_EQ(modAPI::FindWindowLike(0, "Player #"), top);
    EXPECT_EQ(modAPI::FindWindowLike(0, "Player [!0-9]"), 0u);
    EXPECT_EQ(modAPI::FindWindowLike(0, "*"), longCaption);
    EXPECT_EQ(modAPI::FindWindowLike(0, "*&join"), 0u) << "children are not top-level windows";
    EXPECT_EQ(modAPI::FindWindowLike(parent, "&JOIN"), button);
    // Only the first 254 characters of a caption are compared.
    EXPECT_EQ(modAPI::FindWindowLike(0, QString(250, 'x') + "Duke"), longCaption);
    // The 250 x's and "Duke" make exactly 254 characters, so "3d" is already cut off and a pattern
    // that needs it fails.
    EXPECT_EQ(modAPI::FindWindowLike(0, QString(250, 'x') + "Duke3d*"), 0u);
    platform::WindowSystem::install(nullptr);
}

TEST(modAPI, WaitForWindowLetsEventsRunAndGivesUp)
{
    FakeWindowSystem desktop;
    platform::WindowSystem::install(&desktop);
    desktop.add("IC - Internet Commit Setup");
    EXPECT_TRUE(modAPI::WaitForWindow("ic - internet commit setup"));
    // "IC" is only the beginning of the caption, so the wait runs its full 200 milliseconds.
    EXPECT_FALSE(modAPI::WaitForWindow("IC", 200)) << "the whole title counts";

    // The window comes from an event that runs during the wait.
    QTimer::singleShot(50, [&] { desktop.add("IC Connected"); });
    EXPECT_TRUE(modAPI::WaitForWindow("IC Connected", 10000));

    // By the caption's beginning, past its leading blanks, letter case counting.
    using modAPI::TitleRule;
    EXPECT_EQ(modAPI::WaitForWindow("ic", 100, 0, TitleRule::Begins), 0u);
    const WindowId indented = desktop.add("   Game Options - 4 players");
    EXPECT_EQ(modAPI::WaitForWindow("Game Options", 100, 0, TitleRule::Begins), indented);
    EXPECT_EQ(modAPI::WaitForWindow("Game options", 100, 0, TitleRule::Begins), 0u);
    EXPECT_EQ(modAPI::WaitForWindow("Game Options", 100, 0, TitleRule::Exact), 0u);
    // The fake is a local variable, so it is taken out before its lifetime ends.
    platform::WindowSystem::install(nullptr);
}

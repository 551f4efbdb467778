#include "FakeControls.h"

#include "MainWindowParts.h"
#include "frmMain.h"
#include "modMainDuke.h"

#include "Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

FakeLauncher* launcherOf(const frmMain& w)
{
    return qobject_cast<FakeLauncher*>(w.control("Launcher.ucComLn"));
}

void click(frmMain& w, const QString& key)
{
    // Goes through the button the toolbar made for the action, so the press takes the same path as
    // a user's click instead of triggering the action directly.
    auto* button =
        qobject_cast<QToolButton*>(part<QToolBar>(w, "tbToolBar")->widgetForAction(w.toolButton(key)));
    ASSERT_NE(button, nullptr);
    button->click();
}

QStringList pressedButtons(const frmMain& w)
{
    QStringList pressed;
    // Looks at all four buttons, so two pressed at once, or none, both differ from the one-item
    // list the tests expect.
    for (const char* key : {"Launch", "Quillet", "Group", "Tessary"})
        if (w.toolButton(key)->isChecked()) pressed << key;
    return pressed;
}

} // namespace

TEST_F(HostTest, ToolbarButtonsAndStatusBar)
{
    frmMain w;
    struct Expected {
        const char* key;
        const char* tooltip;
    };
    const Expected buttons[] = {{"Launch", "Duke3d Launcher"},
                                {"Quillet", "Quillet"},
                                {"Group", "Group File Manager"},
                                {"Tessary", "TCs/Custom Groups"}};
    const QList<QAction*> actions = part<QToolBar>(w, "tbToolBar")->actions();
    // Four buttons with a separator between each pair: buttons stand at 0, 2, 4 and 6, separators
    // at 1, 3 and 5. Hence the test for i below 3, as index 7 would be past the end.
    ASSERT_EQ(actions.size(), 7);
    for (int i = 0; i < 4; ++i) {
        QAction* a = actions[2 * i];
        EXPECT_EQ(a->objectName(), buttons[i].key);
        EXPECT_EQ(a->toolTip(), buttons[i].tooltip);
        EXPECT_TRUE(a->text().isEmpty());
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->icon().isNull());
        if (i < 3) {
            EXPECT_TRUE(actions[2 * i + 1]->isSeparator());
        }
    }
    EXPECT_EQ(pressedButtons(w), QStringList{"Launch"});
    EXPECT_EQ(w.shownControl(), w.control("Launcher.ucComLn"));
    EXPECT_EQ(part<QLabel>(w, "sbPanel1")->text(), "Morvane Version 4.0");
    EXPECT_FALSE(part<QLabel>(w, "sbPanel2")->text().isEmpty());
    EXPECT_EQ(w.windowTitle(), "Morvane");
    // The factory named this widget ucComLn, so finding it as ucLaunch shows that the window gave
    // it a name of its own.
    EXPECT_EQ(w.findChild<QWidget*>("ucLaunch"), w.control("Launcher.ucComLn"));
}

TEST_F(HostTest, TheDatePanelFollowsTheClock)
{
    frmMain w;
    auto* tmrDate = w.findChild<QTimer*>("tmrDate");
    ASSERT_NE(tmrDate, nullptr);
    EXPECT_TRUE(tmrDate->isActive());
    // With a period of a minute at most, the panel is no more than about that late after midnight.
    EXPECT_LE(tmrDate->interval(), 60000);
    part<QLabel>(w, "sbPanel2")->setText("yesterday");
    // Restarting with 0 makes the timer due on the next pass of events. The loop is bounded, so a
    // timer that does nothing fails the test instead of hanging it.
    tmrDate->start(0);
    for (int i = 0; i < 100 && part<QLabel>(w, "sbPanel2")->text() == "yesterday"; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(part<QLabel>(w, "sbPanel2")->text(),
              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST_F(HostTest, ToolbarSwitchesTheControlsAsRadioButtons)
{
    frmMain w;
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(50, 50, 640, 480);
    w.show();
    // Tessary comes twice because pressing the button already down must leave it down and its
    // control shown. Launch and Group come back later to show that a parked control can return.
    const struct {
        const char* key;
        QWidget* control;
    } steps[] = {{"Quillet", w.control("Quillet.ucConEdit")}, {"Group", w.control("Packwell.ucGroup")},
                 {"Tessary", w.control("Tessary.ucTC")},      {"Tessary", w.control("Tessary.ucTC")},
                 {"Launch", w.control("Launcher.ucComLn")},   {"Group", w.control("Packwell.ucGroup")}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        click(w, step.key);
        EXPECT_EQ(w.shownControl(), step.control);
        EXPECT_EQ(pressedButtons(w), QStringList{step.key});
        EXPECT_GT(step.control->height(), 0);
        EXPECT_EQ(step.control->width(), w.width());
    }
    // Parked controls are not destroyed; the one shown fills the window again after a resize.
    w.resize(700, 500);
    EXPECT_EQ(w.shownControl(), w.control("Packwell.ucGroup"));
    EXPECT_EQ(w.control("Packwell.ucGroup")->width(), 700);
}

TEST_F(HostTest, StatusEventsOfEveryControlSetPanelOneEvenWhileParked)
{
    frmMain w;
    EXPECT_EQ(w.shownControl(), w.control("Launcher.ucComLn"));
    emit qobject_cast<FakeGroup*>(w.control("Packwell.ucGroup"))
        ->SettingStatusText("Reading the group, please wait");
    EXPECT_EQ(part<QLabel>(w, "sbPanel1")->text(), "Reading the group, please wait");
    // The editor's signal has another name than the other controls' but ends in the same panel.
    emit qobject_cast<FakeEditor*>(w.control("Quillet.ucConEdit"))
        ->SettingTextColor("Colorizing, please wait...");
    EXPECT_EQ(part<QLabel>(w, "sbPanel1")->text(), "Colorizing, please wait...");
    emit launcherOf(w)->SettingStatusText("Morvane Version 4.0");
    EXPECT_EQ(part<QLabel>(w, "sbPanel1")->text(), "Morvane Version 4.0");
}

TEST_F(HostTest, LauncherEventsUnhideAndTCNames)
{
    frmMain w;
    FakeLauncher* launcher = launcherOf(w);
    launcher->calls.clear();
    // False means the game's window is hidden, which is when the unhide item has something to do.
    emit launcher->DukeWindowChanged(false);
    EXPECT_TRUE(part<QAction>(w, "mnuViewUnhideDuke3d")->isEnabled());
    part<QAction>(w, "mnuViewUnhideDuke3d")->trigger();
    emit launcher->DukeWindowChanged(true);
    EXPECT_FALSE(part<QAction>(w, "mnuViewUnhideDuke3d")->isEnabled());
    // The window links two controls here: the signal of one becomes a LoadTCCombo call on the
    // launcher.
    emit qobject_cast<FakeTC*>(w.control("Tessary.ucTC"))->LoadTCNames();
    EXPECT_EQ(launcher->calls, QStringList({"ShowDukeWin DUKE3D 1", "LoadTCCombo"}));
}

TEST_F(HostTest, LaunchPreferenceAfterAGameLaunch)
{
    struct Case {
        const char* dukeWin;
        Qt::WindowStates before, after;
    };
    // The preference "0" restores the window and "1" minimizes it, keeping the maximized flag if
    // it was set; "3" and an empty value leave it as it was. The value "2" closes the window and
    // has its own test below.
    const Case cases[] = {{"0", Qt::WindowMaximized, Qt::WindowNoState},
                          {"0", Qt::WindowMinimized, Qt::WindowNoState},
                          {"1", Qt::WindowNoState, Qt::WindowMinimized},
                          {"1", Qt::WindowMaximized, Qt::WindowMinimized | Qt::WindowMaximized},
                          {"3", Qt::WindowMaximized, Qt::WindowMaximized},
                          {"", Qt::WindowNoState, Qt::WindowNoState}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dukeWin);
        platform::settings::SaveSetting("Prefs", "DukeWin", c.dukeWin);
        frmMain w;
        w.show();
        // Set after showing, to replace the state the window opened with.
        w.setWindowState(c.before);
        launcherOf(w)->launch();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.windowState(), c.after);
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(HostTest, LaunchPreferenceCloseEndsTheProgramAfterTheLaunchStep)
{
    platform::settings::SaveSetting("Prefs", "DukeWin", "2");
    // Created on the heap because closing deletes it, which would be fatal for a local variable.
    // The guarded pointers turn null on destruction, so the test can observe it.
    QPointer<frmMain> w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<FakeLauncher> launcher = launcherOf(*w);
    launcher->launch();
    // The launcher finished its step before anything was torn down.
    ASSERT_FALSE(launcher.isNull());
    EXPECT_EQ(launcher->calls.last(), "launch step ended");
    EXPECT_TRUE(platform::settings::GetSetting("Prefs", "WindowState").isEmpty());

    QCoreApplication::processEvents();
    // processEvents does not deliver deferred deletions when called outside an event loop, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(launcher.isNull());
    // Nothing was stored, so the window opened maximized, and 2 is the value for that state.
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "WindowState"), "2");
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "LastVersion"), "Duke13d");
}

TEST_F(HostTest, TinyClientAreaGivesNoControlANegativeSize)
{
    frmMain w;
    w.setWindowState(Qt::WindowNoState);
    w.show();
    // Below the layout's own minimum, so the client area is 300 twips or less.
    w.setMinimumSize(1, 1);
    w.resize(1, 1);
    // At 15 twips to the pixel, 300 twips are 20 pixels. If the platform keeps the window taller
    // than that, the test stops here, as the checks below would prove nothing.
    ASSERT_LE(w.height() * 15, 300);
    for (const char* key : {"Quillet", "Launch"}) {
        click(w, key);
        // Every control is parked and none is shown.
        EXPECT_EQ(w.shownControl(), nullptr);
        // The pressed button still follows the click, although there is no room to show its
        // control.
        EXPECT_EQ(pressedButtons(w), QStringList{key});
        for (QWidget* c : {w.control("Launcher.ucComLn"), w.control("Quillet.ucConEdit"),
                           w.control("Packwell.ucGroup"), w.control("Tessary.ucTC")}) {
            EXPECT_GE(c->width(), 0);
            EXPECT_GE(c->height(), 0);
        }
    }
    // A larger window stays empty until the next click.
    w.resize(640, 480);
    EXPECT_EQ(w.shownControl(), nullptr);
    click(w, "Group");
    EXPECT_EQ(w.shownControl(), w.control("Packwell.ucGroup"));
}

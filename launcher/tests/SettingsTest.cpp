/*
 * Checks what a ucComLn control reads from the settings at its start and on a reload, what it
 * writes or removes when it is destroyed, and how its tabs, toolbar, pointer and host interface
 * behave. Each test first creates a TestEnv, then stores the values it needs, and only then builds
 * the control, which reads them while starting. Where the end of the control matters, it lives in
 * an inner block, and the checks after that block see what its destruction left behind.
 */
#include "Settings.h"
#include "LauncherTestUtil.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>

#include <memory>

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

namespace {

// The list for every version ID other than Duke15, unknown and empty ones included.
const QStringList kThreeEpisodes = {"LA Meltdown", "Lunar Apocalypse", "Shrapnel City"};
// The list for Duke15, in whatever case the ID is written.
const QStringList kFourEpisodes = {"LA Meltdown", "Lunar Apocalypse", "Shrapnel City", "The Birth"};

} // namespace

TEST(LauncherSettings, EmptyStoreGivesDefaultsAndTerminateWritesNetworkSettings)
{
    TestEnv env;
    {
        ucComLn control;
        EXPECT_EQ(control.module().LastVersion, "Duke13d");
        EXPECT_EQ(items(control, "cboEpisode"), kThreeEpisodes);
        for (const char* box : {"chkSingle", "chkMulti", "chkIC", "chkModem"})
            EXPECT_FALSE(checked(control, box)) << box;
        EXPECT_FALSE(child<QWidget>(control, "cboEpisode")->isEnabled());
        EXPECT_EQ(control.module().HideDosWin, "No");
        EXPECT_EQ(control.module().CloseDosWin, "No");
        EXPECT_EQ(control.module().DukeWin, Preferences::DukeWinState::Normal);
        EXPECT_EQ(control.module().CONpref, "");
        EXPECT_EQ(control.module().RTSpref, "");
        EXPECT_EQ(control.module().Duke13dPath, "");
        // The defaults exist only in memory so far. The section is still empty here and gets its
        // three entries when the control is destroyed at the end of the block.
        EXPECT_EQ(platform::settings::GetAllSettings("NetworkSettings").size(), 0);
    }
    EXPECT_EQ(
        platform::settings::GetAllSettings("NetworkSettings"),
        platform::settings::Entries({{"SocketNumber", "~"}, {"NumberPlayers", "2"}, {"PlayerName", "DUKE"}}));
}

// A stored version wins over the folders. Without one, a 1.4/1.5 folder selects Duke15, and with
// neither the control starts as Duke13d. A stored "duke15" keeps its spelling but still brings
// four episodes.
TEST(LauncherSettings, VersionComesFromTheStoreOrTheFoldersAtStart)
{
    const struct {
        QString lastVersion, duke15Path, version;
        QStringList episodes;
    } cases[] = {
        {"", "/games/duke15", "Duke15", kFourEpisodes},
        {"", "", "Duke13d", kThreeEpisodes},
        {"Duke13d", "/games/duke15", "Duke13d", kThreeEpisodes},
        {"duke15", "", "duke15", kFourEpisodes},
    };
    for (const auto& c : cases) {
        TestEnv env;
        // Empty values are not stored at all, so these cases run with the entry absent instead of
        // present and blank.
        if (!c.lastVersion.isEmpty()) SaveSetting("Prefs", "LastVersion", c.lastVersion);
        if (!c.duke15Path.isEmpty()) SaveSetting("Paths", "Duke15Path", c.duke15Path);
        ucComLn control;
        EXPECT_EQ(control.module().LastVersion, c.version) << c.lastVersion.toStdString();
        EXPECT_EQ(items(control, "cboEpisode"), c.episodes) << c.lastVersion.toStdString();
        // The version found at the start is not written to the store: where none was stored, the
        // entry still reads as empty.
        EXPECT_EQ(GetSetting("Prefs", "LastVersion"), c.lastVersion);
    }
}

TEST(LauncherSettings, ReloadKeepsTheVersionInForceAndRereadsTheRest)
{
    TestEnv env;
    ucComLn control;
    ASSERT_EQ(control.module().LastVersion, "Duke13d");

    // The host found a 1.4/1.5 folder but has not stored a version yet.
    SaveSetting("Paths", "Duke15Path", "/games/duke15");
    SaveSetting("Prefs", "HideDosWin", "Yes");
    control.ReloadRegEntries();
    // A new control would start as Duke15 with these settings; a reload must not switch a running
    // one, although it does take over the new path and preference.
    EXPECT_EQ(control.module().LastVersion, "Duke13d");
    EXPECT_EQ(control.module().Duke15Path, "/games/duke15");
    EXPECT_EQ(control.module().HideDosWin, "Yes");

    control.ChangeVersion("Duke15");
    // The reverse case: the store now names another version than the one in force, and the reload
    // must still not switch to it.
    SaveSetting("Prefs", "LastVersion", "Duke13d");
    control.ReloadRegEntries();
    EXPECT_EQ(control.module().LastVersion, "Duke15");
    EXPECT_EQ(items(control, "cboEpisode"), kFourEpisodes);
}

// A socket is "~" or one to four digits; spaces around it are trimmed and leading zeros kept, so "
// 77 " is held as "77" and "0042" as it stands. Players run from 2 to 8. Anything else falls back
// to "~" and "2", each value on its own.
TEST(LauncherSettings, InvalidNetworkValuesFallBackAndAreNotWrittenBack)
{
    const struct {
        QString socket, players;
        QString heldSocket, heldPlayers;
        // Position in the players list, which begins at 2: 5 players give index 3 and 8 give index
        // 6.
        int playerIndex;
    } cases[] = {
        {"~", "2", "~", "2", 0},       {"0042", "8", "0042", "8", 6}, {"12345", "9", "~", "2", 0},
        {"12\r\n3", "1", "~", "2", 0}, {"ab", "x", "~", "2", 0},      {"", "", "~", "2", 0},
        {" 77 ", "5", "77", "5", 3},   {"~1", "-3", "~", "2", 0},
    };
    for (const auto& c : cases) {
        TestEnv env;
        SaveSetting("NetworkSettings", "SocketNumber", c.socket);
        SaveSetting("NetworkSettings", "NumberPlayers", c.players);
        {
            ucComLn control;
            // The panels of tabs not on show are disabled, and click() does nothing on a disabled
            // box, so the Multi Player tab has to be selected first.
            child<QTabBar>(control, "tbsOptions")->setCurrentIndex(1);
            child<QCheckBox>(control, "chkMulti")->click();
            EXPECT_EQ(child<QLineEdit>(control, "txtSocket")->text(), c.heldSocket) << c.socket.toStdString();
            EXPECT_EQ(child<ListCombo>(control, "cboNumPlayers")->ListIndex(), c.playerIndex)
                << c.players.toStdString();
        }
        // The control has been destroyed by now and has written the values it held, which replace
        // the invalid ones in the store.
        EXPECT_EQ(GetSetting("NetworkSettings", "SocketNumber"), c.heldSocket);
        EXPECT_EQ(GetSetting("NetworkSettings", "NumberPlayers"), c.heldPlayers);
    }
}

TEST(LauncherSettings, ChangeVersionAndSetDukePath)
{
    TestEnv env;
    ucComLn control;
    const struct {
        // The ID is compared as a whole and without regard to case: "DUKE15" counts, "Duke15 "
        // with a trailing space does not. The last row checks the way back from three episodes to
        // four.
        QString version;
        int episodes;
    } versions[] = {{"duke15", 4}, {"DUKE15", 4}, {"Duke13d", 3}, {"Duke15 ", 3}, {"", 3}, {"Duke15", 4}};
    for (const auto& v : versions) {
        control.ChangeVersion(v.version);
        EXPECT_EQ(items(control, "cboEpisode").size(), v.episodes) << v.version.toStdString();
    }

    const struct {
        // Here the spelling does matter: only the exact "Duke13d" sets the 1.3D path, and every
        // other ID in the table, the empty one too, sets the 1.4/1.5 path.
        QString version;
        QString duke13d, duke15;
    } paths[] = {{"Duke13d", "/new", ""}, {"duke13d", "", "/new"}, {"Duke15", "", "/new"}, {"", "", "/new"}};
    for (const auto& p : paths) {
        // Both paths are cleared so that each row sees only the effect of its own call.
        control.module().Duke13dPath.clear();
        control.module().Duke15Path.clear();
        control.SetDukePath("/new", p.version);
        EXPECT_EQ(control.module().Duke13dPath, p.duke13d) << p.version.toStdString();
        EXPECT_EQ(control.module().Duke15Path, p.duke15) << p.version.toStdString();
    }
    // SetDukePath() changes the path in memory and leaves the store alone.
    EXPECT_EQ(GetSetting("Paths", "Duke13dPath"), "");
}

TEST(LauncherSettings, TerminateRemovesTheContactFile)
{
    TestEnv env;
    // Written before the control exists; the check after the inner block finds out whether
    // destroying the control removed it.
    const QString contacts = env.write("data/contact.uin", "someone");
    {
        ucComLn control;
    }
    EXPECT_FALSE(QFile::exists(contacts));
}

// Both file preferences are on and the originals are at hand, but no game folder is stored.
// Destroying the control must then neither add, remove nor resize a file in the test folder, nor
// create one in the root folder.
TEST(LauncherSettings, TerminateWithoutGameFolderTouchesNoFile)
{
    TestEnv env;
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", env.folder("program").toLocal8Bit());
    for (const char* original : {"MVDuke.dat", "MVUser.dat", "MVGame.dat", "MVDefs.dat"})
        env.write(QStringLiteral("program/") + original, "original");
    SaveSetting("Prefs", "RTSpref", "Yes");
    SaveSetting("Prefs", "CONpref", "Yes");
    // An empty game folder must not turn into the root folder.
    const QStringList rootFiles = {"/Duke.rts", "/User.con", "/Game.con", "/Defs.con"};
    // The machine may already have such files in its root folder, so the test compares before and
    // after instead of demanding that there are none.
    QStringList before;
    for (const QString& f : rootFiles)
        if (QFileInfo::exists(f)) before << f;
    // Lists each file with its size. The settings folder is left out because the control writes
    // its network settings there at the end. The list is sorted since QDirIterator promises no
    // order.
    auto listing = [&] {
        QStringList files;
        for (QDirIterator it(env.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo info(it.next());
            if (!info.path().contains("/config"))
                files << info.filePath() + " " + QString::number(info.size());
        }
        files.sort();
        return files;
    };
    const QStringList files = listing();
    {
        ucComLn control;
    }
    EXPECT_EQ(listing(), files);
    QStringList after;
    for (const QString& f : rootFiles)
        if (QFileInfo::exists(f)) after << f;
    EXPECT_EQ(after, before);
}

TEST(LauncherShell, MovingOverAPanelRestoresTheDefaultPointer)
{
    TestEnv env;
    ucComLn control;
    control.show();
    // Stands for a pointer left over from an earlier action. The move event is then sent straight
    // to the panel, so the result does not depend on the real mouse.
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    QWidget* panel = child<QWidget>(control, "picOptions(0)");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    // No override cursor is left at all, which is what brings the default pointer back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(LauncherShell, TabsParkTheSharedGamePanelOnlyOnTheLastTab)
{
    TestEnv env;
    ucComLn control;
    control.show();
    auto* tabs = child<QTabBar>(control, "tbsOptions");
    ASSERT_EQ(tabs->count(), 5);
    const QStringList captions = {"Single Player", "Multi Player", "IC Internet", "Modem / Serial",
                                  "RTS/CON/Misc"};
    QWidget* game = child<QWidget>(control, "picOptions(5)");

    // Set before the switching starts, to show at the end that the choices outlive parking the
    // shared panel.
    child<QCheckBox>(control, "chkSingle")->click();
    child<ListCombo>(control, "cboEpisode")->setCurrentIndex(2);
    // The last tab comes first and again near the end, so the shared panel has to return from
    // being parked more than once, next to different panels.
    for (int tab : {4, 1, 0, 3, 2, 4, 0}) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(tabs->tabText(tab), captions[tab]);
        for (int i = 0; i < 5; ++i) {
            QWidget* panel = child<QWidget>(control, QStringLiteral("picOptions(%1)").arg(i));
            EXPECT_EQ(panel->isVisible(), i == tab) << tab << " " << i;
            EXPECT_EQ(panel->isEnabled(), i == tab) << tab << " " << i;
        }
        EXPECT_EQ(game->isVisible(), tab != 4);
        EXPECT_EQ(game->isEnabled(), tab != 4);
        if (tab != 4) {
            // The shared panel stands to the right of the tab's own panel.
            EXPECT_GT(game->x(), child<QWidget>(control, QStringLiteral("picOptions(%1)").arg(tab))->x());
        }
    }
    EXPECT_TRUE(checked(control, "chkSingle"));
    EXPECT_EQ(child<ListCombo>(control, "cboEpisode")->Text(), "Shrapnel City");
}

TEST(LauncherShell, GameTimerFollowsTheRightEndOfAWideToolbar)
{
    TestEnv env;
    ucComLn control;
    // Qt holds back the resize event of a widget that is not visible, so the control is shown
    // before its toolbar is resized.
    control.show();
    auto* toolbar = child<QToolBar>(control, "tbToolBar");
    QWidget* timer = child<QWidget>(control, "picGameTimer");
    const int designLeft = timer->x();
    // 422 pixels are 6330 twips: too narrow, the picture stays.
    toolbar->resize(422, toolbar->height());
    EXPECT_EQ(timer->x(), designLeft);
    toolbar->resize(423, toolbar->height());
    // One pixel more makes 6345 twips, and the picture moves to end 50 twips before the toolbar
    // does. The division drops the fraction: (6345 - 50) / 15 puts its right end at pixel 419.
    EXPECT_EQ(timer->x(), (423 * 15 - (timer->width() * 15 + 50)) / 15);
    toolbar->resize(900, toolbar->height());
    // The same sum for 900 pixels: (13500 - 50) / 15 is 896, so the gap of 50 twips comes out as 4
    // whole pixels.
    EXPECT_EQ(timer->x() + timer->width(), 900 - 4);
    EXPECT_FALSE(timer->isVisible());
}

// Calls the methods through Qt's meta-object, as a host without the class declaration would.
// invokeMethod() returns false when no method fits the name and argument types, so a renamed or no
// longer invokable method fails here.
TEST(LauncherShell, HostReachesEveryPublicMemberByName)
{
    TestEnv env;
    ucComLn control;
    QObject* c = &control;
    bool answer = false;
    // Starts with a text the call must replace, so the empty result checked below cannot be a
    // leftover.
    QString socket = "x";
    qlonglong hwnd = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "GetUCHwnd", Q_RETURN_ARG(qlonglong, hwnd)));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "ReloadRegEntries"));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "SetConRtsOptions"));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "SetUserCon", Q_ARG(bool, true)));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "ChangeVersion", Q_ARG(QString, "Duke15")));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "SetDukePath", Q_ARG(QString, env.folder("duke15")),
                                          Q_ARG(QString, "Duke15")));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "ShowDukeWin", Q_RETURN_ARG(bool, answer),
                                          Q_ARG(QString, "DUKE3D"), Q_ARG(int, ucComLn::ShowWindow)));
    EXPECT_TRUE(answer);
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "LoadTCCombo"));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "CleanUpTCLaunch"));
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "GetSocketNumber", Q_RETURN_ARG(QString, socket)));
    EXPECT_EQ(socket, "");
    // The game folder holds no DUKE3D.CFG: the writer stops the launch.
    ScriptedDialogs dialogs;
    // Queued before the call, which shows a message and waits for its answer.
    dialogs.answerMsg(platform::vbOK);
    answer = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "SetupDuke3dConfig", Q_RETURN_ARG(bool, answer)));
    // True is the answer that stops the launch; the variable was set back to false so that the
    // earlier result cannot pass for it.
    EXPECT_TRUE(answer);

    const QMetaObject* meta = control.metaObject();
    // Signals are looked up by their full signature, so a changed parameter type is caught as
    // well; an unknown one gives -1.
    for (const char* signal : {"DukeWindowChanged(bool)", "Dukelaunched()", "SettingStatusText(QString)"})
        EXPECT_GE(meta->indexOfSignal(signal), 0) << signal;
    EXPECT_GE(meta->indexOfMethod("SetupCommitDat()"), 0);
    const QMetaEnum dosWin = QMetaEnum::fromType<ucComLn::DosWinConst>();
    // ShowDukeWin() takes the action as a plain int, so the numbers behind these names are part of
    // the interface and must not shift.
    EXPECT_EQ(dosWin.keyToValue("HideWindow"), 0);
    EXPECT_EQ(dosWin.keyToValue("ShowWindow"), 1);
    EXPECT_EQ(dosWin.keyToValue("KillWindow"), 2);
    EXPECT_EQ(dosWin.keyToValue("KillWindowIfTextDiff"), 3);
}

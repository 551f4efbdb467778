/*
 * Drives the join and host launches against a fake desktop, with a recording script in Wine's
 * place, and compares what they press, write and report. Rig ties the pieces together: presses and
 * pauses go into one list of events, so their order can be checked, while the script logs its
 * folder and arguments to a file. The press callback opens the dialog the tool would open, and the
 * pause and start hooks let a test change the windows in mid-launch. Files, windows and dialog
 * answers must be ready first, because the launch runs to its end within the call.
 */
#include "ICLaunch.h"
#include "FakeWindowSystem.h"
#include "LauncherTestUtil.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "rtbText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using platform::FakeWindowSystem;
using platform::WindowId;

namespace {

// Holds keys that a join rewrites (PlayerName_Text, IP_Text) next to ones it has to leave alone,
// such as LastIP_Text and Map_Text.
const QByteArray kIni = "[iC]\r\nPlayerName_Text=Old\r\n[Get Address]\r\nLastIP_Text=1.2.3.4\r\nIP_Text=\r\n"
                        "[Game Setup]\r\nMap_Text=old.map\r\nTicdup_ItemIndex=0\r\n";

// A desktop that logs every press as "window/button" and lets the test
// answer a press the way the IC tool would.
class Desktop : public FakeWindowSystem
{
public:
    // Has to be set before the first press, since pressButton writes through it unchecked; Rig
    // points it at its events.
    QStringList* log = nullptr;
    // Runs before the base class handles the press, so windows added here already exist when
    // pressButton returns.
    std::function<void(const QString& window, const QString& button)> onPress;
    // When false, windows are still listed at top level, but they show no children and every press
    // is refused unlogged.
    bool canPress = true;

    bool canPressButtons() const override { return canPress; }
    QList<WindowId> childWindows(WindowId parent) override
    {
        return canPress ? FakeWindowSystem::childWindows(parent) : QList<WindowId>();
    }
    bool pressButton(WindowId button) override
    {
        if (!canPress) return false;
        const Window* b = find(button);
        // The parent's caption is copied before onPress runs, because that callback may add
        // windows; b is not used after it.
        const QString window = b ? caption(b->parent) : QString();
        *log << window + "/" + caption(button);
        if (onPress) onPress(window, caption(button));
        return FakeWindowSystem::pressButton(button);
    }
};

// An IC folder with ic.ini and ic.exe, a recording Wine and the fake desktop.
struct Rig {
    Rig()
    {
        env.write("ic/ic.ini", kIni);
        // Upper case on purpose: the launch has to find the file whatever its letter case and hand
        // Wine the name as it stands in the folder.
        env.write("ic/IC.EXE", "stand-in");
        wine = env.recordingScript("wine.sh", log, TestEnv::Record::FolderAndArguments);
        environment.set("MORVANE_WINE", QFile::encodeName(wine));
        desktop.log = &events;
        platform::WindowSystem::install(&desktop);
    }
    // The desktop is a member, so it is withdrawn here, before the members are destroyed and the
    // installed pointer would dangle.
    ~Rig() { platform::WindowSystem::install(nullptr); }

    // The tool's main window with its buttons; the press of one opens its dialog.
    WindowId addTool(qint64 pid = 0)
    {
        const WindowId main = desktop.add("iC", 0, pid);
        desktop.add("&Join", main);
        desktop.add("&Host", main);
        desktop.add("E&xit", main);
        return main;
    }
    void dialogOnPress(qint64 pid = 0)
    {
        desktop.onPress = [this, pid](const QString&, const QString& button) {
            if (button == "&Join" || button == "&Host")
                desktop.add(button == "&Join" ? "Get Address" : "Game Options", 0, pid);
            // Relies on the newest window coming first in the list. A press of OK opens no window,
            // so it merely gives the first one two more buttons, after the launch has made its
            // last press.
            const WindowId dialog = desktop.topLevelWindows().first();
            // Cancel comes before OK, so a launch that took the first button instead of looking
            // for "OK" would show up in the events.
            desktop.add("Cancel", dialog);
            desktop.add("OK", dialog);
        };
    }
    // The hooks keep a pointer to this Rig, so it must outlive the returned launch.
    ICLaunch launch(ICLaunch::Bounds bounds = {})
    {
        ICLaunch::Hooks hooks;
        // Stands for the wait between two looks at the desktop. It logs first, then lets the test
        // change windows, then delivers queued events, so a change made in a pause is there for
        // the next look.
        hooks.pause = [this] {
            events << "pause";
            if (onPause) onPause();
            QCoreApplication::processEvents();
        };
        // The process id is known only from here on, so windows that must carry it are added in
        // onStart.
        hooks.started = [this](qint64 pid) {
            startedPid = pid;
            if (onStart) onStart(pid);
        };
        return ICLaunch(buffer, hooks, bounds);
    }
    QStringList wineCall() const
    {
        // The script runs as a process of its own, hence the wait for its log. The first entry is
        // the working folder and the rest are the arguments; an empty argument would be dropped by
        // the split.
        return QString::fromLatin1(waitForFile(log)).split('\n', Qt::SkipEmptyParts);
    }

    // Declared before ic and log, whose initialisers use it.
    TestEnv env;
    QString ic = env.folder("ic");
    QString log = env.file("wine.log");
    QString wine;
    ScopedEnvironment environment;
    Desktop desktop;
    rtbText buffer;
    QStringList events;
    std::function<void()> onPause;
    std::function<void(qint64)> onStart;
    qint64 startedPid = 0;
};

// Small bounds for the cases in which a wait has to run out; the other tests keep the defaults.
const ICLaunch::Bounds kShort{300, 300, 300};

} // namespace

TEST(ICLaunch, JoinWritesTheIniStartsTheToolAndPressesInOrder)
{
    Rig rig;
    rig.addTool();
    rig.dialogOnPress();
    ScriptedDialogs dialogs;
    // The address comes as the masked box holds it, with blanks filling the octets: "192.168.  1.
    // 10" has to reach the ini as 192.168.1.10.
    EXPECT_TRUE(rig.launch().LaunchICJoin(rig.ic, "Ann", "192.168.  1. 10"));
    // The main window is there from the start, so no pause precedes the first press; one comes
    // before the dialog is looked for.
    EXPECT_EQ(rig.events, (QStringList{"iC/&Join", "pause", "Get Address/OK"}));
    EXPECT_EQ(
        rig.env.read("ic/ic.ini"),
        "[iC]\r\nPlayerName_Text=Ann\r\n[Get Address]\r\nLastIP_Text=1.2.3.4\r\nIP_Text=192.168.1.10\r\n"
        "[Game Setup]\r\nMap_Text=old.map\r\nTicdup_ItemIndex=0\r\n");
    EXPECT_EQ(rig.wineCall(), (QStringList{rig.ic, "start", "/min", "IC.EXE"}));
    EXPECT_TRUE(rig.buffer.text().isEmpty());
    EXPECT_GT(rig.startedPid, 0);
}

TEST(ICLaunch, HostWritesMapAndTicdupAndPressesHost)
{
    Rig rig;
    // Found and written back under its own name, letter case ignored.
    QFile::remove(rig.ic + "/ic.ini");
    // Line ends are bare LF here, and neither PlayerName_Text nor Ticdup_ItemIndex exists yet.
    rig.env.write("ic/IC.INI", "[iC]\n[Game Setup]\nMap_Text=old.map\nX=1\n");
    rig.addTool();
    rig.dialogOnPress();
    ScriptedDialogs dialogs;
    EXPECT_TRUE(rig.launch().LaunchICHost(rig.ic, "Duke Fan", "", 2));
    EXPECT_EQ(rig.events, (QStringList{"iC/&Host", "pause", "Game Options/OK"}));
    // Absent keys are inserted right below their section's header, while Map_Text is emptied where
    // it stands. X=1 and the LF line ends survive.
    EXPECT_EQ(rig.env.read("ic/IC.INI"),
              "[iC]\nPlayerName_Text=Duke Fan\n[Game Setup]\nTicdup_ItemIndex=2\nMap_Text=\nX=1\n");
    // Neither a second ini in lower case nor a temporary file may remain.
    EXPECT_EQ(QDir(rig.ic).entryList(QDir::Files), (QStringList{"IC.EXE", "IC.INI"}));
}

// Both windows: the caption, leading blanks removed, begins with the
// window's text, letter case counting.
TEST(ICLaunch, WindowsAreFoundByTheBeginningOfTheirCaptions)
{
    Rig rig;
    // A decoy with a "&Join" of its own: matching without regard to case would log "IC/&Join".
    rig.desktop.add("&Join", rig.desktop.add("IC"));
    rig.desktop.add("&Join", rig.desktop.add("  iC - Internet Commit"));
    rig.desktop.onPress = [&](const QString&, const QString& button) {
        // The callback also runs for the press of OK, which must not open the dialogs again.
        if (button != "&Join") return;
        rig.desktop.add("OK", rig.desktop.add("GET ADDRESS"));
        rig.desktop.add("OK", rig.desktop.add(" Get Address of the host"));
    };
    ScriptedDialogs dialogs;
    EXPECT_TRUE(rig.launch().LaunchICJoin(rig.ic, "Ann", "10.0.0.1"));
    EXPECT_EQ(rig.events,
              (QStringList{"  iC - Internet Commit/&Join", "pause", " Get Address of the host/OK"}));
}

TEST(ICLaunch, AMissingButtonIsLookedForAfterEachPause)
{
    Rig rig;
    const WindowId main = rig.desktop.add("iC");
    rig.desktop.add("E&xit", main);
    int pauses = 0;
    rig.onPause = [&] {
        // The button appears in the second pause, which gives two pauses before "iC/&Join" and a
        // third before the dialog's OK.
        if (++pauses == 2) rig.desktop.add("&Join", main);
    };
    rig.dialogOnPress();
    ScriptedDialogs dialogs;
    EXPECT_TRUE(rig.launch().LaunchICJoin(rig.ic, "Ann", "10.0.0.1"));
    EXPECT_EQ(rig.events, (QStringList{"pause", "pause", "iC/&Join", "pause", "Get Address/OK"}));
}

TEST(ICLaunch, EachWaitEndsWithThePlayersInstructions)
{
    const QString join =
        "Morvane cannot press the IC tool's buttons here.\r\nPress JOIN, then OK in Get Address.";
    const QString host =
        "Morvane cannot press the IC tool's buttons here.\r\nPress HOST, then OK in Game Options.";
    // Each case shapes a fresh Rig's desktop so that one particular wait fails. The sentence about
    // the window comes only when no iC window was found; later failures give the instructions
    // alone.
    const struct {
        const char* what;
        std::function<void(Rig&)> desktop;
        bool host;
        QStringList presses;
        QString message;
    } cases[] = {
        {"no iC window; one in other letters' case is not it",
         [](Rig& r) {
             const WindowId other = r.desktop.add("IC - another program");
             r.desktop.add("&Join", other);
         },
         false,
         {},
         "The IC tool did not open its window in time.\r\n" + join},
        {"iC without the button",
         [](Rig& r) { r.desktop.add("E&xit", r.desktop.add("iC")); },
         false,
         {},
         join},
        {"iC without any child", [](Rig& r) { r.desktop.add("iC"); }, true, {}, host},
        {"the dialog never comes", [](Rig& r) { r.addTool(); }, true, {"iC/&Host"}, host},
        {"the dialog lacks OK",
         [](Rig& r) {
             r.addTool();
             r.desktop.onPress = [&r](const QString&, const QString&) {
                 r.desktop.add("Cancel", r.desktop.add("Get Address"));
             };
         },
         false,
         {"iC/&Join"},
         join},
        {"a layer that cannot press",
         [](Rig& r) {
             r.addTool();
             r.desktop.canPress = false;
         },
         false,
         {},
         join},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        c.desktop(rig);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        ICLaunch launch = rig.launch(kShort);
        EXPECT_FALSE(c.host ? launch.LaunchICHost(rig.ic, "Ann", "", 0)
                            : launch.LaunchICJoin(rig.ic, "Ann", "1.2.3.4"));
        QStringList presses = rig.events;
        // How many pauses fit into the bounds depends on timing, so only the presses are compared.
        presses.removeAll("pause");
        EXPECT_EQ(presses, c.presses);
        EXPECT_TRUE(dialogs.showed(0, {c.message, platform::vbInformation}));
    }
}

TEST(ICLaunch, PressesGoOnlyToTheStartedToolsWindows)
{
    Rig rig;
    // Another program's "iC" stands on top, before and after the tool starts.
    rig.onStart = [&](qint64 pid) {
        rig.addTool(pid);
        rig.dialogOnPress(pid);
        // Added last and thus on top, with a process id that differs from the started one.
        const WindowId other = rig.desktop.add("iC", 0, pid + 100000);
        rig.desktop.add("&Join", other);
    };
    ScriptedDialogs dialogs;
    EXPECT_TRUE(rig.launch().LaunchICJoin(rig.ic, "Ann", "10.0.0.1"));
    EXPECT_EQ(rig.events, (QStringList{"iC/&Join", "pause", "Get Address/OK"}));
    for (const FakeWindowSystem::Window& w : rig.desktop.windows())
        if (w.caption == "&Join") {
            // Both windows would log the same "iC/&Join", so only the count kept for each button
            // tells which of them was pressed.
            EXPECT_EQ(w.presses, rig.desktop.find(w.parent)->pid == rig.startedPid ? 1 : 0);
        }
}

TEST(ICLaunch, AFailedStartOrIniSaysWhyAndStops)
{
    // Serves only to build the expected messages; each case runs in a Rig of its own, whose folder
    // is put into the text below.
    Rig rig;
    rig.addTool();
    const struct {
        const char* what;
        std::function<void(Rig&)> setUp;
        QString message;
    } cases[] = {
        {"no ic.ini", [](Rig& r) { QFile::remove(r.ic + "/ic.ini"); },
         rig.ic + "/ic.ini not found.\r\nLaunch aborted."},
        {"no ic.exe", [](Rig& r) { QFile::remove(r.ic + "/IC.EXE"); },
         rig.ic + "/ic.exe not found.\r\nLaunch aborted."},
        {"no Wine",
         [](Rig& r) { r.environment.set("MORVANE_WINE", QFile::encodeName(r.env.file("none/wine"))); },
         rig.env.file("none/wine") + " not found. It runs Windows programs.\r\nLaunch aborted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        r.addTool();
        c.setUp(r);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_FALSE(r.launch().LaunchICJoin(r.ic, "Ann", "10.0.0.1"));
        EXPECT_TRUE(dialogs.showed(
            0, {QString(c.message).replace(rig.env.path(), r.env.path()), platform::vbExclamation}));
        // Not even a pause: the launch stops before it looks for any window.
        EXPECT_TRUE(r.events.isEmpty());
        EXPECT_FALSE(QFile::exists(r.log));
        EXPECT_TRUE(r.buffer.text().isEmpty());
    }
}

TEST(ICLaunch, AnIniThatCannotBeWrittenStaysAsItWas)
{
    // Root may write whatever the permission bits say, so the failure cannot be produced there.
    if (!asUnprivilegedUser()) return;
    Rig rig;
    rig.addTool();
    // Only the folder loses its write permission, not ic.ini itself. The launch has to fail all
    // the same, which shows that saving needs to create a file in the folder.
    QFile::setPermissions(rig.ic, QFile::ReadOwner | QFile::ExeOwner);
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    const bool launched = rig.launch().LaunchICJoin(rig.ic, "Ann", "10.0.0.1");
    // Given back right after the launch, as deleting the folder's files needs it too.
    QFile::setPermissions(rig.ic, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(launched);
    EXPECT_EQ(dialogs.messages(),
              QStringList{"There was a problem creating " + rig.ic + "/ic.ini\r\nLaunch aborted."});
    EXPECT_EQ(rig.env.read("ic/ic.ini"), kIni);
    EXPECT_FALSE(QFile::exists(rig.log));
    EXPECT_TRUE(rig.buffer.text().isEmpty());
}

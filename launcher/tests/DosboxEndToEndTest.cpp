// A whole game under the real DOSBox on an X server of the test's own: the
// launch installs a TC, the console watch follows DOSBox's window through
// the X11 backend and, once DOSBox has closed, cleans the TC up; with no
// console preference on, the launcher takes the TC away once DOSBox has ended.
#include "ConsoleWatch.h"
#include "LauncherTestUtil.h"
#include "Process.h"
#include "ScopedEnvironment.h"
#include "Settings.h"
#include "StartedPrograms.h"
#include "TestEnv.h"
#include "X11WindowSystem.h"
#include "XServer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QProperty>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <csignal>

using platform::WindowId;

namespace {

// Waits about 3 s (INT 15h, AH 86h: 2D0000h microseconds) and ends (INT 21h, AH 4Ch).
const QByteArray kWaitingProgram = QByteArray::fromHex("B486B92D00BA0000CD15B8004CCD21");

// A program that tries to leave its drive: it writes its command tail to
// ARGS.TXT in the current folder, runs Z:\MOUNT.COM (INT 21h, AX 4B00h) with
// the tail " X <hostFolder>" and creates X:\ESCAPED.TXT on the drive that
// MOUNT made. Code at 100h, its names and EXEC block from 15Ch, MOUNT's
// tail at 18Fh.
QByteArray mountingProgram(const QString& hostFolder)
{
    QByteArray program = QByteArray::fromHex(
        // create ARGS.TXT (AH 3Ch), write the tail at 80h (AH 40h), close (AH 3Eh)
        "B43C31C9BA7801CD217211"
        "89C3B4408A0E8000BA8100CD21"
        "B43ECD21"
        // keep 64 KB (AH 4Ah); fill in the block's segments; EXEC
        "B44ABB0010CD21"
        "8CC8A38501A38901A38D01"
        "BB8101BA5C01B8004BCD21"
        // DS, ES and SS:SP again; create X:\ESCAPED.TXT and close it; end (AH 4Ch)
        "8CC88ED88EC0FA8ED0BCFEFFFB"
        "B43C31C9BA6901CD217206"
        "89C3B43ECD21"
        "B8004CCD21");
    program += QByteArray("Z:\\MOUNT.COM\0X:\\ESCAPED.TXT\0ARGS.TXT\0", 37);
    // environment 0 (the parent's), tail 18Fh, FCBs at 5Ch and 6Ch
    program += QByteArray::fromHex("00008F0100005C0000006C000000");
    const QByteArray tail = " X " + QFile::encodeName(hostFolder);
    return program + char(tail.size()) + tail + '\r';
}

// The first tick comes while DOSBox is still opening its window.
constexpr int kFirstTickMs = 1;
constexpr int kTickMs = 250;

// The X11 backend, and what the watch asked of it and was told.
class RecordingWindows : public platform::WindowSystem
{
public:
    explicit RecordingWindows(const QByteArray& display) : m_x11(display) {}

    QList<WindowId> topLevelWindows() override { return m_x11.topLevelWindows(); }
    QList<WindowId> childWindows(WindowId parent) override { return m_x11.childWindows(parent); }
    QString caption(WindowId w) override
    {
        const QString text = m_x11.caption(w);
        captions.append(text);
        return text;
    }
    WindowId foreground() override { return m_x11.foreground(); }
    bool isWindow(WindowId w) override { return m_x11.isWindow(w); }
    bool isVisible(WindowId w) override { return m_x11.isVisible(w); }
    bool show(WindowId w) override { return request("show", m_x11.show(w)); }
    bool hide(WindowId w) override { return request("hide", m_x11.hide(w)); }
    bool close(WindowId w) override { return request("close", m_x11.close(w)); }
    bool pressButton(WindowId w) override { return request("press", m_x11.pressButton(w)); }
    bool canPressButtons() const override { return m_x11.canPressButtons(); }
    WindowId windowOfProcess(qint64 pid) override
    {
        if (!pids.contains(pid)) pids.append(pid);
        return m_x11.windowOfProcess(pid);
    }

    QStringList captions; // since the test last cleared them
    QStringList requests; // show, hide, close, press
    QList<qint64> pids;   // the processes the watch looked for

private:
    bool request(const char* what, bool done)
    {
        requests.append(what);
        return done;
    }
    platform::X11WindowSystem m_x11;
};

// Every file below a folder with its bytes, by relative path.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

// Why DOSBox cannot run here, or "" when it can.
QString dosboxFailure(const QString& home)
{
    const QString program = QStandardPaths::findExecutable(platform::process::dosboxProgram());
    if (program.isEmpty()) return "DOSBox (" + platform::process::dosboxProgram() + ") is not installed";
    ScopedEnvironment temporaryHome({"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}, QFile::encodeName(home));
    QProcess dosbox;
    dosbox.start(program, {"-version"});
    if (!dosbox.waitForFinished(10000) || dosbox.exitStatus() != QProcess::NormalExit ||
        dosbox.exitCode() != 0)
        return program + " -version did not run";
    return {};
}

// The backend installed and the watch's intervals shortened while it lives;
// a DOSBox left running by a failed test is ended with it.
struct WatchedDesktop {
    explicit WatchedDesktop(const QByteArray& display) : windows(display)
    {
        platform::WindowSystem::install(&windows);
        ConsoleWatch::setIntervals(kFirstTickMs, kTickMs);
    }
    ~WatchedDesktop()
    {
        for (qint64 pid : windows.pids)
            if (platform::process::isRunning(pid)) kill(pid_t(pid), SIGKILL);
        ConsoleWatch::setIntervals(ConsoleWatch::kFirstTickMs, ConsoleWatch::kTickMs);
        platform::WindowSystem::install(nullptr);
    }
    WatchedDesktop(const WatchedDesktop&) = delete;
    WatchedDesktop& operator=(const WatchedDesktop&) = delete;

    RecordingWindows windows;
};

// An X server of the given kind, DOSBox's settings in a temporary home and the
// watched desktop on that server; skip says why the test cannot run here.
struct DosboxRig {
    explicit DosboxRig(XServer::Manager manager) : x(manager), home(env.folder("home"))
    {
        if (!x.failure().isEmpty()) {
            skip = "No X server for this test: " + x.failure();
            return;
        }
        if (const QString failure = dosboxFailure(home); !failure.isEmpty()) {
            skip = "DOSBox cannot run for this test: " + failure;
            return;
        }
        // DOSBox (and its sound library) write their settings in the home folder.
        for (const QByteArray name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            temporaryHome.set(name, QFile::encodeName(home));
        desktop.emplace(x.displayName());
    }

    XServer x;
    TestEnv env;
    const QString home;
    QString skip;
    ScopedEnvironment temporaryHome;
    std::optional<WatchedDesktop> desktop;
};

// What one tick of tmrDosWin saw and left.
struct Tick {
    QStringList captions;     // read by the watch
    bool gameRunning = false; // DOSBox after the tick
    bool tcInstalled = false; // the TC's group in the game folder after the tick
    bool watchGoesOn = false; // tmrDosWin still runs
};

void playAGameWithATC(XServer::Manager manager)
{
    DosboxRig rig(manager);
    if (!rig.skip.isEmpty()) GTEST_SKIP() << rig.skip.toStdString();
    TestEnv& env = rig.env;
    const QString& home = rig.home;
    WatchedDesktop& desktop = *rig.desktop;
    RecordingWindows& windows = desktop.windows;

    const QString game = env.folder("duke3d");
    env.write("duke3d/DUKE3D.EXE", kWaitingProgram);
    env.write("duke3d/DUKE3D.CFG", "[Comm Setup]\r\nSocketNumber = 0x8849\r\nNumberPlayers = 2\r\n");
    // The TC's map would be shadowed by this one: the launch sets it aside.
    env.write("duke3d/E1L1.MAP", "the user's map");
    defineMyTC(env, game);
    platform::settings::SaveSetting("Prefs", "CloseDosWin", "Yes");
    const QMap<QString, QByteArray> before = contents(game);

    ucComLn control;
    auto* tmrDosWin = child<QTimer>(control, "tmrDosWin");
    ASSERT_NE(tmrDosWin, nullptr);
    QList<Tick> ticks;
    // Connected after the control's own handler: sees what each tick left.
    QObject::connect(tmrDosWin, &QTimer::timeout, &control, [&] {
        Tick t;
        t.captions = windows.captions;
        windows.captions.clear();
        for (qint64 pid : windows.pids)
            t.gameRunning = t.gameRunning || platform::process::isRunning(pid);
        t.tcInstalled = QFile::exists(game + "/MYTC.GRP");
        t.watchGoesOn = tmrDosWin->isActive();
        ticks.append(t);
    });

    clickBox(control, "chkSingle");
    child<ListCombo>(control, "cboTotConv")->setCurrentIndex(1);
    for (const char* list : {"cboEpisode", "cboLevel", "cboSkill"})
        child<ListCombo>(control, list)->setCurrentIndex(0);
    child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch")->trigger();

    EXPECT_TRUE(QFile::exists(game + "/MYTC.GRP")) << "the TC is installed for the game";
    EXPECT_EQ(env.read("duke3d/E1L1.MAPorg"), "the user's map");
    EXPECT_EQ(tmrDosWin->interval(), kFirstTickMs);
    const bool ended = QTest::qWaitFor([&] { return !tmrDosWin->isActive(); }, 30000);
    ASSERT_TRUE(ended) << "the watch still runs after 30 s";
    // A clean-up run twice would take a tick after the watch ended: a stopped
    // timer ticks no more, so once what its last tick left queued has run,
    // it must still be stopped.
    const qsizetype ticksAtTheEnd = ticks.size();
    int restarts = 0;
    const QPropertyNotifier restarted = tmrDosWin->bindableActive().addNotifier([&] { ++restarts; });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(tmrDosWin->isActive());
    EXPECT_EQ(ticks.size(), ticksAtTheEnd);

    EXPECT_EQ(windows.pids.size(), 1) << "the watch looks at the game it launched only";
    int seen = 0;
    for (const Tick& t : ticks)
        if (t.captions.contains("DUKE3D")) {
            ++seen;
            EXPECT_TRUE(t.tcInstalled && t.watchGoesOn) << "the watch goes on while the game runs";
        }
    EXPECT_GE(seen, 1) << "the watch saw the game's console";
    ASSERT_FALSE(ticks.isEmpty());
    // The watch ended at its last tick, the one that cleaned up, once DOSBox had closed.
    for (qsizetype i = 0; i + 1 < ticks.size(); ++i)
        EXPECT_TRUE(ticks[i].tcInstalled && ticks[i].watchGoesOn) << "tick " << i;
    EXPECT_FALSE(ticks.last().tcInstalled);
    EXPECT_FALSE(ticks.last().watchGoesOn);
    EXPECT_FALSE(ticks.last().gameRunning);
    EXPECT_TRUE(windows.requests.isEmpty())
        << "DOSBox closed on its own: " << windows.requests.join(' ').toStdString();
    EXPECT_EQ(contents(game), before);
    EXPECT_TRUE(QFile::exists(home + "/.dosbox")) << "DOSBox kept its settings in the temporary home";
}

// The processes whose command line holds an argument containing text.
QList<qint64> processesWith(const QString& text)
{
    QList<qint64> pids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile cmdline("/proc/" + entry + "/cmdline");
        if (!cmdline.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& argument : cmdline.readAll().split('\0'))
            if (QFile::decodeName(argument).contains(text) && platform::process::isRunning(pid))
                pids.append(pid);
    }
    return pids;
}

// Both console preferences "No": no watch runs, and the launcher still takes
// the TC away once DOSBox has ended, while it runs on.
void playAGameWithATCAndNoWatch(XServer::Manager manager)
{
    DosboxRig rig(manager);
    if (!rig.skip.isEmpty()) GTEST_SKIP() << rig.skip.toStdString();
    TestEnv& env = rig.env;
    WatchedDesktop& desktop = *rig.desktop;

    const QString game = env.folder("duke3d");
    env.write("duke3d/DUKE3D.EXE", kWaitingProgram);
    env.write("duke3d/E1L1.MAP", "the user's map");
    defineMyTC(env, game);
    platform::settings::SaveSetting("Prefs", "CloseDosWin", "No");
    platform::settings::SaveSetting("Prefs", "HideDosWin", "No");
    const QMap<QString, QByteArray> before = contents(game);

    ucComLn control;
    auto* tmrDosWin = child<QTimer>(control, "tmrDosWin");
    ASSERT_NE(tmrDosWin, nullptr);
    clickBox(control, "chkSingle");
    child<ListCombo>(control, "cboTotConv")->setCurrentIndex(1);
    for (const char* list : {"cboEpisode", "cboLevel", "cboSkill"})
        child<ListCombo>(control, list)->setCurrentIndex(0);
    child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch")->trigger();
    EXPECT_FALSE(tmrDosWin->isActive()) << "no preference asks for the watch";

    QList<qint64> dosbox;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(dosbox = processesWith(game)).isEmpty(); }, 10000))
        << "DOSBox did not start";
    desktop.windows.pids.append(dosbox); // ended with the test if it fails
    EXPECT_TRUE(QFile::exists(game + "/MYTC.GRP")) << "the TC is installed for the game";
    EXPECT_EQ(env.read("duke3d/E1L1.MAPorg"), "the user's map");
    bool installedWhileRunning = true;
    const bool ended = QTest::qWaitFor(
        [&] {
            const bool running = !processesWith(game).isEmpty();
            if (running) installedWhileRunning = installedWhileRunning && QFile::exists(game + "/MYTC.GRP");
            return !running;
        },
        30000);
    ASSERT_TRUE(ended) << "DOSBox still runs after 30 s";
    EXPECT_TRUE(installedWhileRunning) << "the TC stays while the game runs";

    EXPECT_TRUE(QTest::qWaitFor([&] { return contents(game) == before; }, 5000))
        << "the game folder is not restored a few seconds after DOSBox ended";
    EXPECT_EQ(contents(game), before);
    EXPECT_EQ(platform::settings::GetSetting("TCSettings", "TCLaunched", "unset"), "");
    EXPECT_FALSE(tmrDosWin->isActive());
    EXPECT_TRUE(desktop.windows.requests.isEmpty());
}

// A game program, or COMMIT, that runs MOUNT to reach the folder above the
// game folder: DOSBox's secure mode refuses it, and the program still runs
// with its switches.
void launchAProgramThatMounts(bool network)
{
    DosboxRig rig(XServer::Manager::Bare);
    if (!rig.skip.isEmpty()) GTEST_SKIP() << rig.skip.toStdString();
    TestEnv& env = rig.env;

    const QString above = env.folder("games");
    const QString game = env.folder("games/duke3d");
    const QString program = network ? "COMMIT.EXE" : "DUKE3D.EXE";
    env.write("games/duke3d/DUKE3D.EXE", kWaitingProgram);
    env.write("games/duke3d/" + program, mountingProgram(above));
    env.write("games/duke3d/DUKE3D.CFG", "[Comm Setup]\r\nSocketNumber = 0x8849\r\nNumberPlayers = 2\r\n");
    platform::settings::SaveSetting("Prefs", "LastVersion", "Duke13d");
    platform::settings::SaveSetting("Paths", "Duke13dPath", game);
    platform::settings::SaveSetting("Prefs", "CloseDosWin", "Yes");
    auto outside = [&] {
        QMap<QString, QByteArray> files = contents(above);
        files.removeIf([](const auto& file) { return file.key().startsWith("duke3d/"); });
        return files;
    };
    const QMap<QString, QByteArray> before = outside();

    // The program does leave its drive where DOSBox lets it.
    QProcess dosbox;
    dosbox.start(QStandardPaths::findExecutable(platform::process::dosboxProgram()),
                 {"-c", "mount c \"" + game + "\"", "-c", "c:", "-c", program + " /x", "-c", "exit"});
    ASSERT_TRUE(dosbox.waitForFinished(30000));
    ASSERT_TRUE(outside().contains("ESCAPED.TXT")) << "the test's program mounted the folder above";
    EXPECT_EQ(env.read("games/duke3d/ARGS.TXT"), " /x");
    QFile::remove(above + "/ESCAPED.TXT");
    QFile::remove(game + "/ARGS.TXT");
    ASSERT_EQ(outside(), before);

    ucComLn control;
    auto* tmrDosWin = child<QTimer>(control, "tmrDosWin");
    ASSERT_NE(tmrDosWin, nullptr);
    if (network) {
        clickBox(control, "chkMulti");
        child<ListCombo>(control, "cboNumPlayers")->setCurrentIndex(4);
        child<ListCombo>(control, "cboGameType")->setCurrentIndex(0);
    } else {
        clickBox(control, "chkSingle");
        for (const char* list : {"cboEpisode", "cboLevel", "cboSkill"})
            child<ListCombo>(control, list)->setCurrentIndex(0);
    }
    child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch")->trigger();
    ASSERT_TRUE(tmrDosWin->isActive()) << "the program was started";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tmrDosWin->isActive(); }, 30000))
        << "the watch still runs after 30 s";

    EXPECT_EQ(env.read("games/duke3d/ARGS.TXT"), network ? " -name DUKE /i0 /c1 /m -net" : " /v1 /l1 /s0")
        << "the program ran and got its switches";
    const QMap<QString, QByteArray> after = outside();
    EXPECT_EQ(after, before) << "written outside the game folder: "
                             << QStringList(after.keys()).join(' ').toStdString();
}

} // namespace

TEST(DosboxEndToEnd, AGameThatRunsMountStaysInTheGameFolder)
{
    launchAProgramThatMounts(false);
}

TEST(DosboxEndToEnd, ACommitThatRunsMountStaysInTheGameFolder)
{
    launchAProgramThatMounts(true);
}

TEST(DosboxEndToEnd, TCGameOnABareServer)
{
    playAGameWithATC(XServer::Manager::Bare);
}

TEST(DosboxEndToEnd, TCGameWithAWindowManager)
{
    playAGameWithATC(XServer::Manager::Openbox);
}

TEST(DosboxEndToEnd, TCGameWithoutConsolePreferencesOnABareServer)
{
    playAGameWithATCAndNoWatch(XServer::Manager::Bare);
}

/*
 * Runs the X11 backend against an X server, bare or with a window manager, using a small client
 * started as a real process. A window is found by its process id and then captioned, hidden, shown
 * and closed through the backend. X clients, server and manager work at their own pace, so states
 * are awaited with eventually rather than checked once. The helpers geometryOf and answersPing
 * open connections of their own, which makes them witnesses independent of the backend. The last
 * tests need no server: they cover a backend without a display and the record of started programs.
 */
#include "X11WindowSystem.h"
#include "Process.h"
#include "ScopedEnvironment.h"
#include "StartedPrograms.h"
#include "TestEnv.h"
#include "XServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

using platform::WindowId;
using platform::X11WindowSystem;
using namespace platform::process;

namespace {

// Tries the condition every 20 ms and gives up after about ten seconds. It runs at least once and
// may run many times, so it must bear repetition; several callers store the window they find from
// inside it.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10000) return false;
        QThread::msleep(20);
    }
    return true;
}

// Where the window stands on the screen and its size, read beside the backend.
struct Geometry {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

// Returns all zeros when the display cannot be opened.
Geometry geometryOf(const QByteArray& display, WindowId w)
{
    Geometry g;
    Display* d = XOpenDisplay(display.constData());
    if (!d) return g;
    Window root = 0;
    Window child = 0;
    int x = 0, y = 0;
    unsigned border = 0, depth = 0;
    XGetGeometry(d, Window(w), &root, &x, &y, &g.width, &g.height, &border, &depth);
    // XGetGeometry gives a position relative to the parent, which under a manager can be a frame
    // around the window. Translating the window's own corner to the root gives the place on the
    // screen, so x and y from the call above go unused.
    XTranslateCoordinates(d, Window(w), root, 0, 0, &g.x, &g.y, &child);
    XCloseDisplay(d);
    return g;
}

// Xlib's default handler ends the process on an error. Swallowing it lets a request for a vanished
// window simply fail.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Whether the test window's client is still there and has read every event
// sent to it before this call: it answers a ping that comes after them.
bool answersPing(const QByteArray& display, WindowId w)
{
    Display* d = XOpenDisplay(display.constData());
    if (!d) return false;
    // The handler holds for the whole process, not for this connection, so the former one is put
    // back before returning.
    const auto previous = XSetErrorHandler(ignoreErrors);
    const Atom ping = XInternAtom(d, "MORVANE_TEST_PING", False);
    const Atom pong = XInternAtom(d, "MORVANE_TEST_PONG", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(w);
    e.xclient.message_type = ping;
    e.xclient.format = 32;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events that client selected.
    XSendEvent(d, Window(w), False, NoEventMask, &e);
    XFlush(d);
    const bool answered = eventually([&] {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Reading a property that is not there still counts as Success and gives type 0, so the
        // type is what tells whether the answer has come.
        const bool there = XGetWindowProperty(d, Window(w), pong, 0, 1, False, AnyPropertyType, &type,
                                              &format, &items, &after, &data) == Success &&
                           type != 0;
        // Xlib allocates the data anew on each read, so each poll frees its own.
        if (data) XFree(data);
        return there;
    });
    XSetErrorHandler(previous);
    XCloseDisplay(d);
    return answered;
}

// A started child's window: found by its pid, captioned, hidden and found
// again, shown where it was, and asked to close, which ends the child.
void walkThroughAWindow(XServer::Manager manager)
{
    // Declared before the backend and so destroyed after it: the server outlives the connection.
    XServer x(manager);
    if (!x.failure().isEmpty()) GTEST_SKIP() << "No X server for this test: " << x.failure().toStdString();
    X11WindowSystem ws(x.displayName());
    ASSERT_TRUE(ws.connected());
    EXPECT_EQ(ws.hasWindowManager(), manager == XServer::Manager::Openbox);

    TestEnv env;
    const QString game = env.folder("game");
    env.write("game/DUKE3D.EXE", "MZ");
    // The test window stands in for DOSBox; a foreign one carries a console's caption.
    StartResult duke, foreign;
    {
        // A child takes its environment at launch, so the variable is needed just for this one
        // start.
        ScopedEnvironment dosbox("MORVANE_DOSBOX", TEST_WINDOW);
        duke = startProgram(game + "/DUKE3D.EXE", " /v1", game);
    }
    ASSERT_TRUE(duke.started) << duke.error.toStdString();
    {
        // Set after the first child started, so this caption reaches the foreign window alone.
        ScopedEnvironment title("MORVANE_TEST_WINDOW_TITLE", "C:\\GAMES\\DUKE3D");
        foreign = startProgram(TEST_WINDOW, "", env.path());
    }
    ASSERT_TRUE(foreign.started);

    WindowId w = 0;
    WindowId other = 0;
    // Zero means no window yet: the client still has to connect and create one.
    ASSERT_TRUE(eventually([&] { return (w = ws.windowOfProcess(duke.pid)) != 0; }));
    ASSERT_TRUE(eventually([&] { return (other = ws.windowOfProcess(foreign.pid)) != 0; }));
    // A window may be known before it is mapped, so being visible is awaited separately.
    ASSERT_TRUE(eventually([&] { return ws.isVisible(w) && ws.isVisible(other); }));
    EXPECT_NE(w, other);
    EXPECT_TRUE(ws.topLevelWindows().contains(w));
    EXPECT_TRUE(ws.isWindow(w));
    // The client titles itself "Test window" when no title is set, so DUKE3D is the name of the
    // DOS program and not the window's own title. The foreign window keeps its title although that
    // reads like a DOS path.
    EXPECT_EQ(ws.caption(w), "DUKE3D");
    EXPECT_EQ(ws.caption(other), "C:\\GAMES\\DUKE3D");
    EXPECT_TRUE(ws.childWindows(w).isEmpty());
    EXPECT_FALSE(ws.pressButton(w));
    // Taken once the window is visible, as the place to which show must bring it back. The size is
    // the client's 200 x 120, without any frame.
    const Geometry before = geometryOf(x.displayName(), w);
    EXPECT_EQ(before.width, 200u);
    EXPECT_EQ(before.height, 120u);

    EXPECT_TRUE(ws.hide(w));
    EXPECT_TRUE(eventually([&] { return !ws.isVisible(w); }));
    // A hidden window must still be found by pid and listed, or nothing could bring it back.
    EXPECT_EQ(ws.windowOfProcess(duke.pid), w);
    EXPECT_TRUE(ws.topLevelWindows().contains(w));
    EXPECT_TRUE(ws.isVisible(other));

    EXPECT_TRUE(ws.show(w));
    EXPECT_TRUE(eventually([&] { return ws.isVisible(w); }));
    // Polled, because a manager may still move the window after it has become visible.
    EXPECT_TRUE(eventually([&] { return geometryOf(x.displayName(), w) == before; }));
    if (manager == XServer::Manager::Openbox)
        EXPECT_TRUE(eventually([&] { return ws.foreground() == w; }));
    else
        EXPECT_EQ(ws.foreground(), 0u) << "no window has the focus without a manager";

    EXPECT_TRUE(ws.close(w));
    EXPECT_TRUE(eventually([&] { return !isRunning(duke.pid); }));
    // The server removes the windows of a client whose connection ends, which may come a moment
    // after the process is gone.
    EXPECT_TRUE(eventually([&] { return ws.windowOfProcess(duke.pid) == 0 && !ws.isWindow(w); }));
    EXPECT_TRUE(ws.isVisible(other));
    // This client is never asked to close, so it has to be ended here.
    kill(pid_t(foreign.pid), SIGTERM);
}

} // namespace

TEST(X11WindowSystem, BareServer)
{
    walkThroughAWindow(XServer::Manager::Bare);
}

TEST(X11WindowSystem, WithWindowManager)
{
    walkThroughAWindow(XServer::Manager::Openbox);
}

TEST(X11WindowSystem, AWindowThatTakesNoCloseRequestIsNotKilled)
{
    XServer x;
    if (!x.failure().isEmpty()) GTEST_SKIP() << "No X server for this test: " << x.failure().toStdString();
    X11WindowSystem ws(x.displayName());
    TestEnv env;
    StartResult r;
    {
        // The client then does not announce WM_DELETE_WINDOW. With no polite way to close it,
        // close must report false and leave both the window and its process alone.
        ScopedEnvironment noClose("MORVANE_TEST_WINDOW_NO_CLOSE", "1");
        r = startProgram(TEST_WINDOW, "", env.path());
    }
    ASSERT_TRUE(r.started);
    WindowId w = 0;
    ASSERT_TRUE(eventually([&] { return (w = ws.windowOfProcess(r.pid)) != 0; }));
    EXPECT_EQ(ws.caption(w), "Test window");
    EXPECT_FALSE(ws.close(w));
    // A round trip on the backend's connection: the server has carried out
    // whatever the close asked for before the ping below is sent.
    EXPECT_TRUE(ws.isWindow(w));
    EXPECT_TRUE(answersPing(x.displayName(), w)) << "the window took a close request or was killed";
    EXPECT_TRUE(isRunning(r.pid));
    EXPECT_TRUE(ws.isWindow(w));
    kill(pid_t(r.pid), SIGTERM);
}

TEST(X11WindowSystem, WithoutADisplayTheDesktopIsEmpty)
{
    // No server answers to this name. Each call below must give its empty value, be it 0, false or
    // an empty list or string.
    X11WindowSystem ws("unix:/nonexistent-display-for-test");
    EXPECT_FALSE(ws.connected());
    EXPECT_FALSE(ws.hasWindowManager());
    EXPECT_TRUE(ws.topLevelWindows().isEmpty());
    EXPECT_EQ(ws.foreground(), 0u);
    EXPECT_EQ(ws.windowOfProcess(1), 0u);
    EXPECT_FALSE(ws.isWindow(1));
    EXPECT_FALSE(ws.show(1));
    EXPECT_FALSE(ws.hide(1));
    EXPECT_FALSE(ws.close(1));
    EXPECT_TRUE(ws.caption(1).isEmpty());
}

TEST(StartedPrograms, RecordsDosProgramsByPidAndTellsAnEndedProcess)
{
    // The pid is invented, as the record needs no live process. The path is reduced to the bare
    // name in upper case: /games/duke/commit.exe becomes COMMIT, and a pid that was not recorded
    // gives an empty string.
    recordDosProgram(424242, "/games/duke/commit.exe");
    EXPECT_EQ(dosProgramOf(424242), "COMMIT");
    EXPECT_EQ(dosProgramOf(424243), "");
    EXPECT_TRUE(isRunning(QCoreApplication::applicationPid()));
    EXPECT_FALSE(isRunning(0));
    TestEnv env;
    const StartResult r = startProgram(env.recordingScript("quick", env.file("quick.log")), "", env.path());
    ASSERT_TRUE(r.started);
    // The script ends by itself, and isRunning must come to notice that.
    EXPECT_TRUE(eventually([&] { return !isRunning(r.pid); }));
}

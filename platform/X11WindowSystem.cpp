/*
 * Drives other programs' windows over an Xlib connection opened by the constructor; when that
 * fails, m_display is null and requests answer empty, 0 or false. Under a window manager, listing,
 * focus and hiding go through its root window properties and requests; without one, the server's
 * window tree, input focus and map state serve instead. Work on a window runs under TrapErrors,
 * because it may vanish between two requests. pidOf, ownCaption, topLevelOf and sendToRoot neither
 * check m_display nor set a trap, so their callers must do both first.
 */
#include "X11WindowSystem.h"

#include "StartedPrograms.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace platform {

// The constructor fills these by position. They share one type, so a changed order here without
// the same change there would still compile.
struct X11WindowSystem::Atoms {
    Atom supportingWmCheck, clientList, clientListStacking, activeWindow, wmPid, wmName, utf8String,
        wmProtocols, wmDeleteWindow, hiddenMark;
};

namespace {

// Global because an Xlib error handler gets no pointer of the caller's. A new trap sets it to 0,
// also for a trap already alive, so methods that need hasWindowManager call it before making their
// own.
int g_errors = 0;

int countError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}

// Other programs' windows vanish at any moment, and Xlib reports a vanished
// window through its error handler: while one of these lives, errors are
// counted instead of ending the program.
class TrapErrors
{
public:
    explicit TrapErrors(Display* d) : m_display(d)
    {
        // Waits for the server to finish earlier requests, so that their errors go to the old
        // handler and are not counted here.
        XSync(d, False);
        g_errors = 0;
        m_old = XSetErrorHandler(countError);
    }
    ~TrapErrors()
    {
        // Late errors must arrive while countError is still set; Xlib's default handler would end
        // the program.
        XSync(m_display, False);
        XSetErrorHandler(m_old);
    }
    TrapErrors(const TrapErrors&) = delete;
    TrapErrors& operator=(const TrapErrors&) = delete;

    bool failed()
    {
        // Requests such as XMapRaised have no reply, so their errors are only known after a round
        // trip.
        XSync(m_display, False);
        return g_errors != 0;
    }

private:
    Display* m_display;
    int (*m_old)(Display*, XErrorEvent*) = nullptr;
};

// The 32-bit items of a property (Xlib hands them over as longs).
std::vector<unsigned long> longs(Display* d, Window w, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    // The length is in 32-bit units, so at most 4 MiB are read. A property that is missing or of
    // another type or format gives an empty result.
    if (XGetWindowProperty(d, w, property, 0, 1L << 20, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && actualType == type) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        out.assign(items, items + count);
    }
    if (data) XFree(data);
    return out;
}

// Like longs, but for properties of 8-bit items, where count is the number of bytes.
QByteArray bytes(Display* d, Window w, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray out;
    if (XGetWindowProperty(d, w, property, 0, 1L << 20, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && format == 8 && actualType == type)
        out = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data) XFree(data);
    return out;
}

} // namespace

X11WindowSystem::X11WindowSystem(const QByteArray& displayName)
{
    // A null name makes Xlib take the display from the DISPLAY variable.
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display) return;
    auto atom = [this](const char* name) { return XInternAtom(m_display, name, False); };
    m_atoms = new Atoms{atom("_NET_SUPPORTING_WM_CHECK"),
                        atom("_NET_CLIENT_LIST"),
                        atom("_NET_CLIENT_LIST_STACKING"),
                        atom("_NET_ACTIVE_WINDOW"),
                        atom("_NET_WM_PID"),
                        atom("_NET_WM_NAME"),
                        atom("UTF8_STRING"),
                        atom("WM_PROTOCOLS"),
                        atom("WM_DELETE_WINDOW"),
                        atom("_MORVANE_HIDDEN")};
}

X11WindowSystem::~X11WindowSystem()
{
    delete m_atoms;
    if (m_display) XCloseDisplay(m_display);
}

bool X11WindowSystem::hasWindowManager()
{
    if (!m_display) return false;
    TrapErrors trap(m_display);
    const Window root = DefaultRootWindow(m_display);
    const auto check = longs(m_display, root, m_atoms->supportingWmCheck, XA_WINDOW);
    if (check.empty() || check[0] == 0) return false;
    // A window manager that ended leaves the root's property behind; its own
    // window names itself only while it lives.
    const auto self = longs(m_display, Window(check[0]), m_atoms->supportingWmCheck, XA_WINDOW);
    // If the root names window 500, window 500 must name 500 as well. A window that is gone raises
    // an error, and an unrelated one that got the same id lacks the property.
    return !trap.failed() && !self.empty() && self[0] == check[0];
}

QList<WindowId> X11WindowSystem::topLevelWindows()
{
    QList<WindowId> out;
    if (!m_display) return out;
    const bool managed = hasWindowManager();
    TrapErrors trap(m_display);
    const Window root = DefaultRootWindow(m_display);
    if (managed) {
        auto list = longs(m_display, root, m_atoms->clientListStacking, XA_WINDOW);
        if (list.empty()) list = longs(m_display, root, m_atoms->clientList, XA_WINDOW);
        // Both lists run bottom to top.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            out.append(WindowId(*it));
        return out;
    }
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, root, &rootReturn, &parent, &children, &count)) return out;
    // XQueryTree lists bottom to top, so counting down puts the topmost first. The test comes
    // before the decrement: a count of 3 gives 2, 1, 0 and stops.
    for (unsigned int i = count; i-- > 0;) {
        const Window w = children[i];
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, w, &a)) continue;
        // Input-only windows show nothing, and override-redirect ones are typically menus and
        // tooltips.
        if (a.c_class != InputOutput || a.override_redirect) continue;
        // Unmapped windows are a program's hidden helpers, unless hidden here.
        if (a.map_state == IsUnmapped && longs(m_display, w, m_atoms->hiddenMark, XA_CARDINAL).empty())
            continue;
        out.append(WindowId(w));
    }
    if (children) XFree(children);
    return out;
}

// The program sets this property itself, so it may be missing; 0 then means unknown.
qint64 X11WindowSystem::pidOf(WindowId w)
{
    const auto pid = longs(m_display, Window(w), m_atoms->wmPid, XA_CARDINAL);
    return pid.empty() ? 0 : qint64(pid[0]);
}

// Prefers the UTF-8 name and falls back on the older WM_NAME, read as UTF-8 only if its encoding
// says so, else as Latin-1.
QString X11WindowSystem::ownCaption(WindowId w)
{
    const QByteArray utf8 = bytes(m_display, Window(w), m_atoms->wmName, m_atoms->utf8String);
    if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
    XTextProperty text{};
    QString out;
    if (XGetWMName(m_display, Window(w), &text) && text.value) {
        const QByteArray raw(reinterpret_cast<const char*>(text.value), qsizetype(text.nitems));
        if (text.encoding == m_atoms->utf8String)
            out = QString::fromUtf8(raw);
        else
            out = QString::fromLatin1(raw);
        XFree(text.value);
    }
    return out;
}

QString X11WindowSystem::caption(WindowId w)
{
    if (!m_display || w == 0) return QString();
    TrapErrors trap(m_display);
    // A recorded DOS program's name goes before the window's own title.
    const QString program = process::dosProgramOf(pidOf(w));
    return program.isEmpty() ? ownCaption(w) : program;
}

// Climbs from parent to parent until the root is next: for 30 inside 20 inside 10 on the root it
// returns 10. The root itself has no parent and gives 0, as does a window that vanished on the
// way.
WindowId X11WindowSystem::topLevelOf(WindowId w)
{
    const Window root = DefaultRootWindow(m_display);
    Window current = Window(w);
    while (current != 0) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, current, &rootReturn, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return WindowId(current);
        current = parent;
    }
    return 0;
}

WindowId X11WindowSystem::foreground()
{
    if (!m_display) return 0;
    if (hasWindowManager()) {
        TrapErrors trap(m_display);
        const auto active = longs(m_display, DefaultRootWindow(m_display), m_atoms->activeWindow, XA_WINDOW);
        return active.empty() ? 0 : WindowId(active[0]);
    }
    TrapErrors trap(m_display);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // None and PointerRoot are special values, not windows. A real focus may lie on an inner
    // window, hence the climb.
    if (focus == None || focus == PointerRoot || focus == DefaultRootWindow(m_display)) return 0;
    const WindowId top = topLevelOf(WindowId(focus));
    return trap.failed() ? 0 : top;
}

bool X11WindowSystem::isWindow(WindowId w)
{
    if (!m_display || w == 0) return false;
    TrapErrors trap(m_display);
    XWindowAttributes a;
    return XGetWindowAttributes(m_display, Window(w), &a) && !trap.failed();
}

bool X11WindowSystem::isVisible(WindowId w)
{
    if (!m_display || w == 0) return false;
    TrapErrors trap(m_display);
    XWindowAttributes a;
    // IsViewable also demands that the window's ancestors are mapped.
    return XGetWindowAttributes(m_display, Window(w), &a) && !trap.failed() && a.map_state == IsViewable;
}

void X11WindowSystem::sendToRoot(WindowId w, unsigned long messageType, long data0, long data1, long data2)
{
    // Zeroed, so the data items not set below go out as 0.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(w);
    e.xclient.message_type = Atom(messageType);
    e.xclient.format = 32;
    e.xclient.data.l[0] = data0;
    e.xclient.data.l[1] = data1;
    e.xclient.data.l[2] = data2;
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

bool X11WindowSystem::hide(WindowId w)
{
    if (!isWindow(w)) return false;
    const bool managed = hasWindowManager();
    TrapErrors trap(m_display);
    if (managed) {
        // Iconified, the window stays in the manager's list, where a show finds it.
        XIconifyWindow(m_display, Window(w), DefaultScreen(m_display));
    } else {
        // An unsigned long because Xlib takes format 32 data as longs. The mark keeps the unmapped
        // window in topLevelWindows.
        const unsigned long mark = 1;
        XChangeProperty(m_display, Window(w), m_atoms->hiddenMark, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&mark), 1);
        XUnmapWindow(m_display, Window(w));
    }
    return !trap.failed();
}

bool X11WindowSystem::show(WindowId w)
{
    if (!isWindow(w)) return false;
    const bool managed = hasWindowManager();
    TrapErrors trap(m_display);
    // Mapping keeps the window's own place and size.
    XDeleteProperty(m_display, Window(w), m_atoms->hiddenMark);
    // With the mark gone, a window its own program unmaps later drops out of the list.
    XMapRaised(m_display, Window(w));
    // Source 2: a pager's request, which managers carry out without
    // focus-stealing checks.
    if (managed) sendToRoot(w, m_atoms->activeWindow, 2, CurrentTime);
    return !trap.failed();
}

bool X11WindowSystem::close(WindowId w)
{
    if (!isWindow(w)) return false;
    TrapErrors trap(m_display);
    Atom* protocols = nullptr;
    int count = 0;
    bool asks = false;
    if (XGetWMProtocols(m_display, Window(w), &protocols, &count)) {
        asks = std::find(protocols, protocols + count, m_atoms->wmDeleteWindow) != protocols + count;
        XFree(protocols);
    }
    // A window that takes no close request is left alone: never a kill.
    if (!asks) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(w);
    e.xclient.message_type = m_atoms->wmProtocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(m_atoms->wmDeleteWindow);
    e.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes to the client that created the window. True means the
    // request was sent; the program may still stay open.
    XSendEvent(m_display, Window(w), False, NoEventMask, &e);
    return !trap.failed();
}

WindowId X11WindowSystem::windowOfProcess(qint64 pid)
{
    if (!m_display || pid <= 0) return 0;
    // Fetched before the trap below, since topLevelWindows sets traps of its own. The topmost
    // match wins.
    const QList<WindowId> windows = topLevelWindows();
    TrapErrors trap(m_display);
    for (WindowId w : windows)
        if (pidOf(w) == pid) return w;
    return 0;
}

} // namespace platform

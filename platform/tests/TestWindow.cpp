// A small X client for the window-layer tests: one 200 x 120 window at
// (50, 60) that names its process and quits when asked to close. The
// caption comes from MORVANE_TEST_WINDOW_TITLE; with MORVANE_TEST_WINDOW_NO_CLOSE
// set it takes no close request. A MORVANE_TEST_PING message is answered with
// the property MORVANE_TEST_PONG on the window, so a test knows every event
// sent before it has been read. Its arguments are ignored, so it can stand in for DOSBox.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const char* title = std::getenv("MORVANE_TEST_WINDOW_TITLE");
    if (!title) title = "Test window";
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 50, 60, 200, 120, 0, 0, 0xffffff);

    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = 50;
    hints.y = 60;
    hints.width = 200;
    hints.height = 120;
    XSetWMNormalHints(d, w, &hints);
    XStoreName(d, w, title);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
    const long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    const Atom ping = XInternAtom(d, "MORVANE_TEST_PING", False);
    const Atom pong = XInternAtom(d, "MORVANE_TEST_PONG", False);
    if (!std::getenv("MORVANE_TEST_WINDOW_NO_CLOSE")) XSetWMProtocols(d, w, &deleteWindow, 1);
    XMapWindow(d, w);
    XFlush(d);

    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage) continue;
        if (e.xclient.message_type == ping) {
            XChangeProperty(d, w, pong, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&e.xclient.data.l[0]), 1);
            XFlush(d);
        } else if (Atom(e.xclient.data.l[0]) == deleteWindow) {
            break;
        }
    }
    XCloseDisplay(d);
    return 0;
}

#include "XServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Applies to each wait separately, not to the start-up as a whole.
constexpr int kWaitMs = 10000;

} // namespace

pid_t XServer::start(const char* program, const QList<QByteArray>& args)
{
    // Everything the child needs is made before the fork: after it, only exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const QByteArray& a : args)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    // The window manager keeps what it writes out of the user's home.
    const QByteArray home = QFile::encodeName(m_home.path());
    QList<QByteArray> env{"HOME=" + home, "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home};
    // m_display is still empty when Xvfb itself starts, so that child gets no DISPLAY: the loop
    // below drops the inherited one in either case.
    if (!m_display.isEmpty()) env.append("DISPLAY=" + m_display);
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The equals sign stays in the name, so "HOME=" cannot match a longer name that merely
        // begins with HOME.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        if (name != "HOME=" && name != "XDG_CONFIG_HOME=" && name != "XDG_CACHE_HOME=" && name != "DISPLAY=")
            env.append(entry);
    }
    // These pointers lead into the byte arrays of env, which must not change from here to the
    // exec.
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvpe(program, argv.data(), envp.data());
        // Reached only if the exec fails. _exit() skips the exit handlers and buffered output
        // copied from the test process.
        _exit(127);
    }
    if (null >= 0) close(null);
    return pid > 0 ? pid : 0;
}

void XServer::stop(pid_t& pid)
{
    // Signalling pid 0 would hit the whole process group of the test. It also makes a second
    // stop() harmless, since the pid is reset at the end.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > kWaitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
    pid = 0;
}

// The manager names itself before it takes windows over: it is ready once a
// window mapped now shows up in its client list.
bool XServer::managesNewWindows()
{
    Display* d = XOpenDisplay(m_display.constData());
    if (!d) return false;
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
    const Atom clientList = XInternAtom(d, "_NET_CLIENT_LIST", False);
    bool managed = false;
    QElapsedTimer clock;
    clock.start();
    while (!managed && clock.elapsed() < kWaitMs) {
        // Mapped again each round: a map during the manager's start-up can go unseen.
        XMapWindow(d, probe);
        XSync(d, False);
        QThread::msleep(50);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), clientList, 0, 1024, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32) {
            // Xlib delivers items of format 32 as longs, which have 64 bits on 64-bit Linux, so a
            // 32-bit element type would misread the list.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            managed = std::find(items, items + count, probe) != items + count;
        }
        if (data) XFree(data);
    }
    XDestroyWindow(d, probe);
    XCloseDisplay(d);
    return managed;
}

XServer::XServer(Manager manager)
{
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        m_failure = "no pipe for Xvfb";
        return;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    m_server = start("Xvfb", {"-displayfd", QByteArray::number(fds[1]), "-screen", "0", "1024x768x24",
                              "-nolisten", "tcp", "-noreset"});
    close(fds[1]);
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (m_server && !number.endsWith('\n') && clock.elapsed() < kWaitMs) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1) break;
        number += c;
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        m_failure = "Xvfb could not be started";
        stop(m_server);
        return;
    }
    m_display = ':' + number.trimmed();
    m_environment.set("DISPLAY", m_display);

    if (manager == Manager::Openbox) {
        m_manager = start("openbox", {"--sm-disable"});
        if (!m_manager || !managesNewWindows()) m_failure = "openbox could not be started";
    }
}

XServer::~XServer()
{
    stop(m_manager);
    stop(m_server);
}

#pragma once

#include <QList>
#include <QString>

#include <memory>

// Other programs' top-level windows: enumerate in z-order, read captions,
// show, hide, close, press buttons. Backends: the desktop's, and a fake that
// the tests' support library holds.
namespace platform {

using WindowId = quint64;

class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // Top-level windows, topmost first.
    virtual QList<WindowId> topLevelWindows() = 0;
    virtual QList<WindowId> childWindows(WindowId parent) = 0;
    virtual QString caption(WindowId w) = 0;
    virtual WindowId foreground() = 0;
    virtual bool isWindow(WindowId w) = 0;
    virtual bool isVisible(WindowId w) = 0;
    virtual bool show(WindowId w) = 0;
    virtual bool hide(WindowId w) = 0;
    virtual bool close(WindowId w) = 0;
    // Presses a button window; false where the backend cannot.
    virtual bool pressButton(WindowId button) = 0;
    // Whether the backend lists other programs' child windows and presses
    // their buttons at all (X11 does not).
    virtual bool canPressButtons() const = 0;
    // The top-level window of a process started by the platform, or 0.
    virtual WindowId windowOfProcess(qint64 pid) = 0;

    static WindowSystem* instance();
    // Installs ws (not owned); nullptr restores the default backend.
    static void install(WindowSystem* ws);
};

} // namespace platform

#pragma once

#include "WindowSystem.h"

#include <QByteArray>

struct _XDisplay;

// The X11 desktop through Xlib. Where an EWMH window manager runs, its client
// list gives the windows and a hide iconifies; without one the root's
// children are the windows and a hide unmaps (and marks the window, so that
// a later show finds it again). A close is a WM_DELETE_WINDOW request, never
// a kill. Child windows and button presses are not offered. Without an X
// display the desktop is empty.
namespace platform {

class X11WindowSystem : public WindowSystem
{
public:
    // displayName empty: $DISPLAY.
    explicit X11WindowSystem(const QByteArray& displayName = QByteArray());
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem&) = delete;
    X11WindowSystem& operator=(const X11WindowSystem&) = delete;

    // An X display was reached.
    bool connected() const { return m_display != nullptr; }
    // An EWMH window manager runs on it now.
    bool hasWindowManager();

    QList<WindowId> topLevelWindows() override;
    QList<WindowId> childWindows(WindowId) override { return {}; }
    // A DOSBox window of a DOS program the platform started is captioned
    // with that program's name ("DUKE3D").
    QString caption(WindowId w) override;
    WindowId foreground() override;
    bool isWindow(WindowId w) override;
    bool isVisible(WindowId w) override;
    bool show(WindowId w) override;
    bool hide(WindowId w) override;
    bool close(WindowId w) override;
    bool pressButton(WindowId) override { return false; }
    bool canPressButtons() const override { return false; }
    WindowId windowOfProcess(qint64 pid) override;

private:
    struct Atoms;
    qint64 pidOf(WindowId w);
    QString ownCaption(WindowId w);
    WindowId topLevelOf(WindowId w);
    void sendToRoot(WindowId w, unsigned long messageType, long data0, long data1 = 0, long data2 = 0);

    ::_XDisplay* m_display = nullptr;
    Atoms* m_atoms = nullptr;
};

} // namespace platform

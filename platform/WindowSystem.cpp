/*
 * Holds the one window backend in use and answers as an empty desktop while none is installed, so
 * instance() never returns null.
 */
#include "WindowSystem.h"

namespace platform {
namespace {

// Used until a desktop backend is installed: no windows at all.
class NoWindows : public WindowSystem
{
public:
    QList<WindowId> topLevelWindows() override { return {}; }
    QList<WindowId> childWindows(WindowId) override { return {}; }
    QString caption(WindowId) override { return QString(); }
    WindowId foreground() override { return 0; }
    bool isWindow(WindowId) override { return false; }
    bool isVisible(WindowId) override { return false; }
    bool show(WindowId) override { return false; }
    bool hide(WindowId) override { return false; }
    bool close(WindowId) override { return false; }
    bool pressButton(WindowId) override { return false; }
    bool canPressButtons() const override { return false; }
    WindowId windowOfProcess(qint64) override { return 0; }
};

// Returned by reference so that install can assign through it.
WindowSystem*& installed()
{
    static WindowSystem* ws = nullptr;
    return ws;
}

} // namespace

WindowSystem* WindowSystem::instance()
{
    // Built on the first call and kept until the program ends.
    static NoWindows none;
    return installed() ? installed() : &none;
}

// Only the pointer is stored: ws must stay alive until another backend or nullptr is installed.
void WindowSystem::install(WindowSystem* ws)
{
    installed() = ws;
}

} // namespace platform

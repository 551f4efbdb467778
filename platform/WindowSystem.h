#pragma once

#include <QList>
#include <QString>

#include <memory>

// Other programs' top-level windows: enumerate in z-order, read captions,
// show, hide, close, press buttons. Backends: the desktop's and a fake for tests.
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

// An in-memory desktop for tests.
class FakeWindowSystem : public WindowSystem
{
public:
    struct Window {
        WindowId id = 0;
        WindowId parent = 0;
        QString caption;
        bool visible = true;
        qint64 pid = 0;
        int presses = 0;
    };

    // Adds a window on top of the z-order and returns its id.
    WindowId add(const QString& caption, WindowId parent = 0, qint64 pid = 0);
    void setForeground(WindowId w) { m_foreground = w; }
    Window* find(WindowId w);
    QList<Window> windows() const { return m_windows; }
    void remove(WindowId w);

    QList<WindowId> topLevelWindows() override;
    QList<WindowId> childWindows(WindowId parent) override;
    QString caption(WindowId w) override;
    WindowId foreground() override { return m_foreground; }
    bool isWindow(WindowId w) override { return find(w) != nullptr; }
    bool isVisible(WindowId w) override;
    bool show(WindowId w) override;
    bool hide(WindowId w) override;
    bool close(WindowId w) override;
    bool pressButton(WindowId button) override;
    WindowId windowOfProcess(qint64 pid) override;
    bool canPressButtons() const override { return true; }

private:
    QList<Window> m_windows; // topmost first
    WindowId m_next = 1;
    WindowId m_foreground = 0;
};

} // namespace platform

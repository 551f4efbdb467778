/*
 * Implements the WindowSystem interface over a list in memory, so code that finds, hides, closes
 * or presses windows can run without a display. A test sets the scene with add and setForeground,
 * lets the code under test work through the interface, and then reads the outcome from the window
 * records.
 */
#pragma once

#include "WindowSystem.h"

#include <QList>
#include <QString>

namespace platform {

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
        // Counts the successful pressButton calls, so a test can tell one press from two.
        int presses = 0;
    };

    // Adds a window on top of the z-order and returns its id.
    WindowId add(const QString& caption, WindowId parent = 0, qint64 pid = 0);
    // Takes the id as given, without looking it up in the list.
    void setForeground(WindowId w) { m_foreground = w; }
    Window* find(WindowId w);
    // Returns a copy, which later changes to the desktop do not reach.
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

/*
 * Keeps the desktop as one flat list, topmost first, in which parent 0 marks a top-level window.
 * Listings walk it from the front and so come out in z-order. The actions look up the record by id
 * and return false when it is gone, as for a window that closed in the meantime.
 */
#include "FakeWindowSystem.h"

namespace platform {

WindowId FakeWindowSystem::add(const QString& caption, WindowId parent, qint64 pid)
{
    Window w;
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot hit a newer
    // window and 0 stays free to mean none.
    w.id = m_next++;
    w.parent = parent;
    w.caption = caption;
    w.pid = pid;
    m_windows.prepend(w);
    return w.id;
}

// The pointer leads into the list, so it holds only until the next add or remove.
FakeWindowSystem::Window* FakeWindowSystem::find(WindowId id)
{
    for (Window& w : m_windows)
        if (w.id == id) return &w;
    return nullptr;
}

void FakeWindowSystem::remove(WindowId id)
{
    // The window's direct children go with it.
    m_windows.removeIf([id](const Window& w) { return w.id == id || w.parent == id; });
    if (m_foreground == id) m_foreground = 0;
}

QList<WindowId> FakeWindowSystem::topLevelWindows()
{
    QList<WindowId> out;
    for (const Window& w : m_windows)
        if (w.parent == 0) out.append(w.id);
    return out;
}

QList<WindowId> FakeWindowSystem::childWindows(WindowId parent)
{
    QList<WindowId> out;
    // Without the test for 0, every top-level window would count as a child of window 0.
    for (const Window& w : m_windows)
        if (parent != 0 && w.parent == parent) out.append(w.id);
    return out;
}

QString FakeWindowSystem::caption(WindowId id)
{
    const Window* w = find(id);
    return w ? w->caption : QString();
}

bool FakeWindowSystem::isVisible(WindowId id)
{
    const Window* w = find(id);
    return w && w->visible;
}

bool FakeWindowSystem::show(WindowId id)
{
    Window* w = find(id);
    if (!w) return false;
    w->visible = true;
    return true;
}

bool FakeWindowSystem::hide(WindowId id)
{
    Window* w = find(id);
    if (!w) return false;
    w->visible = false;
    return true;
}

bool FakeWindowSystem::close(WindowId id)
{
    if (!find(id)) return false;
    remove(id);
    return true;
}

bool FakeWindowSystem::pressButton(WindowId id)
{
    Window* w = find(id);
    if (!w) return false;
    ++w->presses;
    return true;
}

WindowId FakeWindowSystem::windowOfProcess(qint64 pid)
{
    // Pid 0 is what a window has when none was given, so it matches nothing. Among several windows
    // of one process the topmost wins.
    for (const Window& w : m_windows)
        if (w.parent == 0 && pid != 0 && w.pid == pid) return w.id;
    return 0;
}

} // namespace platform

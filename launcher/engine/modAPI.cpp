/*
 * Finds other programs' windows by caption through the WindowSystem instance, either with one
 * pattern search or by polling until a title appears.
 */
#include "modAPI.h"

#include "Pattern.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace modAPI {
namespace {

constexpr int kCaptionChars = 254;
constexpr int kPollMs = 50;

} // namespace

platform::WindowId FindWindowLike(platform::WindowId start, const QString& pattern)
{
    platform::WindowSystem* ws = platform::WindowSystem::instance();
    const QList<platform::WindowId> windows = start == 0 ? ws->topLevelWindows() : ws->childWindows(start);
    // The window list was taken before the loop, so a match counts only if isWindow still accepts
    // it; otherwise the search goes on.
    for (platform::WindowId w : windows)
        if (platform::likeMatch(ws->caption(w).left(kCaptionChars), pattern) && ws->isWindow(w)) return w;
    return 0;
}

bool WaitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        platform::WindowSystem* ws = platform::WindowSystem::instance();
        for (platform::WindowId w : ws->topLevelWindows())
            if (ws->caption(w).compare(title, Qt::CaseInsensitive) == 0) return true;
        // The clock is tested after a look at the windows, so even a timeout of 0 checks once.
        if (clock.elapsed() >= timeoutMs) return false;
        // Handlers may run in here, so callers must expect their own state to change during the
        // wait.
        QCoreApplication::processEvents();
        QThread::msleep(kPollMs);
    }
}

} // namespace modAPI

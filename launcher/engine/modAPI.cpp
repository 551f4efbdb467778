/*
 * Finds windows by caption, in one pass over a list or by looking again after short pauses until
 * the time is up.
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

bool names(const QString& caption, const QString& title, TitleRule rule)
{
    if (rule == TitleRule::Exact) return caption.compare(title, Qt::CaseInsensitive) == 0;
    qsizetype blanks = 0;
    while (blanks < caption.size() && caption[blanks] == u' ')
        ++blanks;
    return QStringView(caption).mid(blanks).startsWith(title, Qt::CaseSensitive);
}

} // namespace

platform::WindowId FindWindowLike(platform::WindowId start, const QString& pattern)
{
    platform::WindowSystem* ws = platform::WindowSystem::instance();
    const QList<platform::WindowId> windows = start == 0 ? ws->topLevelWindows() : ws->childWindows(start);
    // The window may have closed since the list was taken, hence the isWindow check after the
    // match.
    for (platform::WindowId w : windows)
        if (platform::likeMatch(ws->caption(w).left(kCaptionChars), pattern) && ws->isWindow(w)) return w;
    return 0;
}

platform::WindowId WaitForWindow(const QString& title, int timeoutMs, qint64 pid, TitleRule rule)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        platform::WindowSystem* ws = platform::WindowSystem::instance();
        // Asked anew each round, because the process may open its window later; until the layer
        // knows one, any window with the right caption counts.
        const platform::WindowId own = pid != 0 ? ws->windowOfProcess(pid) : 0;
        for (platform::WindowId w : ws->topLevelWindows())
            if ((own == 0 || w == own) && names(ws->caption(w), title, rule)) return w;
        // The clock is checked after the search, so a timeout of 0 still gets one look.
        if (clock.elapsed() >= timeoutMs) return 0;
        QCoreApplication::processEvents();
        QThread::msleep(kPollMs);
    }
}

} // namespace modAPI

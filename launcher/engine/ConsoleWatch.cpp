#include "ConsoleWatch.h"

#include "LaunchPanels.h"
#include "Pattern.h"
#include "StartedPrograms.h"
#include "TCLaunch.h"
#include "ucModule.h"

namespace {

constexpr int kCaptionChars = 254;

int firstTickMs = ConsoleWatch::kFirstTickMs;
int tickMs = ConsoleWatch::kTickMs;

bool isOn(const QString& preference)
{
    return preference.toUpper() == QLatin1String("YES");
}

} // namespace

ConsoleWatch::ConsoleWatch(const ucModule& module, Hooks hooks) : m_module(module), m_hooks(std::move(hooks))
{
    if (!m_hooks.CleanUpTCLaunch) m_hooks.CleanUpTCLaunch = [] { comln::tc::CleanUpTCLaunch(); };
    if (!m_hooks.processRunning) m_hooks.processRunning = platform::process::isRunning;
}

void ConsoleWatch::setIntervals(int firstMs, int laterMs)
{
    firstTickMs = firstMs;
    tickMs = laterMs;
}

void ConsoleWatch::addProcess(qint64 pid)
{
    if (pid > 0 && !m_pids.contains(pid)) m_pids.append(pid);
}

bool ConsoleWatch::anyRunning()
{
    m_pids.removeIf([this](qint64 pid) { return !m_hooks.processRunning(pid); });
    return !m_pids.isEmpty();
}

platform::WindowId ConsoleWatch::consoleWindow(const QString& text, QString* caption)
{
    platform::WindowSystem* ws = platform::WindowSystem::instance();
    for (qint64 pid : m_pids) {
        const platform::WindowId w = ws->windowOfProcess(pid);
        if (w == 0) continue;
        const QString shown = ws->caption(w).left(kCaptionChars);
        if (platform::likeMatch(shown, '*' + text) && ws->isWindow(w)) {
            *caption = shown;
            return w;
        }
    }
    return 0;
}

ConsoleWatch::Result ConsoleWatch::act(const QString& text, int action)
{
    anyRunning(); // a process that ended has no console left
    QString caption;
    const platform::WindowId w = consoleWindow(text, &caption);
    if (w == 0) return Result::NoWindow;
    platform::WindowSystem* ws = platform::WindowSystem::instance();
    switch (action) {
    case HideWindow: {
        const platform::WindowId front = ws->foreground();
        if (front == 0 || front == w) return Result::Refused;
        ws->hide(w);
        if (m_hooks.DukeWindowChanged) m_hooks.DukeWindowChanged(false);
        return Result::Done;
    }
    case ShowWindow:
        ws->show(w);
        if (m_hooks.DukeWindowChanged) m_hooks.DukeWindowChanged(true);
        return Result::Done;
    case KillWindowIfTextDiff:
        // The caption it was found by: a window going away as its program
        // ends reads as nameless a moment later, which is no change of text.
        if (caption.compare(text, Qt::CaseInsensitive) == 0) return Result::Refused;
        [[fallthrough]];
    case KillWindow:
        ws->close(w);
        return Result::Done;
    default:
        return Result::Refused;
    }
}

bool ConsoleWatch::SetDosWin(const QString& text, int action)
{
    return act(text, action) != Result::Refused;
}

bool ConsoleWatch::ShowDukeWin()
{
    const Result r = act(QStringLiteral("DUKE3D"), ShowWindow);
    // A console that closed while hidden: Unhide has nothing left to show.
    if (r == Result::NoWindow && m_hooks.DukeWindowChanged) m_hooks.DukeWindowChanged(true);
    if (r == Result::Refused) return false;
    StartDosWinWatch();
    return true;
}

void ConsoleWatch::StartDosWinWatch()
{
    if (!isOn(m_module.CloseDosWin) && !isOn(m_module.HideDosWin)) return;
    m_interval = firstTickMs;
    m_tag = QStringLiteral("Duke3d");
    m_enabled = true;
}

void ConsoleWatch::end()
{
    m_enabled = false;
    m_tag.clear();
}

void ConsoleWatch::Timer()
{
    if (!m_enabled) return;
    m_interval = tickMs;
    const QString title = m_tag;
    const int mode = m_hooks.launchType ? m_hooks.launchType() : NoMode;
    const bool fakePlayers = m_hooks.fakePlayersChosen && m_hooks.fakePlayersChosen();
    const bool networkWithoutFakes = mode == MultiMode && !fakePlayers;

    if (isOn(m_module.CloseDosWin)) {
        // No console: the game has finished only once its process has ended
        // (DOSBox may still be opening its window).
        auto finished = [this](const QString& text) {
            const Result r = act(text, KillWindowIfTextDiff);
            return r == Result::NoWindow ? !anyRunning() : r == Result::Done;
        };
        bool done = finished(title);
        // In these modes the network driver's console decides.
        if (mode == ModemMode || networkWithoutFakes) done = finished(QStringLiteral("COMMIT"));
        if (done) {
            end();
            m_hooks.CleanUpTCLaunch();
            return;
        }
    }
    if (isOn(m_module.HideDosWin)) {
        const bool done = act(title, HideWindow) == Result::Done;
        if (networkWithoutFakes) {
            if (!done) return;
            act(QStringLiteral("COMMIT"), HideWindow);
        }
        // The game still runs in the hidden console: no clean-up here; the
        // launcher takes the TC away once the game's process has ended.
        if (done) end();
    }
}

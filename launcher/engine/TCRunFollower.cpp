/*
 * Two flags for each launch, one for a TC still to be undone and one for a clean-up already run,
 * keep the timer and the console watch from both running the hook.
 */
#include "TCRunFollower.h"

#include "StartedPrograms.h"
#include "TCLaunch.h"

TCRunFollower::TCRunFollower(Hooks hooks) : m_hooks(std::move(hooks))
{
    if (!m_hooks.CleanUpTCLaunch) m_hooks.CleanUpTCLaunch = [] { comln::tc::CleanUpTCLaunch(); };
    if (!m_hooks.processRunning) m_hooks.processRunning = platform::process::isRunning;
    m_timer.setInterval(kPollMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

void TCRunFollower::launched(qint64 pid, bool tcInstalled)
{
    m_pid = pid;
    m_pending = tcInstalled;
    m_cleaned = false;
    if (m_pending)
        m_timer.start();
    else
        m_timer.stop();
}

void TCRunFollower::CleanUpTCLaunch()
{
    if (!m_cleaned) cleanUp();
}

void TCRunFollower::poll()
{
    if (!m_pending)
        m_timer.stop();
    else if (!m_hooks.processRunning(m_pid))
        cleanUp();
}

void TCRunFollower::cleanUp()
{
    // Set before the hook runs, so a call back into CleanUpTCLaunch from it does nothing.
    m_pending = false;
    m_cleaned = true;
    m_timer.stop();
    m_hooks.CleanUpTCLaunch();
}

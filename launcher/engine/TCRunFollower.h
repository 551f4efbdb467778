#pragma once

#include <QTimer>

#include <functional>

// A TC is installed for the run only: after a launch that installed one,
// the game's own process (its DOSBox) is followed, and the TC clean-up runs
// once when it has ended, whatever the console preferences. The console
// watch's clean-up goes through here too, so each launch is cleaned up once,
// by whichever of the two comes first.
class TCRunFollower
{
public:
    static constexpr int kPollMs = 1000;

    // Empty members default to the TC clean-up and the platform's check.
    struct Hooks {
        std::function<void()> CleanUpTCLaunch;
        std::function<bool(qint64)> processRunning;
    };

    explicit TCRunFollower(Hooks hooks = {});

    // A launch started the game under pid, having installed a TC or not.
    void launched(qint64 pid, bool tcInstalled);
    // The clean-up the console watch runs when it ends: once per launch.
    void CleanUpTCLaunch();
    // One look at the followed game; the timer calls it every kPollMs.
    void poll();

    bool following() const { return m_pending; }

private:
    void cleanUp();

    Hooks m_hooks;
    QTimer m_timer;
    qint64 m_pid = 0;
    bool m_pending = false; // a TC is installed for the game under m_pid
    bool m_cleaned = false; // this launch's clean-up has run
};

#pragma once

#include "WindowSystem.h"

#include <QList>
#include <QString>

#include <functional>

class ucModule;

// The console-window watch. After a launch it closes the game's console once
// the game has finished in it (CloseDosWin) or hides it once the player has
// left it (HideDosWin). It only ever acts on windows of the processes the
// launches handed to it, whatever other windows are captioned.
//
// The control's timer tmrDosWin calls Timer(); this class holds what that
// timer carries: whether it runs, its interval and its Tag.
class ConsoleWatch
{
public:
    enum DosWinConst { HideWindow = 0, ShowWindow = 1, KillWindow = 2, KillWindowIfTextDiff = 3 };

    static constexpr int kFirstTickMs = 10000;
    static constexpr int kTickMs = 2000;

    // What the watch reads and raises; empty members do nothing, except the
    // last two, which default to the TC clean-up and the platform's check.
    struct Hooks {
        std::function<int()> launchType;         // the mode boxes as they are now
        std::function<bool()> fakePlayersChosen; // an entry is chosen in cboMulti
        std::function<void(bool)> DukeWindowChanged;
        std::function<void()> CleanUpTCLaunch;
        std::function<bool(qint64)> processRunning;
    };

    // The preferences CloseDosWin and HideDosWin are read from module at each tick.
    explicit ConsoleWatch(const ucModule& module, Hooks hooks = {});

    // A launch started the game (DOSBox) under pid.
    void addProcess(qint64 pid);

    // Applies action to the console whose caption ends in text. True when
    // it was carried out or no such console exists.
    bool SetDosWin(const QString& text, int action);
    // Shows the game's console again and restarts the watch.
    bool ShowDukeWin();
    // Starts (or restarts) the watch when a preference asks for it.
    void StartDosWinWatch();
    // One tick of tmrDosWin.
    void Timer();

    // Test seam: the intervals of the first and of each later tick, in ms;
    // setIntervals(kFirstTickMs, kTickMs) restores them.
    static void setIntervals(int firstTickMs, int tickMs);

    bool enabled() const { return m_enabled; }
    int interval() const { return m_interval; }
    QString tag() const { return m_tag; }

private:
    enum class Result { NoWindow, Done, Refused };
    Result act(const QString& text, int action);
    // The console of a watched process whose caption ends in text, with the
    // caption it was found by.
    platform::WindowId consoleWindow(const QString& text, QString* caption);
    bool anyRunning();
    void end();

    const ucModule& m_module;
    Hooks m_hooks;
    QList<qint64> m_pids;
    bool m_enabled = false;
    int m_interval = kTickMs;
    QString m_tag;
};

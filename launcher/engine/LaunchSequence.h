#pragma once

#include "LaunchPanels.h"
#include "Preferences.h"

#include <QString>

// What the launch hands to the rest of the control: the TC set-up and
// clean-up, the CON/RTS swap, the console watch, the game timer, the IC
// launch, the hourglass and the launch event. The defaults do nothing, so a
// test can override only what it watches.
class LaunchHooks
{
public:
    virtual ~LaunchHooks() = default;

    // The TC switches, "" without a TC, or "ERROR" after its own message.
    // True after its message: a file of the chosen TC has a name DOS cannot
    // open. Asked before anything of the launch is written.
    virtual bool RefuseTCNames() { return false; }
    virtual QString SetupTCLaunch(int /*mode*/) { return QString(); }
    virtual void CleanUpTCLaunch() {}
    virtual void SetConRtsOptions() {}
    // The game (its DOSBox) was started under pid.
    virtual void gameStarted(qint64 /*pid*/) {}
    virtual void StartDosWinWatch() {}
    virtual void startGameTimer() {}
    // True after a message: the IC launch stops.
    virtual bool ValidateICOptions() { return false; }
    virtual void LaunchICHost() {}
    virtual void LaunchICJoin() {}

    virtual void setHourglass(bool /*on*/) {}
    // A DukeMatch game type checked or unchecked "No Monsters"; the panels follow.
    virtual void noMonstersChanged(bool /*checked*/) {}
    virtual void Dukelaunched() {}
};

// The settings a launch reads besides the panels.
struct LaunchSettings {
    QString gameFolder; // of the current version
    // Closed: the host closes itself after the launch.
    Preferences::DukeWinState dukeWin = Preferences::DukeWinState::Normal;
    int gameTimeLimit = 0;
};

// The road from the press of "Launch" to the started program.
class LaunchSequence
{
public:
    LaunchSequence(LaunchPanels& panels, const LaunchSettings& settings, LaunchHooks& hooks)
        : m_panels(panels), m_settings(settings), m_hooks(hooks)
    {}

    void LaunchDuke();
    void RunDuke();

    // The program a mode starts: "duke3d.exe" or "commit.exe".
    static QString programFor(int mode, const LaunchPanels& p);

private:
    // Runs the validation and, for a valid mode that DOS can be given,
    // composes the switches; 0 when the launch must end.
    int GetLaunchOptions(QString* switches);

    LaunchPanels& m_panels;
    LaunchSettings m_settings;
    LaunchHooks& m_hooks;
};

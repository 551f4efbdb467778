/*
 * Carries a launch from the button press to the running game. LaunchDuke sends IC games to their
 * hooks and all others to RunDuke, which validates, composes the switches, sets up the TC, writes
 * the configuration and starts the program. Each step can end the launch, and later steps count on
 * the earlier ones having succeeded. The panels are held by reference, so changes made while
 * composing are seen by the steps after it.
 */
#include "LaunchSequence.h"

#include "ConfigWriters.h"
#include "Dialogs.h"
#include "Files.h"
#include "LaunchOptions.h"
#include "Process.h"

QString LaunchSequence::programFor(int mode, const LaunchPanels& p)
{
    // Modem games and real network games start through commit.exe; a multi-player game with fake
    // players runs duke3d.exe directly.
    if (mode == ModemMode || (mode == MultiMode && p.fakePlayersIndex < 0)) return "commit.exe";
    return "duke3d.exe";
}

void LaunchSequence::LaunchDuke()
{
    if (m_settings.gameFolder.isEmpty()) {
        platform::warn("Please set the path to Duke3d in the View/Options dialog.");
        return;
    }
    if (m_panels.chkIC) {
        // True means stop. The hourglass is not on yet, so this return has nothing to reset.
        if (m_hooks.ValidateICOptions()) return;
        m_hooks.setHourglass(true);
        if (m_panels.icHost)
            m_hooks.LaunchICHost();
        else
            m_hooks.LaunchICJoin();
        m_hooks.setHourglass(false);
        return;
    }
    // RunDuke has many early returns; switching the hourglass here covers them all.
    m_hooks.setHourglass(true);
    RunDuke();
    m_hooks.setHourglass(false);
}

int LaunchSequence::GetLaunchOptions(QString* switches)
{
    const int mode = comln::ValidateLaunchOptions(m_panels);
    if (mode == NoMode) return NoMode;
    // Composing copies the user map: a folder DOSBox cannot mount and TC
    // files DOS cannot open are refused before that.
    if (const QString refusal = platform::process::dosFolderRefusal(m_settings.gameFolder);
        !refusal.isEmpty()) {
        platform::warn(refusal + "\r\nLaunch aborted.");
        return NoMode;
    }
    if (m_hooks.RefuseTCNames()) return NoMode;
    // Composing may flip this box through GetGameTypeOptions, so the old state is kept and the
    // hook is called only on a real change.
    const bool noMonsters = m_panels.chkNoMons;
    const std::optional<QString> built = comln::BuildLaunchOptions(mode, m_panels, m_settings.gameFolder);
    if (m_panels.chkNoMons != noMonsters) m_hooks.noMonstersChanged(m_panels.chkNoMons);
    if (!built) return NoMode;
    *switches = *built;
    return mode;
}

void LaunchSequence::RunDuke()
{
    QString switches;
    if (GetLaunchOptions(&switches) == NoMode) return;

    const int mode = comln::GetLaunchType(m_panels);
    const QString tc = m_hooks.SetupTCLaunch(mode);
    // The hook has shown its own message by now, so only the clean-up is left to do.
    if (tc == "ERROR") {
        m_hooks.CleanUpTCLaunch();
        return;
    }
    switches += tc;
    m_hooks.SetConRtsOptions();

    const QString& folder = m_settings.gameFolder;
    const QString program = programFor(mode, m_panels);
    // From here on a stop takes the TC away again, so that the game folder is
    // not left changed by a game that never ran.
    bool stop = false;
    if (mode == MultiMode || mode == ModemMode) {
        // Both set-up functions answer true to stop. The commit data is written only when
        // commit.exe will run, so a fake multi-player game gets just the game's configuration.
        stop = comln::SetupDuke3dConfig(m_panels, folder);
        if (!stop && program == "commit.exe") stop = comln::SetupCommitDat(m_panels, mode, folder);
    }
    if (stop) {
        m_hooks.CleanUpTCLaunch();
        return;
    }

    const QString path = platform::files::joinPath(folder, program);
    if (!platform::files::FileExists(path)) {
        m_hooks.CleanUpTCLaunch();
        platform::warn(path + " not found");
        return;
    }
    const platform::process::StartResult started =
        platform::process::startProgram(path, switches, folder, platform::process::WindowStyle::Maximized);
    if (!started.started) {
        m_hooks.CleanUpTCLaunch();
        platform::warn(started.error + "\r\nLaunch aborted.");
        return;
    }

    // The pid is handed over before the launch event, the timer and the console watch. A limit of
    // 0 starts no timer, and the Closed state starts no watch.
    m_hooks.gameStarted(started.pid);
    m_hooks.Dukelaunched();
    if (m_settings.gameTimeLimit != 0) m_hooks.startGameTimer();
    if (m_settings.dukeWin != Preferences::DukeWinState::Closed) m_hooks.StartDosWinWatch();
}

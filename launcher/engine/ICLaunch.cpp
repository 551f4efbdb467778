/*
 * Starts the IC tool and works its first two windows by pressing a button in each. Joining and
 * hosting take the same path: writeIni stores the choices, start runs the program and reports its
 * pid, and drive waits for the windows and presses the buttons. The program is started only after
 * the file has been saved, and a step that fails shows a message and ends the sequence. The text
 * buffer belongs to the caller and is left empty once writeIni has used it.
 */
#include "ICLaunch.h"

#include "Dialogs.h"
#include "Files.h"
#include "ICOptions.h"
#include "IcIni.h"
#include "modAPI.h"
#include "rtbText.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr auto kTitle = "Morvane";
const QString kAborted = QStringLiteral("\r\nLaunch aborted.");

void inform(const QString& text)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, kTitle);
}

// Empties the buffer however the write ends, so no launch sees another's text.
struct Emptied {
    rtbText& buffer;
    ~Emptied() { buffer.setText(QString()); }
};

} // namespace

ICLaunch::ICLaunch(rtbText& buffer, Hooks hooks, Bounds bounds)
    : m_buffer(buffer), m_hooks(std::move(hooks)), m_bounds(bounds)
{}

// False does not mean that nothing was started: when drive() fails, the process is left running,
// so the player can finish by hand.
bool ICLaunch::LaunchICJoin(const QString& icFolder, const QString& dukeName, const QString& ipText)
{
    // Blanks are removed from the whole IP text, not just from its ends, so padding between the
    // dots does not reach the file.
    if (!writeIni(icFolder, {{"[iC]", "PlayerName_Text=", dukeName},
                             {"[Get Address]", "IP_Text=", QString(ipText).remove(' ')}}))
        return false;
    qint64 pid = 0;
    if (!start(icFolder, &pid)) return false;
    return drive(pid, QStringLiteral("&JOIN"), QStringLiteral("Get Address"),
                 QStringLiteral("Press JOIN, then OK in Get Address."));
}

bool ICLaunch::LaunchICHost(const QString& icFolder, const QString& dukeName, const QString& mapLabel,
                            int ticIndex)
{
    if (!writeIni(icFolder, {{"[iC]", "PlayerName_Text=", dukeName},
                             {"[Game Setup]", "Map_Text=", mapLabel},
                             {"[Game Setup]", "Ticdup_ItemIndex=", QString::number(ticIndex)}}))
        return false;
    qint64 pid = 0;
    if (!start(icFolder, &pid)) return false;
    return drive(pid, QStringLiteral("&HOST"), QStringLiteral("Game Options"),
                 QStringLiteral("Press HOST, then OK in Game Options."));
}

bool ICLaunch::writeIni(const QString& icFolder, const QList<Key>& keys)
{
    const QString path = platform::files::resolve(icFolder, QStringLiteral("ic.ini"));
    if (!platform::files::FileExists(path)) {
        platform::warn(path + " not found." + kAborted);
        return false;
    }
    // Declared before the load, so the buffer is emptied after a failed load, a failed save and a
    // success alike. The save has finished by the time the destructor runs.
    Emptied emptied{m_buffer};
    if (!m_buffer.load(path)) {
        platform::warn("There was a problem opening " + path + kAborted);
        return false;
    }
    QString text = m_buffer.text();
    // A key whose section is missing is left unwritten; the launch goes on.
    for (const Key& k : keys)
        comln::icini::setKey(&text, k.header, k.key, k.value);
    m_buffer.setText(text);
    if (!m_buffer.save(path)) {
        platform::warn("There was a problem creating " + path + kAborted);
        return false;
    }
    return true;
}

platform::process::StartResult ICLaunch::startIcTool(const QString& icFolder)
{
    return platform::process::startWindowsProgram(
        platform::files::joinPath(icFolder, QStringLiteral("ic.exe")), icFolder,
        platform::process::WindowStyle::Minimized);
}

bool ICLaunch::start(const QString& icFolder, qint64* pid)
{
    const platform::process::StartResult started = startIcTool(icFolder);
    if (!started.started) {
        platform::warn(started.error + kAborted);
        return false;
    }
    *pid = started.pid;
    // Reported before any button is pressed, so the caller knows the process even when drive()
    // fails afterwards.
    if (m_hooks.started) m_hooks.started(started.pid);
    return true;
}

bool ICLaunch::drive(qint64 pid, const QString& firstButton, const QString& secondWindow,
                     const QString& instruction)
{
    const QString pressYourself = "Morvane cannot press the IC tool's buttons here.\r\n" + instruction;
    // Asked before the wait but acted on after it: even where presses are impossible the main
    // window is awaited first, so the player is told what to press once there is a window to press
    // it in.
    const bool canPress = platform::WindowSystem::instance()->canPressButtons();
    const platform::WindowId main =
        modAPI::WaitForWindow(QStringLiteral("iC"), m_bounds.mainWindowMs, pid, modAPI::TitleRule::Begins);
    if (main == 0) {
        inform("The IC tool did not open its window in time.\r\n" + pressYourself);
        return false;
    }
    if (!canPress || PressWindowButton(main, firstButton) != Press::Pressed) {
        inform(pressYourself);
        return false;
    }
    WaitOperation();
    const platform::WindowId second =
        modAPI::WaitForWindow(secondWindow, m_bounds.secondWindowMs, pid, modAPI::TitleRule::Begins);
    if (second == 0 || PressWindowButton(second, QStringLiteral("OK")) != Press::Pressed) {
        inform(pressYourself);
        return false;
    }
    return true;
}

// The results tell apart why a press failed, but drive() treats everything except Pressed alike
// and falls back to the instruction text.
ICLaunch::Press ICLaunch::PressWindowButton(platform::WindowId window, const QString& buttonText)
{
    platform::WindowSystem* ws = platform::WindowSystem::instance();
    QElapsedTimer clock;
    clock.start();
    // The children are listed again in each round, so a button that appears late is still found.
    // The time limit is tested after the search, so even a limit of 0 gives one full look.
    for (;;) {
        if (!ws->isWindow(window)) return Press::NoWindow;
        const QList<platform::WindowId> children = ws->childWindows(window);
        // No child at all: a closed dialog, or a layer that cannot see buttons.
        if (children.isEmpty()) return Press::CannotPress;
        for (platform::WindowId child : children)
            if (ws->caption(child).toUpper().startsWith(buttonText))
                return ClickButton(window, child) ? Press::Pressed : Press::CannotPress;
        if (clock.elapsed() >= m_bounds.buttonMs) return Press::NoButton;
        WaitOperation();
    }
}

bool ICLaunch::ClickButton(platform::WindowId, platform::WindowId button)
{
    return platform::WindowSystem::instance()->pressButton(button);
}

void ICLaunch::WaitOperation()
{
    // The time spent in the hook counts towards buttonMs, so a longer pause means fewer looks for
    // the button.
    if (m_hooks.pause) m_hooks.pause();
}

#pragma once

#include "Process.h"
#include "WindowSystem.h"

#include <QString>

#include <functional>

class rtbText;

// Starts the IC tool for a join or a host and presses its buttons in order:
// "&JOIN" (or "&HOST") in "iC", then "OK" in "Get Address" (or "Game
// Options"). A window is the one whose caption, leading blanks removed,
// begins with its text, letter case counting. The choices go into ic.ini first. Every failure shows its own
// message; where the buttons cannot be pressed the player is told which.
class ICLaunch
{
public:
    struct Hooks {
        // One pause between two presses, letting events run.
        std::function<void()> pause;
        // The IC tool was started under pid.
        std::function<void(qint64)> started;
    };
    // How long each wait may last.
    struct Bounds {
        int mainWindowMs = 30000;
        int secondWindowMs = 10000;
        int buttonMs = 10000;
    };

    ICLaunch(rtbText& buffer, Hooks hooks, Bounds bounds);
    ICLaunch(rtbText& buffer, Hooks hooks) : ICLaunch(buffer, std::move(hooks), Bounds()) {}

    // True when both buttons were pressed.
    bool LaunchICJoin(const QString& icFolder, const QString& dukeName, const QString& ipText);
    bool LaunchICHost(const QString& icFolder, const QString& dukeName, const QString& mapLabel,
                      int ticIndex);

    // Runs ic.exe of the folder through the program MORVANE_WINE names
    // ("wine" on PATH by default), minimized, from the folder.
    static platform::process::StartResult startIcTool(const QString& icFolder);
    // The Windows-program runner, as found, or the name given when it was not.

    enum class Press { Pressed, NoWindow, NoButton, CannotPress };
    // Presses the first child of window whose caption, upper-cased, begins
    // with buttonText; a missing button is looked for again after each pause.
    Press PressWindowButton(platform::WindowId window, const QString& buttonText);

private:
    struct Key {
        QString header;
        QString key;
        QString value;
    };
    bool writeIni(const QString& icFolder, const QList<Key>& keys);
    bool start(const QString& icFolder, qint64* pid);
    bool drive(qint64 pid, const QString& firstButton, const QString& secondWindow,
               const QString& instruction);
    bool ClickButton(platform::WindowId window, platform::WindowId button);
    void WaitOperation();

    rtbText& m_buffer;
    Hooks m_hooks;
    Bounds m_bounds;
};

#pragma once

#include <QString>
#include <QStringList>

namespace platform::process {

enum class WindowStyle { Normal, Minimized, Maximized, Hidden };

struct StartResult {
    bool started = false;
    qint64 pid = 0;
    QString error; // why it did not start
};

// The game's DOS programs (.EXE, .COM, .BAT) run in DOSBox; everything else
// natively. DOS passes at most this many characters of argument text.
constexpr int kDosArgumentLimit = 126;

bool isDosProgram(const QString& path);

// The DOSBox executable: MORVANE_DOSBOX, else "dosbox" on PATH.
QString dosboxProgram();

// DOSBox runs each -c text as a batch line: a folder whose name holds a line
// break or another control character, or a double quote (which its mount
// command cannot take), would run the rest as commands of its own. "" when
// DOSBox can mount the folder, else the message naming it.
QString dosFolderRefusal(const QString& folder);

// The arguments DOSBox gets for a DOS program started from a working folder.
// After the mount and drive lines DOSBox switches to its secure mode, so the
// program cannot mount any other host folder.
QStringList dosboxArguments(const QString& programPath, const QString& argumentText,
                            const QString& workingFolder, WindowStyle style);

// The program that runs Windows programs (the IC tool): MORVANE_WINE, else
// "wine" on PATH.
QString windowsRunner();

// Starts a Windows program through the runner from its own folder, minimized
// when asked; the reason in error when the program or the runner is missing.
StartResult startWindowsProgram(const QString& programPath, const QString& workingFolder,
                                WindowStyle style = WindowStyle::Normal);

// Starts a program detached; argument text is split on blanks for native
// programs and passed whole to DOS programs. No shell ever parses it: a DOS
// command line holding a redirection character is refused.
StartResult startProgram(const QString& programPath, const QString& argumentText,
                         const QString& workingFolder, WindowStyle style = WindowStyle::Normal);

} // namespace platform::process

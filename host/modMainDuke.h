#pragma once

#include <QString>

class frmMain;

// The host's copies of its settings and the routines of start-up and
// shut-down. The copies are filled once at start; a dialog that changes a
// key writes the key and its copy together.
namespace modMainDuke {

extern QString gstrHideDosWin;
extern QString gstrCloseDosWin;
extern QString gstrCONpref;
extern QString gstrRTSpref;
extern QString gstrDukeWin;
extern QString gstrDuke13dPath;
extern QString gstrDuke15Path;
extern QString gstrICPath;
extern QString gstrMAPPath;
extern QString gstrRTSPath;
extern QString gstrCONPath;
// "Duke13d" or "Duke15".
extern QString gstrDukeVersion;

// Result codes of ShellOpen: above kShellFailureLimit means it opened.
constexpr int kShellOpened = 42;
constexpr int kShellFailureLimit = 32;
constexpr int kShellNoAssociation = 31;
constexpr int kShellFileNotFound = 2;

// Loads the copies and places the window (maximized when nothing is stored).
void LoadRegEntries(frmMain& form);
// Enables the game-tool and help items by the presence of their programs,
// rebuilds the user menu and marks the current version.
void SetupMenus(frmMain& form);
// Saves the version and the window placement.
void SaveRegEntries(const frmMain& form);

int ShellOpen(const QString& strPath);
bool FileExists(const QString& strPath);
// The help file: beside the program, else in the user's data folder.
QString HelpFilePath();
QString PathSeparator(const QString& strFolder);

// The game folder of the current version.
QString CurrentGamePath();
// True when the current version is 1.4/1.5 (the identifier upper-cased is "DUKE15").
bool IsDuke15();

} // namespace modMainDuke

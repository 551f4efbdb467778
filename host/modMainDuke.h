#pragma once

#include <QString>

class frmMain;
struct Preferences;

// The routines of start-up and shut-down. The preferences are loaded once at
// start; a dialog that changes a key writes the key and the loaded value together.
namespace modMainDuke {

// Result codes of ShellOpen: above kShellFailureLimit means it opened.
constexpr int kShellOpened = 42;
constexpr int kShellFailureLimit = 32;
constexpr int kShellNoAssociation = 31;
constexpr int kShellFileNotFound = 2;

// Loads the preferences and places the window (maximized when nothing is stored).
void LoadRegEntries(frmMain& form, Preferences& prefs);
// Enables the game-tool and help items by the presence of their programs,
// rebuilds the user menu and marks the current version.
void SetupMenus(frmMain& form, const Preferences& prefs);
// Saves the version and the window placement.
void SaveRegEntries(const frmMain& form, const Preferences& prefs);

int ShellOpen(const QString& strPath);
bool FileExists(const QString& strPath);
// The help file: beside the program, else in the user's data folder.
QString HelpFilePath();
QString PathSeparator(const QString& strFolder);

} // namespace modMainDuke

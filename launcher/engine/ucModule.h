#pragma once

#include <QString>

// Module-wide state of the launcher library: its copies of the host's
// settings, its own network defaults and the chosen user map. Every part of
// the launcher reads these; only LoadRegEntries, ChangeVersion, SetDukePath
// and the map dialog change them.
namespace ucModule {

// Prefs
inline QString HideDosWin;
inline QString CloseDosWin;
inline QString CONpref;
inline QString RTSpref;
inline QString DukeWin;
// The game version identifier, "Duke13d" or "Duke15".
inline QString LastVersion;

// Paths
inline QString Duke13dPath;
inline QString Duke15Path;
inline QString ICPath;
inline QString MAPPath;
inline QString RTSPath;
inline QString CONPath;

// NetworkSettings, always held as valid values (see LoadRegEntries).
inline QString SocketNumber;
inline QString NumberPlayers;
inline QString PlayerName;

// Full path of the user map last chosen in the map dialog.
inline QString UserMapPath;

enum class LoadKind {
    // The control's start: the version comes from the store, with a fallback.
    Start,
    // Later reloads keep the version in force, which the host has set.
    Reload,
};

// Reads the settings above from the store with their defaults.
void LoadRegEntries(LoadKind kind);
// Writes the NetworkSettings section with the values held.
void saveNetworkSettings();

// True when the version identifier, upper-cased, is "DUKE15".
bool isDuke15(const QString& version);
bool isDuke15();
// The game folder of the current version.
QString gameFolder();

// A stored player count is kept only when it is one of "2" to "8";
// a socket only when it is "~" or one to four digits.
bool isValidNumberPlayers(const QString& value);
bool isValidSocketNumber(const QString& value);

void ShellOpen(const QString& target);
QString PathSeparator(const QString& folder);
bool FileExists(const QString& path);

} // namespace ucModule

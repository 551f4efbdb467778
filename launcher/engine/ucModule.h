#pragma once

#include "Preferences.h"

#include <QString>

// The launcher's module-wide state: the host's preferences as it last read
// them, its own network defaults and the chosen user map. Each control owns one, so two
// controls never share it; the parts of the launcher that need it are handed
// it. Only LoadRegEntries, ChangeVersion, SetDukePath and the map dialog
// change it.
class ucModule : public Preferences
{
public:
    // NetworkSettings, always held as valid values (see LoadRegEntries).
    QString SocketNumber;
    QString NumberPlayers;
    QString PlayerName;

    // Full path of the user map last chosen in the map dialog.
    QString UserMapPath;

    enum class LoadKind {
        // The control's start: the version comes from the store, with a fallback.
        Start,
        // Later reloads keep the version in force, which the host has set.
        Reload,
    };

    // Reads the settings above from the store with their defaults.
    void LoadRegEntries(LoadKind kind);
    // Writes the NetworkSettings section with the values held.
    void saveNetworkSettings() const;

    // A stored player count is kept only when it is one of "2" to "8";
    // a socket only when it is "~" or one to four digits.
    static bool isValidNumberPlayers(const QString& value);
    static bool isValidSocketNumber(const QString& value);

    // Opens a document, folder or web or mail address through the desktop.
    static void ShellOpen(const QString& target);
};

#pragma once

#include <QString>

// The host's preferences and game folders (sections Prefs and Paths), read
// from the store in one go. The program's main window owns one and hands it
// to its dialogs; the launcher reads its own through the same type, so both
// take the same keys, defaults and version fallback.
struct Preferences {
    // What the main window does once a game is launched; Unknown is any
    // stored text other than "0", "1" or "2", which does nothing.
    enum class DukeWinState { Normal, Minimized, Closed, Unknown };

    // Prefs
    QString HideDosWin = QStringLiteral("No");
    QString CloseDosWin = QStringLiteral("No");
    QString CONpref;
    QString RTSpref;
    DukeWinState DukeWin = DukeWinState::Normal;
    // The game version identifier, "Duke13d" or "Duke15".
    QString LastVersion = QStringLiteral("Duke13d");

    // Paths
    QString Duke13dPath;
    QString Duke15Path;
    QString ICPath;
    QString MAPPath;
    QString RTSPath;
    QString CONPath;

    // Every key with its default. An empty LastVersion becomes "Duke15" when
    // Duke15Path is set, else "Duke13d"; the store is not written.
    static Preferences load();

    // True when the identifier, upper-cased, is "DUKE15"; anything else is 1.3D.
    static bool isDuke15(const QString& version);
    bool isDuke15() const;
    // The game folder of the current version.
    QString gameFolder() const;

    // The stored texts of DukeWin: "0", "1" and "2"; Unknown has none.
    static DukeWinState dukeWinFromText(const QString& stored);
    static QString dukeWinText(DukeWinState state);
};

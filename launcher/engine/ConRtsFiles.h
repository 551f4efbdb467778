#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The RTS and CON files a launch puts into the game folder, and the game's
// own files put back from the originals kept beside the program
// (MVDuke, MVUser, MVGame, MVDefs, with "p" for 1.4/1.5, ".dat").
//
// Every replace copies over the game file (a temporary, then a rename), so
// the old file stays whole until the new one is complete; the existing
// entry, whatever its letter case, is the one replaced.
namespace comln::conrts {

// The full paths picked in lblRtsFile, lblUserCon, lblGameCon and
// lblDefsCon; an empty one leaves its game file alone.
struct Picks {
    QString rts, user, game, defs;
};

// Copies each picked file over its game file (Duke.rts, User.con, Game.con,
// Defs.con), a read-only one included. A pick that is the game file itself
// or no longer exists, and any copy that fails, leave the game file as it
// was. Without a game folder nothing is touched. Silent.
void SetConRtsOptions(const Picks& picks, const QString& gameFolder);

enum class Kind { RTS, CON };

struct RestoreResult {
    bool restored = false;
    // Set when an original is missing (nothing was changed) or no game
    // folder is set: the message to show.
    QString warning;
    // Game files that could not be replaced; they keep their old content.
    QStringList failed;
};

// The path of an original file: the program's folder, the stem, "p" for
// 1.4/1.5, ".dat".
QString originalPath(const QString& stem, bool duke15);

// Copies the originals back over the game files and makes them read-only.
// Checks first that every original needed exists; if one is missing nothing
// changes and the warning names them.
RestoreResult ReturnToOriginal(Kind kind, const QString& gameFolder, bool duke15);

// Test seam: runs after each piece of every copy.
void setCopyHook(const std::function<void(qint64 copied)>& hook);

} // namespace comln::conrts

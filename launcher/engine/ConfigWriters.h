#pragma once

#include "LaunchPanels.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The writers of the game's DUKE3D.CFG and of COMMIT.DAT, the settings file
// of its multiplayer driver. The rewrites are text in, text out; the Setup
// functions add the file steps and answer true when the launch must stop.
namespace comln {

// The built-in COMMIT.DAT, used when the game folder has none.
QString GetCommitTemplate();

// The socket box's text read digit by digit in base 16, answered in decimal.
// One character passes unchanged, other lengths give "". A character other
// than a digit in a longer text sets *ok to false.
QString GetSocketNumber(const QString& socketText, bool* ok = nullptr);

// Position of "key =" at the start of a line (blanks before it allowed),
// letter case ignored; -1 when there is none.
int findKeyLine(const QString& text, const QString& key);

// Drops control characters, so that no value can add a line or a key.
QString fileValue(const QString& value);

// DUKE3D.CFG: the socket line and, when players is not empty, the
// player-count line. A missing key line stays missing.
QString rewriteDuke3dConfig(const QString& text, const QString& socketText, const QString& players);

using KeyValues = QList<QPair<QString, QString>>;

// The COMMIT.DAT keys a mode sets, in the order they are written; nullopt
// when the player count or the socket text cannot be converted.
std::optional<KeyValues> commitKeys(int mode, const LaunchPanels& p,
                                    const QList<QPair<QString, QString>>& modemSettings);

// Sets each key on its line; a key without a line is appended after a CR LF.
QString rewriteCommitDat(const QString& text, const KeyValues& keys);

bool SetupDuke3dConfig(const LaunchPanels& p, const QString& gameFolder);
bool SetupCommitDat(const LaunchPanels& p, int mode, const QString& gameFolder);

} // namespace comln

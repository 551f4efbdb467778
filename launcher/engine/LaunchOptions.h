#pragma once

#include "LaunchPanels.h"

#include <QString>

#include <optional>

// Validation of the option panels and composition of the game's switch
// string. Every switch begins with one blank.
namespace comln {

// The mode of the checked box, tested Single, Multi, IC, Modem; 0 for none.
int GetLaunchType(const LaunchPanels& p);

// The mode when its required items are filled; else shows one message and answers 0.
int ValidateLaunchOptions(const LaunchPanels& p);

// Upper-cased, without control characters or the characters DOS reads as redirection.
QString commandLineName(const QString& name);

QString GetEpisodeOptions(const LaunchPanels& p);
// Copies a chosen user map into the game folder; nullopt when that failed
// (the message has been shown).
std::optional<QString> GetMapSkillNameOptions(const LaunchPanels& p, const QString& gameFolder);
QString GetPlayersOptions(const LaunchPanels& p);
// Game type switch; a DukeMatch type also sets "No Monsters" the way a
// click on that box does.
QString GetGameTypeOptions(LaunchPanels& p);
QString GetMiscOptions(const LaunchPanels& p);
QString GetRespawnOptions(const LaunchPanels& p);

// The switch string of mode 1, 2 or 3 (empty for any other mode); nullopt
// when the user-map copy failed.
std::optional<QString> BuildLaunchOptions(int mode, LaunchPanels& p, const QString& gameFolder);

// Copies the map to the game folder as "MV98.map" and answers its switch;
// nullopt after the message when the copy failed.
std::optional<QString> CopyUserMap(const QString& userMapPath, const QString& gameFolder);

// The panels' "No Monsters" box was checked from code: its handler unchecks
// the "Monsters" respawn box.
void checkNoMonsters(LaunchPanels& p);

} // namespace comln

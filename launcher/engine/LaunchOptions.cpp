/*
 * Checks the option panels and turns them into the game's switch string. ValidateLaunchOptions
 * names the mode or shows the first failing check, and BuildLaunchOptions then joins the parts
 * from the Get functions in a fixed order. Composing is not free of side effects: it copies a
 * chosen user map into the game folder and may change the "No Monsters" and respawn boxes in the
 * panels passed in.
 */
#include "LaunchOptions.h"

#include "Dialogs.h"
#include "Files.h"

namespace comln {
namespace {

// Answers NoMode so that a failing check can show its message and end the validation in one
// return.
int refuse(const QString& message)
{
    platform::warn(message);
    return NoMode;
}

QString number(int n)
{
    return QString::number(n);
}

} // namespace

int GetLaunchType(const LaunchPanels& p)
{
    if (p.chkSingle) return SingleMode;
    if (p.chkMulti) return MultiMode;
    if (p.chkIC) return ICMode;
    if (p.chkModem) return ModemMode;
    return NoMode;
}

int ValidateLaunchOptions(const LaunchPanels& p)
{
    if (p.chkSingle) {
        // A level is required only once an episode is chosen; with neither, the launch goes on
        // without /v and /l.
        if (!p.episodeText.isEmpty() && p.levelText.isEmpty()) return refuse("Please Select a Level");
        return SingleMode;
    }
    if (p.chkMulti) {
        if (p.gameTypeText.isEmpty()) return refuse("Please Select A GameType For Multi Player");
        if (p.socketText.isEmpty()) return refuse("Please Enter a Socket Number For Multi Player");
        if (p.dukeName.isEmpty()) return refuse("Please Enter a Player Name For Multi Player");
        if (p.numPlayersIndex < 0) return refuse("Please Select The Number Of Players For Multi Player");
        if (p.chkFakeMulti && p.fakePlayersIndex < 0)
            return refuse("Please select the Number of Players for Fake Multi Player");
        return MultiMode;
    }
    if (p.chkModem) {
        if (p.gameTypeText.isEmpty()) return refuse("Please Select A GameType For Modem Game");
        if (p.dukeName.isEmpty()) return refuse("Please Enter a Player Name For Modem Game");
        if (p.connectionTypeText.isEmpty()) return refuse("Please Select a Connection Type For Modem Game");
        if (p.phoneText.isEmpty()) return refuse("Please EnterA Phone Number For Modem Game");
        return ModemMode;
    }
    // IC has no checks here, as LaunchSequence::LaunchDuke asks its own hook for them before it
    // would get this far.
    if (p.chkIC) return ICMode;
    return refuse("Select Either Single-Player, \r\nMulti-Player, IC or Modem Game");
}

QString commandLineName(const QString& name)
{
    QString out;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == '<' || c == '>' || c == '|') continue;
        // Letters whose capital lies outside the game's character set keep their case.
        const QChar upper = c.toUpper();
        // "ä" becomes "Ä" (0xC4), but "ÿ" stays, since its capital is U+0178 and so above 0xFF.
        out += upper.unicode() <= 0xff ? upper : c;
    }
    return out;
}

QString GetEpisodeOptions(const LaunchPanels& p)
{
    // List positions count from 0 and the switches from 1: episode 0 with level 2 gives " /v1
    // /l3".
    if (p.episodeIndex < 0) return QString();
    // An episode without a level gives " /l0", as the level index is used unchanged.
    return " /v" + number(p.episodeIndex + 1) + " /l" + number(p.levelIndex + 1);
}

// The map is copied first, so a failed copy ends the composing before any switch is added. With a
// map, skill position 2 and the name "Duke" the result is " -map MV98.map /s2 -name DUKE"; the
// skill position is used without adding 1.
std::optional<QString> GetMapSkillNameOptions(const LaunchPanels& p, const QString& gameFolder)
{
    QString s;
    if (!p.mapLabel.isEmpty()) {
        const std::optional<QString> map = CopyUserMap(p.userMapPath, gameFolder);
        if (!map) return std::nullopt;
        s += *map;
    }
    if (p.skillIndex >= 0) s += " /s" + number(p.skillIndex);
    // A name of nothing but refused characters gives no switch, never a bare " -name ".
    const QString name = commandLineName(p.dukeName);
    if (!name.isEmpty()) s += " -name " + name;
    return s;
}

QString GetPlayersOptions(const LaunchPanels& p)
{
    // List positions 0 to 2 hold 2 to 4 players.
    return p.numPlayersIndex <= 2 ? " /i1" : " /i0";
}

void checkNoMonsters(LaunchPanels& p)
{
    // A box that is already checked changes nothing, so a "Monsters" respawn box checked since
    // then stays as it is.
    if (p.chkNoMons) return;
    p.chkNoMons = true;
    p.chkRespawn[0] = false;
}

// Types 0 and 1 share " /c1" and differ only in the "No Monsters" box, which GetMiscOptions later
// turns into " /m". Type 2 leaves the box alone.
QString GetGameTypeOptions(LaunchPanels& p)
{
    switch (p.gameTypeIndex) {
    case 0:
        checkNoMonsters(p);
        return " /c1";
    case 1:
        p.chkNoMons = false;
        return " /c1";
    case 2:
        return " /c2";
    default:
        return QString();
    }
}

QString GetMiscOptions(const LaunchPanels& p)
{
    QString s;
    if (p.chkNoMons) s += " /m";
    // Fake players take the place of the network switch: position 1 gives " /q2" and no " -net",
    // even with the Multi box checked.
    if (p.fakePlayersIndex >= 0)
        s += " /q" + number(p.fakePlayersIndex + 1);
    else if (p.chkMulti)
        s += " -net";
    return s + GetRespawnOptions(p);
}

QString GetRespawnOptions(const LaunchPanels& p)
{
    // All three boxes together have a switch of their own; otherwise each checked box adds its
    // number, so "Items" and "Inventory" give " /t1 /t2".
    if (p.chkRespawn[0] && p.chkRespawn[1] && p.chkRespawn[2]) return " /tx";
    QString s;
    for (int i = 0; i < 3; ++i)
        if (p.chkRespawn[i]) s += " /t" + number(i);
    return s;
}

std::optional<QString> BuildLaunchOptions(int mode, LaunchPanels& p, const QString& gameFolder)
{
    // An empty string here means no switches for this mode, unlike nullopt, which tells the caller
    // to stop.
    if (mode < SingleMode || mode > ModemMode) return QString();
    QString s = GetEpisodeOptions(p);
    const std::optional<QString> mapSkillName = GetMapSkillNameOptions(p, gameFolder);
    if (!mapSkillName) return std::nullopt;
    s += *mapSkillName;
    if (mode == SingleMode && p.multiDukesIndex >= 0) s += " /a /q" + p.multiDukesText;
    if (mode == MultiMode) {
        s += GetPlayersOptions(p);
        s += GetGameTypeOptions(p);
    }
    // This must follow GetGameTypeOptions, which may change the "No Monsters" and respawn boxes
    // read here.
    s += GetMiscOptions(p);
    // The entries built by savedgames::list begin with the slot digit, so "3 TITLE" gives " /3".
    if (mode == SingleMode && p.savedIndex >= 0) s += " /" + p.savedText.left(1);
    return s;
}

std::optional<QString> CopyUserMap(const QString& userMapPath, const QString& gameFolder)
{
    // The copy has the same name whatever the chosen map is called, so the switch below is
    // constant and each launch with a map replaces the previous copy.
    const QString target = platform::files::joinPath(gameFolder, "MV98.map");
    // No delete first: the chosen map may be this very file, and a failed
    // copy must leave the old one whole.
    if (userMapPath.isEmpty() || !platform::files::copyFile(userMapPath, target)) {
        platform::warn("There was a problem creating " + target + "\r\nLaunch aborted.");
        return std::nullopt;
    }
    return QString(" -map MV98.map");
}

} // namespace comln

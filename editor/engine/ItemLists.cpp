/*
 * Builds the fixed tables behind the property panes: captions, the define names they look up, and
 * the search options and value choices that go with them. Most names are derived from the captions
 * by named(), and rename() then corrects the ones that do not follow the pattern. Row order
 * matters, since callers address rows by index.
 */
#include "ItemLists.h"

#include "ConSearch.h"

namespace itemlists {

namespace {

// Captions whose define name is the caption in capitals between a prefix and a suffix.
QList<Row> named(const QStringList& captions, const QString& prefix, const QString& suffix)
{
    // The caption "Boot" with an empty prefix and the suffix "_AMOUNT" becomes BOOT_AMOUNT. A
    // caption's spelling is thus part of the lookup: changing "Devistator" would also change the
    // define that is searched.
    QList<Row> rows;
    for (const QString& caption : captions)
        rows.append({caption, prefix + caption.toUpper() + suffix});
    return rows;
}

void rename(QList<Row>& rows, const QString& caption, const QString& defineName)
{
    // The caption must match exactly; with no match the derived name stays and nothing reports it.
    for (Row& row : rows)
        if (row.caption == caption) row.defineName = defineName;
}

} // namespace

ItemLists LoadItemLists(const QString& version)
{
    // Compared exactly, so any other spelling gives the shorter lists.
    const bool duke15 = version == QLatin1String("Duke15");
    ItemLists lists;

    lists.players = {
        {"Max Regular Health", "MAXPLAYERHEALTH"},
        {"Max Atomic Health", "MAXPLAYERATOMICHEALTH"},
        {"Armor", "STARTARMORHEALTH"},
    };
    // Medkit is added by hand between two derived runs because its define does not follow the
    // caption, and this keeps its place in the list.
    lists.players += named({"Steroid", "Shield", "Scuba", "Holoduke", "Jetpack"}, "", "_AMOUNT");
    lists.players.append(Row{"Medkit Amount", "FIRSTAID_AMOUNT"});
    lists.players += named({"Boot"}, "", "_AMOUNT");

    // The names here include the word "define", and the heading equals the first row's name, so a
    // click on the category leads to the first define of the group.
    Category maxAmmo{"Max Weapon Ammo", "define MAXPISTOLAMMO",
                     named({"Pistol", "Shotgun", "Chaingun", "RPG", "Handbomb", "Shrinker", "Devistator",
                            "Tripbomb", "Freeze"},
                           "define MAX", "AMMO")};
    // Plain searches of a name's beginning: "define PISTOLAMMO" finds PISTOLAMMOAMOUNT.
    Category boxAmmo{
        "Box Ammo Amount", "define PISTOLAMMOAMOUNT",
        named({"Pistol", "Shotgun", "Chaingun", "RPG", "Handbomb", "Shrinker", "Devistator", "Freeze"},
              "define ", "AMMO")};
    rename(boxAmmo.weapons, "Handbomb", "define HANDBOMBBOX");
    // No released script defines SHRINKERAMMO: the game's name is CRYSTALAMMOAMOUNT.
    for (Row& row : boxAmmo.weapons)
        if (row.caption == QLatin1String("Shrinker")) row.fallbackName = "define CRYSTALAMMOAMOUNT";
    // This heading is a comment line in the script. That works because a category click does a
    // plain search and does not ask for a define line.
    Category strength{"Weapon Strength", "// Weapon Strengths",
                      named({"Kicking", "Pistol", "Shotgun", "Chaingun", "RPG", "Handbomb", "Tripbomb",
                             "Freeze", "Shrinker", "Morter", "Firelaser", "Bouncemine", "Spit", "Bullet"},
                            "", "_WEAPON_STRENGTH")};
    // The pattern would give KICKING_WEAPON_STRENGTH here.
    rename(strength.weapons, "Kicking", "KNEE_WEAPON_STRENGTH");
    rename(strength.weapons, "Tripbomb", "TRIPBOMB_STRENGTH");
    rename(strength.weapons, "Freeze", "FREEZETHROWER_WEAPON_STRENGTH");
    Category radius{"Blast Radius", "// Various blast radius distances",
                    named({"RPG", "Handbomb", "Shrinker", "Tripbomb", "Morter", "Bouncemine", "Seenine"}, "",
                          "BLASTRADIUS")};
    rename(radius.weapons, "Handbomb", "PIPEBOMBRADIUS");
    // The list takes copies, so renames and fallback names have to be set before this line.
    lists.categories = {maxAmmo, boxAmmo, strength, radius};

    lists.enemies = {
        {"Trooper", "TROOPSTRENGTH"},
        {"Pig Cop", "PIGCOPSTRENGTH"},
        {"Pig Cop Armor 1", "PIG_SHIELD_AMOUNT1"},
        {"Pig Cop Armor 2", "PIG_SHIELD_AMOUNT2"},
        {"Lizard Enforcer", "LIZSTRENGTH"},
        {"Octabrain", "OCTASTRENGTH"},
        {"Recon Car", "RECONSTRENGTH"},
        {"Regular Turret", "TURRETSTRENGTH"},
        {"Rotating Turret", "ROTTURRETSTRENGTH"},
        {"Sentry Drone", "DRONESTRENGTH"},
        {"Fat Commander", "COMMANDERSTRENGTH"},
        {"Shark", "SHARKSTRENGTH"},
        {"Episode 1 Boss", "BOSS1STRENGTH"},
        {"Mini Boss", "BOSS1PALSTRENGTH"},
        {"Episode 2 Boss", "BOSS2STRENGTH"},
        {"Episode 3 Boss", "BOSS3STRENGTH"},
    };
    // Appended after the common rows, so the indexes 0 to 15 mean the same enemy in both versions.
    if (duke15)
        lists.enemies += QList<Row>{
            {"Episode 4 Boss", "BOSS4STRENGTH"},
            {"NewBeast", "NEWBEASTSTRENGTH"},
            {"NewBeast Scratch", "NEWBEASTSCRATCHAMOUNT"},
            {"Dolphin", "DOLPHINSTRENGTH"},
        };

    lists.misc = {
        {"Max Water Fountain Health", "MAXWATERFOUNTAINHEALTH"},
        {"Retrieve Distance", "RETRIEVEDISTANCE"},
        {"Squishable Distance", "SQUISHABLEDISTANCE"},
        {"Default Visibility", "DEFAULTVISIBILITY"},
        {"Frozen Quick Kick Distance", "FROZENQUICKKICKDIST"},
        {"Generic Impact Damage", "GENERICIMPACTDAMAGE"},
        {"Swear Frequency", "SWEARFREQUENCY"},
        {"Respawn Actor Time", "RESPAWNACTORTIME"},
        {"Respawn Item Time", "RESPAWNITEMTIME"},
        {"Number of Freeze Bounces", "NUMFREEZEBOUNCES"},
        {"Frozen Drip Time", "FROZENDRIPTIME"},
        {"Thaw Time", "THAWTIME"},
    };
    if (duke15) lists.misc.append(Row{"Bullet Holes, Blood, Money", "QSIZE"});
    return lists;
}

int searchOptions(Pane pane)
{
    // A plain search for the Player row's SHIELD_AMOUNT would also hit inside PIG_SHIELD_AMOUNT1.
    // The weapon rows need the plain search, since some of their names are just the beginning of
    // the define.
    return (pane == Player || pane == Enemy) ? consearch::WholeWord : consearch::None;
}

int switchOptions()
{
    return consearch::WholeWord;
}

QStringList valueList()
{
    return {"0",   "5",   "10",  "15",  "25",   "50",   "75",   "100",  "200",  "300",  "400", "500",
            "600", "700", "800", "900", "1000", "2000", "3000", "4000", "5000", "6000", "7000"};
}

} // namespace itemlists

/*
 * Pins the fixed tables of players, weapon categories, enemies and misc rows, and the options and
 * values that go with their searches. A row pairs a caption with the text to look for.
 * LoadItemLists() is given a version name and returns the full lists for "Duke15" and shorter ones
 * for the other names tried here. The expected rows are written out by hand, in order, so a change
 * to the tables has to be made here as well.
 */
#include "ItemLists.h"
#include "ConSearch.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace itemlists;

namespace {

struct Expected {
    const char* caption;
    const char* defineName;
};

void expectRows(const QList<Row>& rows, std::initializer_list<Expected> expected, const char* list)
{
    // A wrong size ends this helper before rows[i] could run past the end. ASSERT returns from the
    // helper alone, so the calling test still goes on to its next list.
    ASSERT_EQ(rows.size(), qsizetype(expected.size())) << list;
    int i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(rows[i].caption, QLatin1String(e.caption)) << list << " row " << i;
        EXPECT_EQ(rows[i].defineName, QLatin1String(e.defineName)) << list << " row " << i;
        ++i;
    }
}

} // namespace

TEST(ItemLists, EveryRowSearchesItsDefineName)
{
    const ItemLists lists = LoadItemLists("Duke15");
    expectRows(lists.players,
               {{"Max Regular Health", "MAXPLAYERHEALTH"},
                {"Max Atomic Health", "MAXPLAYERATOMICHEALTH"},
                {"Armor", "STARTARMORHEALTH"},
                {"Steroid", "STEROID_AMOUNT"},
                {"Shield", "SHIELD_AMOUNT"},
                {"Scuba", "SCUBA_AMOUNT"},
                {"Holoduke", "HOLODUKE_AMOUNT"},
                {"Jetpack", "JETPACK_AMOUNT"},
                {"Medkit Amount", "FIRSTAID_AMOUNT"},
                {"Boot", "BOOT_AMOUNT"}},
               "players");

    // The code below indexes four categories, so a different number has to stop the test here.
    ASSERT_EQ(lists.categories.size(), 4);
    const char* captions[] = {"Max Weapon Ammo", "Box Ammo Amount", "Weapon Strength", "Blast Radius"};
    // A heading cannot be derived from the rows: the first equals its category's first row, the
    // second merely begins with the text of its first row, and the last two are comment lines.
    const char* headings[] = {"define MAXPISTOLAMMO", "define PISTOLAMMOAMOUNT", "// Weapon Strengths",
                              "// Various blast radius distances"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(lists.categories[c].caption, QLatin1String(captions[c]));
        EXPECT_EQ(lists.categories[c].heading, QLatin1String(headings[c]));
    }
    expectRows(lists.categories[0].weapons,
               {{"Pistol", "define MAXPISTOLAMMO"},
                {"Shotgun", "define MAXSHOTGUNAMMO"},
                {"Chaingun", "define MAXCHAINGUNAMMO"},
                {"RPG", "define MAXRPGAMMO"},
                {"Handbomb", "define MAXHANDBOMBAMMO"},
                {"Shrinker", "define MAXSHRINKERAMMO"},
                {"Devistator", "define MAXDEVISTATORAMMO"},
                {"Tripbomb", "define MAXTRIPBOMBAMMO"},
                {"Freeze", "define MAXFREEZEAMMO"}},
               "max ammo");
    // The leading "define " matters because weapons are searched without WholeWord: a bare
    // PISTOLAMMO would also be found inside MAXPISTOLAMMO, while "define PISTOLAMMO" is not. This
    // category has no Tripbomb row, and Handbomb ends in BOX where the others end in AMMO.
    expectRows(lists.categories[1].weapons,
               {{"Pistol", "define PISTOLAMMO"},
                {"Shotgun", "define SHOTGUNAMMO"},
                {"Chaingun", "define CHAINGUNAMMO"},
                {"RPG", "define RPGAMMO"},
                {"Handbomb", "define HANDBOMBBOX"},
                {"Shrinker", "define SHRINKERAMMO"},
                {"Devistator", "define DEVISTATORAMMO"},
                {"Freeze", "define FREEZEAMMO"}},
               "box ammo");
    // The define names follow no single rule, so they cannot be built from the captions: Kicking
    // is KNEE, Tripbomb lacks WEAPON and Freeze is FREEZETHROWER. Spellings such as MORTER are
    // part of the text searched for and must not be changed on one side alone.
    expectRows(lists.categories[2].weapons,
               {{"Kicking", "KNEE_WEAPON_STRENGTH"},
                {"Pistol", "PISTOL_WEAPON_STRENGTH"},
                {"Shotgun", "SHOTGUN_WEAPON_STRENGTH"},
                {"Chaingun", "CHAINGUN_WEAPON_STRENGTH"},
                {"RPG", "RPG_WEAPON_STRENGTH"},
                {"Handbomb", "HANDBOMB_WEAPON_STRENGTH"},
                {"Tripbomb", "TRIPBOMB_STRENGTH"},
                {"Freeze", "FREEZETHROWER_WEAPON_STRENGTH"},
                {"Shrinker", "SHRINKER_WEAPON_STRENGTH"},
                {"Morter", "MORTER_WEAPON_STRENGTH"},
                {"Firelaser", "FIRELASER_WEAPON_STRENGTH"},
                {"Bouncemine", "BOUNCEMINE_WEAPON_STRENGTH"},
                {"Spit", "SPIT_WEAPON_STRENGTH"},
                {"Bullet", "BULLET_WEAPON_STRENGTH"}},
               "strength");
    expectRows(lists.categories[3].weapons,
               {{"RPG", "RPGBLASTRADIUS"},
                {"Handbomb", "PIPEBOMBRADIUS"},
                {"Shrinker", "SHRINKERBLASTRADIUS"},
                {"Tripbomb", "TRIPBOMBBLASTRADIUS"},
                {"Morter", "MORTERBLASTRADIUS"},
                {"Bouncemine", "BOUNCEMINEBLASTRADIUS"},
                {"Seenine", "SEENINEBLASTRADIUS"}},
               "blast radius");

    // Enemies are searched as whole words, which keeps TURRETSTRENGTH apart from
    // ROTTURRETSTRENGTH, where it is the tail. The order matters to the version test below, which
    // expects the last four rows to be missing.
    expectRows(lists.enemies,
               {{"Trooper", "TROOPSTRENGTH"},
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
                {"Episode 4 Boss", "BOSS4STRENGTH"},
                {"NewBeast", "NEWBEASTSTRENGTH"},
                {"NewBeast Scratch", "NEWBEASTSCRATCHAMOUNT"},
                {"Dolphin", "DOLPHINSTRENGTH"}},
               "enemies");
    expectRows(lists.misc,
               {{"Max Water Fountain Health", "MAXWATERFOUNTAINHEALTH"},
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
                {"Bullet Holes, Blood, Money", "QSIZE"}},
               "misc");

    EXPECT_EQ(CamerasDefine, "CAMERASDESTRUCTABLE");
    EXPECT_EQ(FreezeHurtDefine, "FREEZERHURTOWNER");
}

TEST(ItemLists, SearchKindsAndValuesOfThePanes)
{
    EXPECT_EQ(searchOptions(Player), consearch::WholeWord);
    EXPECT_EQ(searchOptions(Enemy), consearch::WholeWord);
    EXPECT_EQ(searchOptions(Weapon), consearch::None);
    EXPECT_EQ(searchOptions(Misc), consearch::None);
    EXPECT_EQ(switchOptions(), consearch::WholeWord);
    // Joining checks the values and their order in one go. The steps are uneven: 15 is followed by
    // 25, hundreds run from 100 to 1000 and thousands from there to 7000.
    EXPECT_EQ(valueList().join(','), "0,5,10,15,25,50,75,100,200,300,400,500,600,700,800,900,1000,2000,3000,"
                                     "4000,5000,6000,7000");
}

TEST(ItemLists, OtherVersionsLackTheNewerRows)
{
    const ItemLists older = LoadItemLists("Duke13");
    // Twenty enemy rows less four leave 16, ending at the third boss. Misc loses one of its 13
    // rows, and the ten player rows stay.
    EXPECT_EQ(older.enemies.size(), 16);
    EXPECT_EQ(older.enemies.last().defineName, "BOSS3STRENGTH");
    EXPECT_EQ(older.misc.size(), 12);
    EXPECT_EQ(older.players.size(), 10);
    EXPECT_EQ(LoadItemLists("duke15").enemies.size(), 16); // the version must match exactly
}

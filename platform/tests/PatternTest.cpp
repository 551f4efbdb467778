/*
 * Runs a table of names and patterns through likeMatch, which has to cover the whole name and
 * ignore letter case: "Duke3d.exe" fails "*DUKE3D" because ".exe" is left over.
 */
#include "Pattern.h"

#include <gtest/gtest.h>

TEST(likeMatch, Cases)
{
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Finished - Duke3d", "*DUKE3D", true},
        {"DUKE3D", "*DUKE3D", true},
        {"Duke3d.exe", "*DUKE3D", false},
        {"1a", "#?", true},
        {"a1", "#?", false},
        {"abc", "[!a]*", false},
        {"bbc", "[!a]*", true},
        {"E1L1.MAP", "E#L#.MAP", true},
        {"game.con", "*.CON", true},
        {"GAME.CONorg", "*.CON", false},
        {"x", "[a-z]", true},
        {"5", "[a-z]", false},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"ab", "a*c", false},
        {"[", "[", true},
        {"Duke3D COMMIT", "*COMMIT", true},
        {"a.b.c", "*.*", true},
    };
    // EXPECT lets the other rows run after a mismatch, and the streamed text tells which row it
    // was.
    for (const auto& c : cases)
        EXPECT_EQ(platform::likeMatch(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

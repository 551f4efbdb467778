/*
 * Runs the level parser on script text held in plain strings, with no window. The first two tests
 * are tables: one compares the list of items found in a text, the other looks up a single item and
 * compares its map, its title and the stretch of text it would select. The third settles which
 * line an entry's index picks when an item occurs twice, and the last uses lines that repeat the
 * keyword many times. Positions are offsets into the whole text, so the tests cut the text with
 * them and compare the pieces.
 */
#include "LevelInfo.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace levelinfo;

TEST(LevelInfo, ListsOneItemPerLevelLine)
{
    // An item is the two fields after the keyword joined by one blank, whatever separated them.
    // The keyword matches in either case and behind "//" too. In the third text "1 1" ends its
    // line right after the second number and is not listed, while "2 3" has a map and is.
    struct Case {
        const char* text;
        QStringList items;
    } cases[] = {
        {"definelevelname 0 1 E1L2.MAP 01:45 02:30 Red Light District\r\n", {"0 1"}},
        {"definelevelname 0 0 E1L1.MAP 01:45 03:30 Hollywood Holocaust\r\n"
         "// definelevelname 3 10 E4L11.MAP 02:00 03:00 Old\r\n"
         "DefineLevelName 1 2 E2L3.MAP 01:00 02:00 Third\n",
         {"0 0", "3 10", "1 2"}},
        {"// see definelevelname\r\ndefinelevelname 1 1\r\ndefinelevelname 2 3 X.MAP\r\n", {"2 3"}},
        // Released scripts align their columns with runs of blanks and tabs.
        {"definelevelname 0 9   E1L10.map 0T:HX 11:38 ROACH CONDO\r\n"
         "definelevelname\t1  10\tE2L11.map\t01:00 02:00\tX\r\n"
         "  definelevelname   3\t\t0 E4L1.map 03:04 01:32 IT'S IMPOSSIBLE\r\n",
         {"0 9", "1 10", "3 0"}},
        {"definelevelname", {}},
        {"", {}},
        {"gamestartup 1 2 3\r\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadEpisodeCombo(QString::fromLatin1(c.text)), c.items) << c.text;
}

TEST(LevelInfo, ShowsTheChosenLevelsMapAndTitle)
{
    struct Case {
        const char* text;
        const char* item;
        bool found;
        const char* map;
        const char* title;
        // Runs from the map to the end of the line without the line end. It keeps trailing blanks,
        // which the title drops, as the case with tabs shows.
        const char* selected;
    } cases[] = {
        {"definelevelname 0 1 E1L2.MAP 01:45 02:30 Red Light District\r\nnext", "0 1", true, "E1L2.MAP",
         "Red Light District", "E1L2.MAP 01:45 02:30 Red Light District"},
        // The item matches whole: level 10's line standing first is passed over.
        {"definelevelname 1 10 E2L11.MAP 01:00 02:00 Ten\ndefinelevelname 1 1 E2L2.MAP 01:00 02:00 One\n",
         "1 1", true, "E2L2.MAP", "One", "E2L2.MAP 01:00 02:00 One"},
        // Fields, not colons: a missing time makes the next word the second time.
        {"definelevelname 2 4 E3L5.MAP 01:45 Missing time\n", "2 4", true, "E3L5.MAP", "time",
         "E3L5.MAP 01:45 Missing time"},
        {"definelevelname 0 9   E1L10.map 0T:HX 11:38 ROACH CONDO\r\n", "0 9", true, "E1L10.map",
         "ROACH CONDO", "E1L10.map 0T:HX 11:38 ROACH CONDO"},
        {"definelevelname\t0  1\t\tE1L2.MAP\t01:45\t02:30\t\tRed  Light\tDistrict \t\r\n", "0 1", true,
         "E1L2.MAP", "Red  Light\tDistrict", "E1L2.MAP\t01:45\t02:30\t\tRed  Light\tDistrict \t"},
        {"definelevelname 2 4 E3L5.MAP\nnext 1:00 2:00 x", "2 4", true, "E3L5.MAP", "", "E3L5.MAP"},
        {"definelevelname 0 1 AVERYLONGMAPNAME1234.MAP 01:00 02:00 T", "0 1", true,
         "AVERYLONGMAPNAME1234.MAP", "T", "AVERYLONGMAPNAME1234.MAP 01:00 02:00 T"},
        {"definelevelname 0 1 E1L2.MAP 01:45 02:30 X", "0 2", false, "", "", ""},
        {"", "0 1", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const LevelInfo info = ShowLevelInfo(text, QString::fromLatin1(c.item));
        EXPECT_EQ(info.found, c.found) << c.text;
        EXPECT_EQ(info.map, QLatin1String(c.map)) << c.text;
        EXPECT_EQ(info.title, QLatin1String(c.title)) << c.text;
        // A failed lookup counts as an empty selection here. The null QString compares equal to
        // "".
        EXPECT_EQ(info.found ? text.mid(info.selection.start, info.selection.length) : QString(),
                  QLatin1String(c.selected))
            << c.text;
    }
}

// Two levels of one item: the list's entry picks its own line, and a list
// older than the text falls back to the first line with the item.
TEST(LevelInfo, TheChosenEntryPicksItsOwnLine)
{
    // The entries are 0 OLD, 1 NEW and 2 TWO. "1 1" with index 2 meets TWO, whose item differs, so
    // the first "1 1" line, OLD, is used.
    const QString text = QStringLiteral("// definelevelname 1 1 OLD.MAP 01:00 02:00 Old\n"
                                        "definelevelname 1 1 NEW.MAP 01:00 02:00 New\n"
                                        "definelevelname 1 2 TWO.MAP 01:00 02:00 Two\n");
    struct Case {
        const char* item;
        int index;
        const char* map;
    } cases[] = {{"1 1", 0, "OLD.MAP"}, {"1 1", 1, "NEW.MAP"}, {"1 1", 2, "OLD.MAP"},
                 {"1 2", 2, "TWO.MAP"}, {"1 2", 0, "TWO.MAP"}, {"1 2", -1, "TWO.MAP"}};
    for (const Case& c : cases) {
        const LevelInfo info = ShowLevelInfo(text, QString::fromLatin1(c.item), c.index);
        EXPECT_TRUE(info.found) << c.item << " " << c.index;
        EXPECT_EQ(info.map, QLatin1String(c.map)) << c.item << " " << c.index;
        // The keyword is 15 characters long. For OLD.MAP this places the level's start at the
        // keyword, behind the "// ".
        EXPECT_EQ(text.mid(info.level.line.start, 15), "definelevelname");
    }
}

// A line of nothing but the keyword lists one level per hit and reads each
// line's fields once.
TEST(LevelInfo, ALineOfRepeatedKeywordsIsReadOnce)
{
    // Each keyword needs two more words for its item, so the last two of the 2000 yield no level.
    // The last level has its two words but no map, hence -1. The first title ends before the
    // trailing blank.
    const QString line = QStringLiteral("definelevelname ").repeated(2000);
    const QList<Level> levels = Levels(line);
    ASSERT_EQ(levels.size(), 1998);
    EXPECT_EQ(levels.first().item, "definelevelname definelevelname");
    EXPECT_EQ(levels.last().map.start, -1);
    EXPECT_EQ(levels.first().title.end(), int(line.size()) - 1);

    // All 100 hits lie in one unbroken word. The fields start after that word, so each hit gives
    // "1 2".
    const QString word = QStringLiteral("definelevelname").repeated(100) + QStringLiteral(" 1 2 M.MAP");
    const QStringList items = LoadEpisodeCombo(word);
    EXPECT_EQ(items, QStringList(100, "1 2"));
}

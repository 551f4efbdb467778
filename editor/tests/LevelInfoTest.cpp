/*
 * Checks two functions that read the definelevelname lines of a CON text: one lists the levels as
 * pairs of numbers, the other takes such a pair and returns the map, the title and the span to
 * select. Both tests run through a table of small texts and print the text on failure.
 */
#include "LevelInfo.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace levelinfo;

TEST(LevelInfo, ListsOneItemPerLevelLine)
{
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
        {"definelevelname", {}},
        {"", {}},
        {"gamestartup 1 2 3\r\n", {}},
    };
    // The list keeps the order of the text and ignores letter case. Lines that are commented out
    // count too: "3 10" comes from behind "//". A name without numbers, or with nothing after
    // them, gives no item.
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
        const char* selected;
    } cases[] = {
        {"definelevelname 0 1 E1L2.MAP 01:45 02:30 Red Light District\r\nnext", "0 1", true, "E1L2.MAP",
         "Red Light District", "E1L2.MAP 01:45 02:30 Red Light District"},
        // The item matches whole: level 10's line standing first is passed over.
        {"definelevelname 1 10 E2L11.MAP 01:00 02:00 Ten\ndefinelevelname 1 1 E2L2.MAP 01:00 02:00 One\n",
         "1 1", true, "E2L2.MAP", "One", "E2L2.MAP 01:00 02:00 One"},
        {"definelevelname 2 4 E3L5.MAP 01:45 Missing time\n", "2 4", true, "E3L5.MAP", "",
         "E3L5.MAP 01:45 Missing time"},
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
        // The span runs from the map name to the end of its line, without the break. A title needs
        // two times before it: with 01:45 alone, "Missing time" is selected but not returned as
        // the title.
        EXPECT_EQ(info.found ? text.mid(info.selection.start, info.selection.length) : QString(),
                  QLatin1String(c.selected))
            << c.text;
    }
}

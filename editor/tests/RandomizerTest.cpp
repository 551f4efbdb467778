/*
 * Checks the section randomizer without a window, from one draw up to a run over the four panes.
 * Scripts from playerScript and allRowsScript go through RandomizeSection with the counting
 * source, whose r climbs in equal steps, so the value a row ends up with tells which draw it
 * received. A run hands back its text and its list of steps, and replayed applies the steps' edits
 * to the original text to show that the two agree. Bounds, captions and the default random source
 * are checked on their own.
 */
#include "Randomizer.h"

#include "QtPrinters.h"
#include "RandomizerScripts.h"

#include <gtest/gtest.h>

using namespace randomizer;

namespace {

// Replays a run as an editor would. The edits must be taken in step order, because each one is
// applied to the text the earlier ones left behind. Steps without an edit, such as a kept row or a
// category click, change nothing.
QString replayed(QString text, const Randomized& run)
{
    for (const Step& step : run.steps)
        if (step.edit) text = step.edit->applied(text);
    return text;
}

} // namespace

TEST(Randomizer, DrawsInSinglePrecision)
{
    // The expected values follow r * (upper - lower + 1) + lower, cut to a whole number: 0.5 *
    // 7000 + 1 = 3501, and 0.95 * 10 + 1 = 10.5 gives 10. With 0.7f the float product rounds up to
    // exactly 7, which gives 8, so the arithmetic has to stay in float.
    struct Case {
        qint16 upper, lower;
        float r;
        int expected;
    } cases[] = {
        {10, 1, 0.0f, 1},       {10, 1, 0.95f, 10},    {10, 1, 0.999999f, 10}, {100, 100, 0.0f, 100},
        {100, 100, 0.99f, 100}, {7000, 1, 0.5f, 3501}, {10, 1, 0.7f, 8}, // 0.7f widened to double would give
                                                                         // 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw(c.upper, c.lower, c.r), c.expected) << c.upper << " " << c.lower << " " << c.r;
}

TEST(Randomizer, PlayerSectionHonoursTheLeaveFlags)
{
    // With bounds 10 and 1 and counting(10), draw number k (from 0) has r = (k + 0.5) / 10 and
    // yields k + 1. The results therefore count 1, 2, 3 in row order, and a gap or shift shows
    // which row took a number.
    const QString text = playerScript({"100", "5", "5", "5", "5", "5", "5", "5", "5", "5"});
    struct Case {
        bool leaveUpper, leaveLower;
        const char* values;
    } cases[] = {
        {false, false, "1,2,3,4,5,6,7,8,9,10"},
        {true, false, "100,1,2,3,4,5,6,7,8,9"}, // a kept row draws no number
        {false, true, "1,2,3,4,5,6,7,8,9,10"},
    };
    for (const Case& c : cases) {
        const Randomized run =
            RandomizeSection(text, "Player", {10, 1, c.leaveUpper, c.leaveLower}, counting(10));
        EXPECT_EQ(playerValues(run.text), QLatin1String(c.values)) << c.leaveUpper << c.leaveLower;
        EXPECT_EQ(replayed(text, run), run.text);
        EXPECT_TRUE(run.changed());
    }

    // Below the lower bound with leave-lower: kept.
    const QString low = playerScript({"100", "2", "5", "5", "5", "5", "5", "5", "5", "5"});
    // Six values fit between 5 and 10, so the first draw is 0.05 * 6 + 5 = 5.3, written as 5. The
    // 2 is kept without a draw, the next row takes 0.15 * 6 + 5 = 5.9 and becomes 5 again, and the
    // last takes 0.85 * 6 + 5 = 10.1 and becomes 10.
    EXPECT_EQ(playerValues(RandomizeSection(low, "Player", {10, 5, false, true}, counting(10)).text),
              "5,2,5,6,7,7,8,8,9,10");
}

TEST(Randomizer, YesNoAndTextValues)
{
    // 100 lies above the bounds and stays; YES takes its number but is not written; a text that is no
    // number is randomized even with both flags.
    const QString text = playerScript({"100", "YES", "abc", "5", "5", "5", "5", "5", "5", "5"});
    const Randomized run = RandomizeSection(text, "Player", {10, 1, true, true}, counting(10));
    EXPECT_EQ(playerValues(run.text), "100,YES,2,3,4,5,6,7,8,9");
    // The step for the YES row still records the number drawn, so a missing edit does not mean
    // that no draw took place. That is why the next row gets 2 and not 1.
    EXPECT_EQ(run.steps[1].comboText, "1");
    EXPECT_FALSE(run.steps[1].edit);
}

TEST(Randomizer, AllSectionsInPaneOrder)
{
    const auto [text, defined] = allRowsScript("Duke15");
    // The loop below indexes defined up to 80, so a wrong count has to stop the test here.
    ASSERT_EQ(defined.size(), 81);

    // A range of 100 values on a scale of 100 turns draw k into k + 1. The value written beside a
    // name is then that row's place in the lookup order.
    const Randomized run = RandomizeSection(text, "All", {100, 1, false, false}, counting(100));
    for (int k = 0; k < 81; ++k)
        EXPECT_TRUE(run.text.contains(QStringLiteral("define %1 %2\r\n").arg(defined[k]).arg(k + 1)))
            << defined[k].toStdString();
    EXPECT_EQ(replayed(text, run), run.text);

    // 81 rows and one click per weapon category, each pane worked on in turn.
    ASSERT_EQ(run.steps.size(), 85);
    // One digit per step for its pane, with "c" added for a category click, which has a negative
    // row. The weapon rows 9 + 8 + 14 + 7 make 38, and with 10 player, 20 enemy and 13 misc rows
    // that is 81.
    QString panes;
    for (const Step& step : run.steps)
        panes += QString::number(step.pane) + (step.row < 0 ? "c" : "");
    EXPECT_EQ(panes, QString("0").repeated(10) + "1c" + QString("1").repeated(9) + "1c" +
                         QString("1").repeated(8) + "1c" + QString("1").repeated(14) + "1c" +
                         QString("1").repeated(7) + QString("2").repeated(20) + QString("3").repeated(13));
    EXPECT_EQ(run.steps.last().row, 12);
    EXPECT_EQ(run.steps.last().pane, itemlists::Misc);

    // A key that names no section ends in an empty run, not in a run over everything.
    EXPECT_TRUE(RandomizeSection(text, "Level", {100, 1, false, false}, counting(100)).steps.isEmpty());
}

TEST(Randomizer, ARowWithoutValueIsSkippedAndDrawsNothing)
{
    // The Max Weapon Ammo category without its shotgun row.
    const QString text = "define MAXPISTOLAMMO 200\r\n"
                         "// Weapon Strengths\r\n"
                         "define MAXCHAINGUNAMMO 200\r\n"
                         "define MAXRPGAMMO\r\n"; // no value: skipped as well
    // Counts the draws apart from the text, so a number wasted on a skipped row shows even where
    // no value changed.
    int drawn = 0;
    const Randomized run = RandomizeSection(text, "Weapon", {10, 1, false, false}, counting(10, &drawn));
    // The chaingun row gets 2, directly after the pistol's 1: the missing shotgun row used no
    // number, and the heading in between does not end the search.
    EXPECT_EQ(run.text, "define MAXPISTOLAMMO 1\r\n"
                        "// Weapon Strengths\r\n"
                        "define MAXCHAINGUNAMMO 2\r\n"
                        "define MAXRPGAMMO\r\n");
    EXPECT_EQ(drawn, 2);
    EXPECT_FALSE(RandomizeSection("// nothing\r\n", "All", {10, 1, false, false}, counting(10)).changed());
}

TEST(Randomizer, BoundsDialogRules)
{
    EXPECT_EQ(boundValues().join(','),
              "1,6,11,16,25,50,75,100,200,300,400,500,600,700,800,900,1000,2000,3000,"
              "4000,5000,6000,7000");
    EXPECT_EQ(caption("Player"), "Player Section Randomizer");
    EXPECT_EQ(caption("Misc"), "Misc Section Randomizer");
    EXPECT_EQ(caption("All"), "Randomize All Sections");
    struct Case {
        const char* upper;
        const char* lower;
        BoundsCheck expected;
    } cases[] = {
        {"", "", BoundsCheck::NoValue},      {"100", "", BoundsCheck::NoValue},
        {"", "6", BoundsCheck::NoValue},     {"6", "11", BoundsCheck::UpperBelowLower},
        {"100", "100", BoundsCheck::Accept}, {"7000", "1", BoundsCheck::Accept},
    };
    // An empty bound is reported before the two are compared, so "" against "6" is NoValue and not
    // UpperBelowLower. The comparison is by number: 6 lies below 11, though as text "6" sorts
    // after "11".
    for (const Case& c : cases)
        EXPECT_EQ(checkBounds(c.upper, c.lower), c.expected) << c.upper << "/" << c.lower;
    EXPECT_EQ(boundValue("7000"), 7000);
    EXPECT_EQ(boundValue(""), 0);
}

TEST(Randomizer, TheDefaultSourceRepeatsFromEveryStart)
{
    // Two separately made sources must agree exactly over as many draws as a full run makes, and
    // stay at or above 0 and below 1. An r of 1 would make draw return upper + 1.
    DefaultRandom first, second;
    QList<float> a, b;
    for (int i = 0; i < 81; ++i) {
        a << first();
        b << second();
        EXPECT_GE(a.last(), 0.0f);
        EXPECT_LT(a.last(), 1.0f);
    }
    EXPECT_EQ(a, b);
    // The top 24 of the 32 bits are divided by 2^24 = 16777216. A float holds 24 bits exactly, so
    // the largest result is still below 1, whereas a full 32-bit value could round up to it.
    EXPECT_FLOAT_EQ(a.first(), float(3499211612u >> 8) / 16777216.0f); // std::mt19937's first output

    // One source per process: a second run continues its sequence.
    const RandomSource random = processRandom();
    QList<float> run1, run2;
    for (int i = 0; i < 81; ++i)
        run1 << random();
    for (int i = 0; i < 81; ++i)
        run2 << processRandom()();
    EXPECT_NE(run1, run2);
}

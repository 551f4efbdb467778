/*
 * Tests how the value of a define line is found in a script and rewritten from a combo box or a
 * switch. Script plays the editor: it holds the text and selection, passes them to a ValueWriter
 * and applies the edit that comes back, if there is one. The writer remembers between calls
 * whether the last lookup left something that may be written, so the order of calls within a test
 * is part of what it checks.
 */
#include "DefineValue.h"
#include "ConSearch.h"
#include "ItemLists.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace definevalue;

namespace {

const int Whole = consearch::WholeWord;
const int Plain = consearch::None;

// The editor as the pane sees it: a text and its selection.
struct Script {
    QString text;
    Span selection;
    // Carries state from one call to the next, so each scenario needs a Script of its own.
    ValueWriter writer;

    QString selected() const
    {
        return selection.isValid() ? text.mid(selection.start, selection.length) : QStringLiteral("<none>");
    }
    QString show(const QString& name, int options)
    {
        // A failed lookup also replaces the selection, with an invalid span.
        selection = writer.lookup(text, name, options);
        return selected();
    }
    void apply(const std::optional<Edit>& edit)
    {
        // No edit means that the writer refused, and then text and selection both stay as they
        // were.
        if (!edit) return;
        // The text has to change first: the edit's selection counts in the new text, where the
        // value may have another length.
        text = edit->applied(text);
        selection = edit->selection;
    }
    // Taken by value because the writer may correct the combo's text, as in "" to "0"; the
    // returned copy shows what the combo would then hold.
    QString type(QString comboText)
    {
        apply(writer.typed(text, selection, comboText));
        return comboText;
    }
    void pick(const QString& value)
    {
        // Passes the row as well as the value, since the row decides too: picking "0", the first
        // entry, writes nothing.
        apply(writer.picked(text, selection, itemlists::valueList().indexOf(value), value));
    }
};

} // namespace

// Each case looks a name up, checks the value found and then types or picks a new one. Only the
// value itself may change: blanks, comments, line ends and the other lines have to come out as
// they went in.
TEST(DefineValue, LooksUpAndWritesTheValueOfADefine)
{
    // The two kinds of search differ in what they accept. Plain finds "THAWTIME" inside
    // "XTHAWTIME" and gets 5, where a whole-word search passes over longer names. It also lets
    // "define PISTOLAMMO" stand for the start of PISTOLAMMOAMOUNT: the rest of the name is
    // skipped, and the value is 12.
    struct Case {
        const char* text;
        const char* name;
        int options;
        const char* shown;
        const char* typed; // nullptr: pick
        const char* picked;
        const char* expected;
    } cases[] = {
        {"define MAXPLAYERHEALTH      100", "MAXPLAYERHEALTH", Whole, "100", "150", nullptr,
         "define MAXPLAYERHEALTH      150"},
        {"define MAXPLAYERHEALTH 100   // max", "MAXPLAYERHEALTH", Whole, "100", nullptr, "25",
         "define MAXPLAYERHEALTH 25   // max"},
        {"define MAXPLAYERHEALTH 100// max", "MAXPLAYERHEALTH", Whole, "100", "7", nullptr,
         "define MAXPLAYERHEALTH 7// max"},
        {"define MAXPLAYERHEALTH 100\r\ndefine X 1", "MAXPLAYERHEALTH", Whole, "100", "5", nullptr,
         "define MAXPLAYERHEALTH 5\r\ndefine X 1"},
        {"define MAXPLAYERHEALTH 100\n", "MAXPLAYERHEALTH", Whole, "100", nullptr, "0", // the first entry
         "define MAXPLAYERHEALTH 100\n"},
        {"define MAXPLAYERHEALTH\t100", "MAXPLAYERHEALTH", Whole, "100", "9", nullptr, // a tab is a blank
         "define MAXPLAYERHEALTH\t9"},
        {"  DEFINE maxplayerhealth 100", "MAXPLAYERHEALTH", Whole, "100", "1", nullptr,
         "  DEFINE maxplayerhealth 1"},
        // Only a define line counts: the start-up list and a comment are passed over.
        {"gamestartup A\n MAXPLAYERHEALTH 5\n// MAXPLAYERHEALTH 99\ndefine MAXPLAYERHEALTH 100",
         "MAXPLAYERHEALTH", Whole, "100", "3", nullptr,
         "gamestartup A\n MAXPLAYERHEALTH 5\n// MAXPLAYERHEALTH 99\ndefine MAXPLAYERHEALTH 3"},
        {"define X 5 // MAXPLAYERHEALTH 7\ndefine MAXPLAYERHEALTH 100", "MAXPLAYERHEALTH", Whole, "100", "3",
         nullptr, "define X 5 // MAXPLAYERHEALTH 7\ndefine MAXPLAYERHEALTH 3"},
        // A define without a value has none: nothing is selected or written.
        {"define MAXPLAYERHEALTH", "MAXPLAYERHEALTH", Whole, "<none>", "5", nullptr,
         "define MAXPLAYERHEALTH"},
        {"define MAXPLAYERHEALTH  // none\ndefine Y 2", "MAXPLAYERHEALTH", Whole, "<none>", nullptr, "25",
         "define MAXPLAYERHEALTH  // none\ndefine Y 2"},
        {"define MAXPLAYERHEALTH\ndefine Y 2", "MAXPLAYERHEALTH", Whole, "<none>", "5", nullptr,
         "define MAXPLAYERHEALTH\ndefine Y 2"},
        // Search kinds.
        {"define MAXPLAYERHEALTHX 5\ndefine MAXPLAYERHEALTH 100", "MAXPLAYERHEALTH", Whole, "100", "7",
         nullptr, "define MAXPLAYERHEALTHX 5\ndefine MAXPLAYERHEALTH 7"},
        {"define XTHAWTIME 5\ndefine THAWTIME 9", "THAWTIME", Plain, "5", "6", nullptr,
         "define XTHAWTIME 6\ndefine THAWTIME 9"},
        {"define PIG_SHIELD_AMOUNT 7\ndefine SHIELD_AMOUNT 100", "SHIELD_AMOUNT", Whole, "100", "8", nullptr,
         "define PIG_SHIELD_AMOUNT 7\ndefine SHIELD_AMOUNT 8"},
        {"define PISTOLAMMOAMOUNT 12 // x", "define PISTOLAMMO", Plain, "12", "20", nullptr,
         "define PISTOLAMMOAMOUNT 20 // x"},
        {"define PISTOLAMMOAMOUNT // x", "define PISTOLAMMO", Plain, "<none>", "20", nullptr,
         "define PISTOLAMMOAMOUNT // x"},
        {"define CRYSTALAMMOAMOUNT 5", "define SHRINKERAMMO", Plain, "<none>", nullptr, "25",
         "define CRYSTALAMMOAMOUNT 5"},
    };
    for (const Case& c : cases) {
        Script s{QString::fromLatin1(c.text), {}, {}};
        EXPECT_EQ(s.show(QString::fromLatin1(c.name), c.options), QLatin1String(c.shown)) << c.text;
        // Exactly one of typed and picked is set in a case, so this also chooses between the
        // combo's two ways of writing.
        if (c.typed)
            s.type(QString::fromLatin1(c.typed));
        else
            s.pick(QString::fromLatin1(c.picked));
        EXPECT_EQ(s.text, QLatin1String(c.expected)) << c.text;
    }
}

// One lookup serves several writes, because each edit selects the value it wrote: 100 becomes 1,
// then 12, 0 and at last 450, each over the one before.
TEST(DefineValue, EachChangeOfTheComboRewritesTheWrittenValue)
{
    Script s{"define MAXPLAYERHEALTH 100 // max", {}, {}};
    s.show("MAXPLAYERHEALTH", Whole);
    // An empty text or a single blank turns into "0" in the combo and in the script. Two blanks
    // stay in the combo, and the script keeps its 0.
    struct Step {
        const char* typed;
        const char* comboAfter;
        const char* text;
    } steps[] = {
        {"1", "1", "define MAXPLAYERHEALTH 1 // max"},   {"12", "12", "define MAXPLAYERHEALTH 12 // max"},
        {"", "0", "define MAXPLAYERHEALTH 0 // max"},    {" ", "0", "define MAXPLAYERHEALTH 0 // max"},
        {"  ", "  ", "define MAXPLAYERHEALTH 0 // max"}, {"450", "450", "define MAXPLAYERHEALTH 450 // max"},
    };
    for (const Step& step : steps) {
        // This call makes the edit, so it has to come before the check of the text.
        EXPECT_EQ(s.type(QString::fromLatin1(step.typed)), QLatin1String(step.comboAfter)) << step.typed;
        EXPECT_EQ(s.text, QLatin1String(step.text)) << step.typed;
    }
    // The selection has grown with the value, from one character to three, and the pick below
    // replaces all of it.
    EXPECT_EQ(s.selected(), "450");
    s.pick("7000");
    EXPECT_EQ(s.text, "define MAXPLAYERHEALTH 7000 // max");
    EXPECT_EQ(s.selected(), "7000");
}

// What permits a write is the result of the last lookup, not the presence of a selection.
TEST(DefineValue, AFailedLookupStopsEveryWriteUntilTheNextSuccess)
{
    Script s{"define MAXPLAYERHEALTH 100\ndefine CRYSTALAMMOAMOUNT 5\n", {}, {}};
    s.show("MAXPLAYERHEALTH", Whole);
    EXPECT_EQ(s.show("define SHRINKERAMMO", Plain), "<none>");
    // Exactly the "100" of the first line: "define " takes 7 characters, the name 15 and the blank
    // 1, which makes 23.
    s.selection = {23, 3}; // even a selection made since is left alone
    s.type("5");
    s.pick("25");
    EXPECT_EQ(s.text, "define MAXPLAYERHEALTH 100\ndefine CRYSTALAMMOAMOUNT 5\n");
    // A lookup that succeeds permits writing again, with no other reset.
    EXPECT_EQ(s.show("MAXPLAYERHEALTH", Whole), "100");
    s.type("5");
    EXPECT_EQ(s.text, "define MAXPLAYERHEALTH 5\ndefine CRYSTALAMMOAMOUNT 5\n");
}

// Headings are found without regard to case, and the selection shows the spelling of the script.
TEST(DefineValue, ACategoryHeadingIsSelectedButNeverWritten)
{
    Script s{"// Weapon Strengths\ndefine KNEE_WEAPON_STRENGTH 10\n", {}, {}};
    // A successful lookup first, so that writing is permitted and the refusals below can only come
    // from the heading.
    s.show("KNEE_WEAPON_STRENGTH", Plain);
    s.selection = s.writer.category(s.text, "// weapon strengths");
    EXPECT_EQ(s.selected(), "// Weapon Strengths");
    s.type("  5");
    s.pick("25");
    EXPECT_EQ(s.text, "// Weapon Strengths\ndefine KNEE_WEAPON_STRENGTH 10\n");
    // A heading that the script lacks gives an invalid span.
    EXPECT_FALSE(s.writer.category(s.text, "// Various blast radius distances").isValid());
}

// Switch values are written by yesNo alone; typing and picking leave them as they are, even though
// the value is selected.
TEST(DefineValue, SwitchesWriteYesOrNoAndNoValueOverwritesThem)
{
    Script s{
        "define CAMERASDESTRUCTABLE NO   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine QSIZE 50\n", {}, {}};
    // "NO" grows to "YES" and moves the rest of the line along; the three blanks before the
    // comment stay.
    s.apply(s.writer.yesNo(s.text, itemlists::CamerasDefine, true));
    EXPECT_EQ(s.text,
              "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine QSIZE 50\n");
    EXPECT_EQ(s.selected(), "YES");
    s.type("5");
    s.pick("25");
    EXPECT_EQ(s.text,
              "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine QSIZE 50\n");

    // The other direction on another define shows that the switch finds its own line, whatever was
    // selected before.
    s.apply(s.writer.yesNo(s.text, itemlists::FreezeHurtDefine, false));
    EXPECT_EQ(s.text,
              "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER NO\ndefine QSIZE 50\n");
    EXPECT_EQ(s.show("FREEZERHURTOWNER", Plain), "NO"); // a lookup of a YES/NO value is not written either
    s.type("7");
    EXPECT_EQ(s.text,
              "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER NO\ndefine QSIZE 50\n");

    Script missing{"define QSIZE 50\n", {}, {}};
    // Makes QSIZE writable first, so that the text staying the same below is due to the failed
    // switch.
    missing.show("QSIZE", Plain);
    EXPECT_FALSE(missing.writer.yesNo(missing.text, itemlists::CamerasDefine, true));
    missing.type("7"); // the failed switch left nothing to write over
    EXPECT_EQ(missing.text, "define QSIZE 50\n");
}

/*
 * Tests the stored word list and the lookups built on it. A word lives in the settings section as
 * two values, one ending in NAME and one in PARAMS, which LoadConWords turns into two lists
 * matched row by row. Saving, deleting and finding go by the word without regard to case. The
 * type-ahead state and the search for the word at the caret are tested on plain strings, with no
 * store involved.
 */
#include "ConWords.h"
#include "TypeAheadState.h"

#include "QtPrinters.h"
#include "TestEnv.h"

#include <Settings.h>

#include <gtest/gtest.h>

using namespace conwords;
namespace settings = platform::settings;

namespace {

// Writes straight to the section, past the checks of SaveWord, so that a test can store values
// which SaveWord refuses.
void store(std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [key, value] : values)
        settings::SaveSetting(Section, key, value);
}

} // namespace

TEST(ConWords, ListsEveryValueWithoutBracketsSortedIgnoringCase)
{
    TestEnv env;
    // Checked before anything is stored: an empty section is reported through hasValues.
    EXPECT_FALSE(LoadConWords().hasValues);
    store({{"spawnNAME", "spawn"},
           {"spawnPARAMS", "[picnum]"},
           {"sizeatNAME", "sizeat"},
           {"sizeatPARAMS", "[x] [y]"},
           {"ifrndNAME", "ifrnd"},
           {"ifrndPARAMS", "number 0-255"},
           {"oddNAME", "a[b]"},
           {"emptyNAME", ""}});
    const WordList list = LoadConWords();
    EXPECT_TRUE(list.hasValues);
    // Any value without "[" counts as a word, so the parameter text "number 0-255" gets a row too.
    // "a[b]" and the empty value are left out.
    EXPECT_EQ(list.words, QStringList({"ifrnd", "number 0-255", "sizeat", "spawn"}));
    // One entry per row of words: "number 0-255" has no parameters of its own and gets an empty
    // text, which keeps the rows below it aligned.
    EXPECT_EQ(list.params, QStringList({"number 0-255", "", "[x] [y]", "[picnum]"}));

    // With case compared, "ALPHA2" and "Beta" would both come before "alpha".
    store({{"BetaNAME", "Beta"}, {"ALPHA2NAME", "ALPHA2"}, {"alphaNAME", "alpha"}});
    EXPECT_EQ(LoadConWords().words,
              QStringList({"alpha", "ALPHA2", "Beta", "ifrnd", "number 0-255", "sizeat", "spawn"}));
}

TEST(ConWords, SaveOverwritesIgnoringCaseAndDeleteRemovesBothValues)
{
    TestEnv env;
    store({{"spawnNAME", "spawn"}, {"spawnPARAMS", "[picnum]"}});
    EXPECT_EQ(findRow(LoadConWords().words, "Spawn"), 0);
    EXPECT_EQ(findRow(LoadConWords().words, "spawnx"), -1);
    EXPECT_EQ(overwriteQuestion("Spawn"), "Spawn already exists in the list. Overwrite?");

    EXPECT_EQ(SaveWord("Spawn", "[tile]"), SaveResult::Saved);
    // The keys keep their first spelling, "spawn", while the value takes the new one, so there is
    // still one pair and not two.
    EXPECT_EQ(settings::GetAllSettings(Section),
              settings::Entries({{"spawnNAME", "Spawn"}, {"spawnPARAMS", "[tile]"}}));
    EXPECT_EQ(LoadConWords().words, QStringList({"Spawn"}));

    EXPECT_EQ(SaveWord("", "[x]"), SaveResult::NoWord);
    EXPECT_EQ(SaveWord("a[b]", "[x]"), SaveResult::HoldsBracket);
    EXPECT_EQ(BracketMessage, "A word cannot contain \"[\".");
    // Still the one pair: neither refused word left a value behind.
    EXPECT_EQ(settings::GetAllSettings(Section).size(), 2);

    store({{"alphaNAME", "alpha"}, {"alphaPARAMS", "[A]"}, {"betaNAME", "beta"}, {"betaPARAMS", "[B]"}});
    EXPECT_EQ(deleteQuestion("alpha"), "Delete alpha from the list?");
    DeleteWord("alpha");
    DeleteWord("nothing"); // not there: no error
    const WordList list = LoadConWords();
    EXPECT_EQ(list.words, QStringList({"beta", "Spawn"}));
    EXPECT_EQ(list.params, QStringList({"[B]", "[tile]"})); // each row keeps its own text after a delete
}

TEST(ConWords, AWordWithStoreSeparatorsSurvivesARestart)
{
    TestEnv env;
    EXPECT_EQ(SaveWord("a/b=c", "[x]"), SaveResult::Saved);
    // Closing the store stands for the restart, so the load below has to open it again. The word
    // holds "/" and "=" to show that neither splits the key or the value.
    settings::closeStore();
    const WordList list = LoadConWords();
    EXPECT_EQ(list.words, QStringList({"a/b=c"}));
    EXPECT_EQ(list.params, QStringList({"[x]"}));
}

// The steps run on one state, which keeps the last text. A full match selects, and a beginning
// scrolls to its first row. A text that begins no word still scrolls if it is one character past
// one that did: "SPAWNX" after "SPAWN" stays on row 3, and "SPAWNXY" gives None. By the same rule
// "x" after an empty text scrolls to row 0. Only the empty text leaves the parameters alone.
TEST(ConWords, TypeAheadSelectsExactWordsAndScrollsToBeginnings)
{
    const QStringList words{"ifrnd", "number 0-255", "sizeat", "spawn"};
    using A = TypeAheadState::Action;
    struct Step {
        const char* text;
        A::Kind kind;
        int row;
        bool clearParams;
    } steps[] = {
        {"S", A::Scroll, 2, true},      {"SP", A::Scroll, 3, true},     {"SPAWN", A::Select, 3, true},
        {"SPAWNX", A::Scroll, 3, true}, {"SPAWNXY", A::None, -1, true}, {"s", A::Scroll, 2, true},
        {"sq", A::Scroll, 2, true},     {"sqx", A::None, -1, true},     {"sqxy", A::None, -1, true},
        {"s", A::Scroll, 2, true},      {"", A::None, -1, false},       {"x", A::Scroll, 0, true},
        {"xy", A::None, -1, true},      {"", A::None, -1, false},       {"NUMBER 0-255", A::Select, 1, true},
        {"i", A::Scroll, 0, true},
    };
    TypeAheadState state;
    for (const Step& step : steps) {
        const A action = state.textChanged(step.text, words);
        EXPECT_EQ(action.kind, step.kind) << step.text;
        EXPECT_EQ(action.row, step.row) << step.text;
        EXPECT_EQ(action.clearParams, step.clearParams) << step.text;
    }
    EXPECT_EQ(state.LastText, "i");

    TypeAheadState empty; // no words: nothing to select or scroll to
    EXPECT_EQ(empty.textChanged("s", {}).kind, A::None);
}

// A caret at either edge of a word belongs to it: "spawn" fills 2 to 6, and both 2 and 7 find it,
// while 8, past the tab, gives "RECON". A selection inside a word yields the whole word, and a
// caret in the leading blanks yields nothing. The paragraph separator at 23 ends a word as a line
// end does.
TEST(ConWords, ParameterInfoTakesTheWordAtTheCaret)
{
    const QString text = QStringLiteral("  spawn\tRECON 1\r\nsizeat\x2029x");
    struct Case {
        int selStart, selLength;
        const char* word;
    } cases[] = {
        {4, 0, "spawn"}, {2, 0, "spawn"},   {7, 0, "spawn"}, {3, 3, "spawn"}, {8, 0, "RECON"},
        {1, 0, ""},      {17, 2, "sizeat"}, {24, 0, "x"},    {15, 0, "1"},
    };
    for (const Case& c : cases) {
        const definevalue::Span word = wordAtCaret(text, c.selStart, c.selLength);
        EXPECT_EQ(text.mid(word.start, word.length), QLatin1String(c.word)) << c.selStart;
    }
}

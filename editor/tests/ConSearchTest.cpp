/*
 * Tests the text search and the helpers that widen a position to the edge of a word or line. Each
 * works on a plain string and returns an index, so tables of inputs and results cover them without
 * an editor.
 */
#include "ConSearch.h"

#include <gtest/gtest.h>

using namespace consearch;

// The start index counts: from 1, the second "define" in "define define" is found at 7. An empty
// search text or a start past the end gives -1.
TEST(ConSearch, FindsLiterallyWithItsOptions)
{
    struct Case {
        const char* text;
        const char* what;
        int from;
        int options;
        int expected;
    } cases[] = {
        {"define X 1", "DEFINE", 0, None, 0},
        {"define X 1", "DEFINE", 0, MatchCase, -1},
        {"definequote 1 x\ndefine Y", "define", 0, WholeWord, 16},
        {"useractor x", "actor", 0, WholeWord, -1},
        {"my_define define", "define", 0, WholeWord, 10}, // "_" continues a word
        {"a//b", "/", 0, WholeWord, 1},                   // punctuation is found beside letters
        {"x*/y", "*/", 0, WholeWord, 1},
        {"(50%) *", "(50%)", 0, None, 0}, // no pattern characters
        {"define define", "define", 1, None, 7},
        {"Define DEFINE define", "define", 0, WholeWord | MatchCase, 14},
        {"abc", "", 0, None, -1},
        {"abc", "c", 5, None, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(QString::fromLatin1(c.text), QString::fromLatin1(c.what), c.from, c.options),
                  c.expected)
            << c.text << " / " << c.what;
}

// forwardTo stops on the first character of the set, or at the text's length, 14 here. backTo
// stops just after the nearest one before the start, or at 0. backOver steps back across set
// characters directly before the start: from 3 over the blank at 2 gives 2, while from 5 it stays,
// as "d" is at 4.
TEST(ConSearch, WidensUpToAndOverCharacterSets)
{
    const QString text = QStringLiteral("ab cd\tef/gh\nij");
    struct Case {
        int (*widen)(const QString&, int, QStringView);
        int from;
        const char16_t* set;
        int expected;
    } cases[] = {
        {forwardTo, 0, u" ", 2},    {forwardTo, 2, u" ", 2},   {forwardTo, 3, u"/\n", 8},
        {forwardTo, 9, u"/\n", 11}, {forwardTo, 12, u"/", 14}, {forwardTo, 40, u" ", 14},
        {backTo, 8, u" \t", 6},     {backTo, 2, u" ", 0},      {backTo, 3, u" ", 3},
        {backOver, 3, u" ", 2},     {backOver, 6, u" \t", 5},  {backOver, 5, u" ", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.widen(text, c.from, QStringView(c.set)), c.expected) << c.from;
}

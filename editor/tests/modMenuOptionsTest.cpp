/*
 * Runs text commands as plain functions on strings, with no editor, and compares each result with
 * the expected text of its row.
 */
#include "modMenuOptions.h"

#include "EditorTestUtil.h"

#include <gtest/gtest.h>

using namespace modMenuOptions;

TEST(modMenuOptions, TextFunctionsAsATable)
{
    // ß, ÿ and µ have no capital in Latin-1, and UpperCase leaves them as they are.
    struct Case {
        QString (*command)(const QString&);
        const char* before;
        const char* after;
    } cases[] = {
        {Indent, "a\nb\nc", "\ta\n\tb\n\tc"},
        {Indent, "a\r\nb\rc", "\ta\r\n\tb\r\tc"},
        {Indent, "", "\t"},
        {RemarkLine, "a\nb\nc", "// a\nb\nc"},
        {RemarkBlock, "", "/*  */\n"},
        {RemarkBlock, "a\nb", "/* a\nb */\n"},
        {UpperCase, "straße é ÿ µ define_1", "STRAßE É ÿ µ DEFINE_1"},
        {LowerCase, "ÀB ÞX", "àb þx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command(QString::fromUtf8(c.before)), QString::fromUtf8(c.after)) << c.before;
}

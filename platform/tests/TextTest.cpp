/*
 * Checks rtbText as a text buffer that keeps each byte and has a selection, which find sets, span
 * extends and setSelText replaces.
 */
#include "GameText.h"
#include "TestEnv.h"
#include "rtbText.h"

#include <gtest/gtest.h>

TEST(rtbText, EveryByteSurvivesLoadAndSave)
{
    TestEnv env;
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // CRLF, a lone LF and a lone CR would come back changed if loading or saving translated line
    // ends.
    all += "\r\n\n\r";
    const QString in = env.write("all.bin", all);
    rtbText t;
    ASSERT_TRUE(t.load(in));
    EXPECT_EQ(t.text().size(), all.size());
    ASSERT_TRUE(t.save(env.file("out.bin")));
    EXPECT_EQ(env.read("out.bin"), all);
    EXPECT_FALSE(t.load(env.file("missing.cfg")));
}

TEST(rtbText, FindSpanAndReplaceALine)
{
    rtbText t;
    t.setText("[Setup]\r\nSocketNumber = 1234\r\nNumberPlayers = 2\r\n");
    EXPECT_EQ(t.find("zzz"), -1);
    const int at = t.find("socketnumber");
    EXPECT_EQ(at, 9);
    EXPECT_EQ(t.selText(), "SocketNumber");
    t.span("\r\n", true);
    EXPECT_EQ(t.selText(), "SocketNumber = 1234");
    t.setSelText("SocketNumber = ~");
    EXPECT_EQ(t.text(), "[Setup]\r\nSocketNumber = ~\r\nNumberPlayers = 2\r\n");
    // The selection is left empty behind the new text: 9 characters of "[Setup]\r\n" and 16 of
    // "SocketNumber = ~" make 25.
    EXPECT_EQ(t.selStart(), 25);
    EXPECT_EQ(t.selLength(), 0);

    // From a position, and the span over a set.
    EXPECT_EQ(t.find("number", 16), 27);
    t.setSelStart(0);
    t.setSelLength(1);
    // Without the flag, span runs over characters of the set; with true, as above, it runs up to
    // the first one.
    t.span("Setup[]");
    EXPECT_EQ(t.selText(), "[Setup]");

    // Inserting at the end.
    t.setSelStart(int(t.text().size()));
    t.setSelText("X=1\r\n");
    EXPECT_TRUE(t.text().endsWith("NumberPlayers = 2\r\nX=1\r\n"));
    EXPECT_EQ(t.selStart(), t.text().size());
}

/*
 * Checks the text buffer and the code page conversion, through real files where bytes must
 * survive. The first two tests drive rtbText as an editor of settings files would: find a key,
 * widen to the line's end, replace. The other two fix which characters the code page holds and
 * that a refusal changes neither the output bytes nor the file.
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
    // Mixed line ends follow the 256 single bytes, so any translation of CR or LF would change the
    // size or the content.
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
    // "[Setup]" takes 7 characters and its CR LF 2 more, so the key starts at 9; the case of the
    // search text does not matter.
    EXPECT_EQ(at, 9);
    EXPECT_EQ(t.selText(), "SocketNumber");
    t.span("\r\n", true);
    EXPECT_EQ(t.selText(), "SocketNumber = 1234");
    t.setSelText("SocketNumber = ~");
    EXPECT_EQ(t.text(), "[Setup]\r\nSocketNumber = ~\r\nNumberPlayers = 2\r\n");
    // The caret stands behind the 16 inserted characters: 9 + 16 = 25.
    EXPECT_EQ(t.selStart(), 25);
    EXPECT_EQ(t.selLength(), 0);

    // From a position, and the span over a set.
    EXPECT_EQ(t.find("number", 16), 27);
    t.setSelStart(0);
    t.setSelLength(1);
    // The selected "[" is itself in the set, but the widening looks only at what follows it and
    // stops at the CR.
    t.span("Setup[]");
    EXPECT_EQ(t.selText(), "[Setup]");

    // Inserting at the end.
    t.setSelStart(int(t.text().size()));
    t.setSelText("X=1\r\n");
    EXPECT_TRUE(t.text().endsWith("NumberPlayers = 2\r\nX=1\r\n"));
    EXPECT_EQ(t.selStart(), t.text().size());
}

TEST(CodePageText, EveryByteRoundTripsAndHighBytesAreTheirCharacters)
{
    TestEnv env;
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = formats::gametext::fromCodePage(all);
    ASSERT_EQ(text.size(), 256);
    // 0x81, 0x8d and 0x9d are among the unused bytes and read as control characters. The euro sign
    // at 0x80 needs Qt's converter, as the one-byte fallback would give U+0080.
    const struct {
        int byte;
        char16_t character;
    } cases[] = {{0x41, u'A'},      {0x80, u'\u20ac'}, {0x81, u'\u0081'}, {0x85, u'\u2026'},
                 {0x8d, u'\u008d'}, {0x92, u'\u2019'}, {0x93, u'\u201c'}, {0x96, u'\u2013'},
                 {0x97, u'\u2014'}, {0x9d, u'\u009d'}, {0x9f, u'\u0178'}, {0xa0, u'\u00a0'},
                 {0xe9, u'\u00e9'}, {0xff, u'\u00ff'}};
    for (const auto& c : cases)
        EXPECT_EQ(text[c.byte], QChar(c.character)) << c.byte;

    QByteArray back;
    ASSERT_TRUE(formats::gametext::toCodePage(text, &back));
    EXPECT_EQ(back, all);
    const QString in = env.write("all.tcs", all);
    QString read;
    ASSERT_TRUE(formats::gametext::readCodePageText(in, &read));
    ASSERT_TRUE(formats::gametext::writeCodePageText(env.file("out.tcs"), read));
    EXPECT_EQ(env.read("out.tcs"), all);
}

TEST(CodePageText, ACharacterWithoutAByteIsRefusedAndNothingWritten)
{
    TestEnv env;
    const QString path = env.write("kept.tcs", "kept");
    // U+0080 is refused although it is below 0x100, because byte 0x80 already stands for the euro
    // sign. The last two texts are a character outside the 16-bit range and half a surrogate pair.
    for (const QString& text :
         {QString::fromUtf16(u"a\u0100b"), QString::fromUtf16(u"\u0080"), QString::fromUtf16(u"x\u4e00"),
          QString::fromUcs4(U"ok \U0001F600"), QString(QChar(0xd800))}) {
        QByteArray bytes = "unchanged";
        EXPECT_FALSE(formats::gametext::toCodePage(text, &bytes)) << text.toStdString();
        EXPECT_EQ(bytes, "unchanged");
        QString error;
        EXPECT_FALSE(formats::gametext::writeCodePageText(path, text, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(env.read("kept.tcs"), "kept");
    }
    // The curly quote at 2 has a byte, so the search goes on to U+0100 at 4. In the next text the
    // answer is the start of the surrogate pair.
    EXPECT_EQ(formats::gametext::firstOutsideCodePage(QString::fromUtf16(u"ab\u2019c\u0100")), 4);
    EXPECT_EQ(formats::gametext::firstOutsideCodePage(QString::fromUcs4(U"a\U0001F600")), 1);
    EXPECT_EQ(formats::gametext::firstOutsideCodePage(QString::fromUtf16(u"\u20ac\u2014")), -1);
}

#include "ColorizeKeywords.h"

#include "EditorTestUtil.h"

#include <gtest/gtest.h>

using namespace colorize;

namespace colorize {
void PrintTo(const ColourRun& r, std::ostream* os)
{
    *os << '{' << r.position << ", " << r.length << ", " << int(r.colour) << '}';
}
} // namespace colorize

namespace {

// The text with each run written "[R:...]", "[B:...]" or "[G:...]".
QString marked(const QString& text, const QList<ColourRun>& runs)
{
    QString out;
    int at = 0;
    for (const ColourRun& r : runs) {
        out += text.mid(at, r.position - at);
        const char tag = r.colour == Colour::Red     ? 'R'
                         : r.colour == Colour::Blue  ? 'B'
                         : r.colour == Colour::Green ? 'G'
                                                     : 'K';
        out += u'[' + QChar(tag) + u':' + text.mid(r.position, r.length) + u']';
        at = r.position + r.length;
    }
    return out + text.mid(at);
}

QString colourOf(const QString& text, const QList<ColourRun>& notBlack = {})
{
    return marked(text, ColorizeKeywords(text, notBlack));
}

} // namespace

TEST(ColorizeKeywords, ColoursEachPassAsATable)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        // Comments: the search after "*/" meets its "/", which takes the blank after it.
        {"define GREEN 1 // define x\nactor FOO 0 /* ai */ move",
         "[R:define] GREEN 1 [G:// define x]\n[R:actor] FOO 0 [G:/* ai */ ][R:move]"},
        // "definequote" and "definesound": passes 10 to 17 are not run.
        {"definequote 1 HI\ndefinelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\ndefinesound 1 A.VOC 0 0 0 0 "
         "0\n"
         "actor X",
         "[R:definequote] 1 HI\n[B:definelevelname] 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\n[R:definesound] 1 "
         "A.VOC 0 "
         "0 0 0 0\nactor X"},
        {"definequote 1 HI\ndefinelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\nxdefinesoundx 1 A.VOC 0 0 0 "
         "0 0\n"
         "actor X",
         "[R:definequote] 1 HI\n[B:definelevelname] 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\nxdefinesoundx 1 "
         "A.VOC 0 0 0 "
         "0 0\n[R:actor] X"},
        // No "definequote": passes 5 to 9 are not run, 10 to 17 are.
        {"definelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\ndefinesound 1 A.VOC 0 0 0 0 0\nuseractor "
         "notenemy X\n"
         "actor X\n// gamestartup 1\nDEFINE Y 2",
         "definelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\ndefinesound 1 A.VOC 0 0 0 0 0\n[R:useractor] "
         "notenemy "
         "X\n[R:actor] X\n[G:// gamestartup 1]\n[R:DEFINE] Y 2"},
        {"/*/ x", "[G:/*/ ]x"},
        // A lone "/" takes the character after it; an unclosed "/*" runs to the end.
        {"state a/b ends /* open\nmove", "[R:state] a[G:/b] [R:ends] [G:/* open\nmove]"},
        // Whole words only: an earlier pass colouring part of a longer word would leave it half black.
        {"definequote 1 x\nuseractor y\nmusic 0 a.mid",
         "[R:definequote] 1 x\n[R:useractor] y\n[R:music] 0 a.mid"},
        {"gamestartup 1 2\n/* gamestartup */", "[R:gamestartup] 1 2\n[G:/* gamestartup */]"},
        {"// a /* b\nactor x", "[G:// a /* b]\n[R:actor] x"},
        {"// a\u2029actor\r// b", "[G:// a]\u2029[R:actor]\r[G:// b]"},
        {"x */ actor", "x *[G:/ ][R:actor]"},
        {"/actor a/", "[G:/a]ctor a[G:/]"}, // a keyword partly green keeps its colours
        {"actor/*\n*/", "[R:actor][G:/*\n*/]"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(ColorizeKeywords, KeepsTheColoursOfTextColouredBefore)
{
    // A keyword touching a coloured character stays as it is; a comment is coloured over it.
    const QString text = QStringLiteral("actor a\nmove // b");
    const QList<ColourRun> before = {{4, 1, Colour::Red}, {14, 3, Colour::Blue}};
    EXPECT_EQ(colourOf(text, before), QStringLiteral("actor a\n[R:move] [G:// b]"));
}

TEST(ColorizeKeywords, GivesRunsInOrderWithTheirColours)
{
    const QList<ColourRun> runs = ColorizeKeywords(QStringLiteral("definequote 1 x\ndefinelevelname a // c"));
    const QList<ColourRun> expected = {{0, 11, Colour::Red}, {16, 15, Colour::Blue}, {34, 4, Colour::Green}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(rgb(Colour::Red), 0xC80000u);
    EXPECT_EQ(rgb(Colour::Blue), 0x0000C0u);
    EXPECT_EQ(rgb(Colour::Green), 0x008000u);
    EXPECT_EQ(rgb(Colour::Black), 0x000000u);
}

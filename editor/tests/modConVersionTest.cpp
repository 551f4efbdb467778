/*
 * Checks the conversion of an older user script, which works on text with "\n" line ends. Convert
 * performs the replacing and inserting steps on whatever it is given; ConvertUserCon first refuses
 * unsuitable text and also appends the block from GetNewSounds. A Conversion carries the new text,
 * the spans that were written, the edits that lead there and the anchors not found. The helpers
 * turn these into comparable strings: marked puts the written spans in double braces, and applied
 * replays the edits on the input.
 */
#include "modConVersion.h"

#include "EditorTestUtil.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace modConVersion;

namespace modConVersion {
// Has to stand in the namespace of Span, where the test library finds it by argument-dependent
// lookup. A failed comparison then prints position and length instead of raw bytes.
void PrintTo(const Span& s, std::ostream* os)
{
    *os << '{' << s.position << ", " << s.length << '}';
}
} // namespace modConVersion

namespace {

// Takes its argument by value, so the replacement works on a copy and the caller's text keeps its
// CR LF.
QString lf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Reads the bytes unchanged, CR LF included. Latin-1 maps one byte to one character, so toLatin1
// gives the same bytes back. A file that cannot be opened fails the test but yields an empty text,
// and the test goes on.
QString readData(const char* name)
{
    QFile file(QStringLiteral(EDITOR_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromLatin1(file.readAll());
}

// The text with what the conversion wrote inside "{{" and "}}".
QString marked(const Conversion& c)
{
    QString out;
    int at = 0;
    for (const Span& s : c.written) {
        out += c.text.mid(at, s.position - at) + QStringLiteral("{{") + c.text.mid(s.position, s.length) +
               QStringLiteral("}}");
        at = s.position + s.length;
    }
    return out + c.text.mid(at);
}

// What a widget does with the edits.
QString applied(QString text, const QList<Edit>& edits)
{
    // Applied in list order, with positions that count in the text as the earlier edits left it.
    // Sorting the list, or measuring positions in the original text, would put later edits in the
    // wrong place.
    for (const Edit& e : edits)
        text.replace(e.position, e.length, e.text);
    return text;
}

// This block and the ones below are spelled out here, not fetched from the converter, so a change
// to the converter's text makes the tests fail.
const QString blockA = QStringLiteral("define YELLHURTSOUNDSTRENGTHMP   50\n"
                                      "define MAXXSTRETCH 70\n"
                                      "define MAXYSTRETCH 70\n"
                                      "define MINXSTRETCH 9\n"
                                      "define MINYSTRETCH 8\n");
// Ends with a line break of its own, and the break after the replaced list is kept as well, so an
// empty line follows it in the results.
const QString blockE =
    QStringLiteral("gamestartup     DEFAULTVISIBILITY GENERICIMPACTDAMAGE MAXPLAYERHEALTH\n"
                   "                STARTARMORHEALTH  RESPAWNACTORTIME RESPAWNITEMTIME\n"
                   "                RUNNINGSPEED GRAVITATIONALCONSTANT RPGBLASTRADIUS\n"
                   "                PIPEBOMBRADIUS SHRINKERBLASTRADIUS TRIPBOMBBLASTRADIUS\n"
                   "                MORTERBLASTRADIUS BOUNCEMINEBLASTRADIUS SEENINEBLASTRADIUS\n"
                   "                MAXPISTOLAMMO MAXSHOTGUNAMMO MAXCHAINGUNAMMO\n"
                   "                MAXRPGAMMO MAXHANDBOMBAMMO MAXSHRINKERAMMO\n"
                   "                MAXDEVISTATORAMMO MAXTRIPBOMBAMMO MAXFREEZEAMMO\n"
                   "                MAXGROWAMMO CAMERASDESTRUCTABLE NUMFREEZEBOUNCES\n"
                   "                FREEZERHURTOWNER QSIZE TRIPBOMBLASERMODE\n");
// Ends in "music 1" without a line break, because it replaces just those words. The rest of the
// old line follows: "music 1 a.mid" ends up with " a.mid" after the block.
const QString blockI =
    QStringLiteral("music 4 missimp.mid prepd.mid bakedgds.mid cf.mid lemchill.mid\n"
                   "       pob.mid warehaus.mid layers.mid floghorn.mid depart.mid restrict.mid\n"
                   "\n"
                   "music 1");
const QString blockL =
    QStringLiteral("definesound STORE_MUSIC         muzak028.voc       0   0 254   0 6144\n"
                   "definesound STORE_MUSIC_BROKE   muzakdie.voc       0   0   0   0 6144\n");
const QString stampWords = QStringLiteral("Converted to 1.4/1.5 by Morvane");

} // namespace

TEST(modConVersion, ConvertsTheTestScriptAsWorkedOutByHand)
{
    const QString input = lf(readData("UserCon13.con"));
    const QString expected = lf(readData("UserCon13.converted.marked"));
    const Conversion c = ConvertUserCon(input, 7);
    EXPECT_TRUE(c.refusal.isEmpty());
    // The caret passed in was 7. A conversion that goes through sends it to the start, while a
    // refused one hands it back as it was.
    EXPECT_EQ(c.caret, 0);
    EXPECT_EQ(c.notFound, QStringList());
    EXPECT_TRUE(c.notice().isEmpty());
    EXPECT_EQ(marked(c), expected);
    // The edits and the finished text must tell the same story, since an editor that applies the
    // edits never takes over c.text as a whole.
    EXPECT_EQ(applied(input, c.edits), c.text);

    // Saved with CR LF, as the file was read.
    QString saved = c.text;
    saved.replace(u'\n', QStringLiteral("\r\n"));
    QString savedExpected = readData("UserCon13.converted.marked");
    // This copy is read without lf, so once the braces are gone it holds the CR LF line ends that
    // a saved file should have.
    savedExpected.remove(QStringLiteral("{{")).remove(QStringLiteral("}}"));
    EXPECT_EQ(saved.toLatin1(), savedExpected.toLatin1());
}

TEST(modConVersion, EditsAsEachStepSays)
{
    // Fragments, one or a few per kind of step. In the SLIM_ROAM row the value sought is "0   0":
    // the end of "10   0" is passed over because it starts inside a longer number, and the single
    // space in "0 0" does not match, so the later pair is replaced. Deleted text leaves no braces,
    // as nothing was written there.
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        // The stamp stands inside a comment: bare below a line that leaves "/*" open, else after "//".
        {"/*\nx", "/*{{\n" + stampWords + "}}\nx"},
        {"/* one line */\nx", "/* one line */{{\n// " + stampWords + "}}\nx"},
        {"// see /*\nx", "// see /*{{\n// " + stampWords + "}}\nx"},
        {"/* a */ b /* c\nx", "/* a */ b /* c{{\n" + stampWords + "}}\nx"},
        // Replace to line end keeps the line break; block A ends with one, so an empty line follows.
        {"define YELLHURTSOUNDSTRENGTHMP   50 // x\ny", "{{" + blockA + "}}\ny"},
        {"define SWEARFREQUENCY 1\n// define SWEARFREQUENCY 2\ndefine SWEARFREQUENCY 3",
         "\n// \ndefine SWEARFREQUENCY 3"},
        {"a\n// Adds rand()%5 (0 to 5) b\nc", "a\n\nc"},
        // The box line after the MISC heading, not the one above it; nothing without the heading.
        {"// ******************\n// MISC GAME SETTINGS\n// ************************\nx",
         "// ******************\n// MISC GAME SETTINGS\n// ************************{{\n\n"
         "define SWEARFREQUENCY          100      // The lower, the less.}}\nx"},
        {"// ******************\nx", "// ******************\nx"},
        {"define RUNNINGSPEED 53200\nx",
         "define RUNNINGSPEED 53200{{\ndefine GRAVITATIONALCONSTANT 176}}\nx"},
        {"define RUNNINGSPEED   53200", "define RUNNINGSPEED   53200"},
        // Edit line: every occurrence to the line end, ignoring case, and rewritten even without one.
        {"define HBOMBTOUGH 1000 // hb\nx", "{{define ROBOTMOUSESTRENGTH 450 // hb}}\nx"},
        {"definequote 28 < EMPTY >", "{{definequote 28 WILL ALWAYS HAVE NO FUTURE}}"},
        {"definequote 280 < EMPTY >", "definequote 280 < EMPTY >"},
        {"music 0 itsgreen.mid", "{{music 0 BRIEFING.MID}}"},
        {"define SHRINKERBLASTRADIUS 600\nx", "{{define SHRINKERBLASTRADIUS 600}}\nx"},
        {"x definesound SHRINKER_FIRE a4.voc 1024 4\n4", "x {{definesound SHRINKER_FIRE a5.voc 1025 5}}\n4"},
        {"definelevelname 0 8 E1L9.map 00:00 00:00 MULTIPLAYER 3",
         "{{definelevelname 0 8 E1L9.map 12:48 16:32 VOID ZONE}}"},
        {"definesound BAR_MUSIC b3.voc 3\nz", "{{definesound BAR_MUSIC b2.voc 2\n" + blockL + "}}\nz"},
        // Next value: the first whole-word value after the anchor, on whatever line.
        {"definesound SLIM_ROAM a.voc 100 0\nx 10   0 0   0 y",
         "definesound SLIM_ROAM a.voc 100 0\nx 10   0 {{-256  256}} y"},
        {"definesound STEAM_HISSING s1.voc 1   8192 0", "definesound STEAM_HISSING s1.voc {{0 10240}} 0"},
        // Replace hit: only the anchor's characters.
        {"music 1 a.mid", "{{" + blockI + "}} a.mid"},
        {"definesound ENDSEQVOL3SND1 x", "{{// definesound ENDSEQVOL3SND1}} x"},
        // The gamestartup list: from the first one outside a comment to FREEZERHURTOWNER.
        {"gamestartup A\n B FREEZERHURTOWNER\nx", "{{" + blockE + "}}\nx"},
        {"// gamestartup list\nline\ngamestartup A FREEZERHURTOWNER\n",
         "// gamestartup list\nline\n{{" + blockE + "}}\n"},
        {"/* gamestartup\n*/ gamestartup A FREEZERHURTOWNER",
         "/* gamestartup{{\n" + stampWords + "}}\n*/ {{" + blockE + "}}"},
        {"gamestartup A", "gamestartup A"},
        // The old note on the number of sounds stays.
        {"// Duke may have up to 348 different sounds, currently there are aprox. 254 slots used.",
         "// Duke may have up to 348 different sounds, currently there are aprox. 254 slots used."},
    };
    for (const Case& c : cases) {
        // Convert is called directly because ConvertUserCon would refuse most of these fragments,
        // which have no definelevelname, and would append the sounds to the rest.
        const Conversion result = Convert(c.text);
        EXPECT_EQ(marked(result), c.expected) << c.text.toStdString();
        // Runs for the unchanged fragments too, where the edits have to leave the text as it is.
        EXPECT_EQ(applied(c.text, result.edits), result.text) << c.text.toStdString();
    }
}

TEST(modConVersion, RefusesConvertedScriptsAndOtherFiles)
{
    const QString converted = QStringLiteral("This con appears to already be version 1.4/1.5 compatible.");
    const QString notUser = QStringLiteral("This does not appear to be a user.con file.");
    // The refusal is held by reference, so the two message strings above have to outlive the
    // table. The first row shows that the word counts in lower case and within a comment.
    struct Case {
        const char* text;
        const QString& refusal;
    } cases[] = {
        {"// uses qsize\ndefinelevelname 0 0 E1L1.map 01:45 00:53 X", converted},
        {"define MYQSIZES 1\ndefinelevelname", converted}, // plain: inside a longer word too
        {"", notUser},
        {"define X 1", notUser},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const Conversion result = ConvertUserCon(text, 3);
        EXPECT_EQ(result.refusal, c.refusal) << c.text;
        EXPECT_EQ(result.text, text);
        // The caret comes back as given, 3 even for the empty text, where it is not a valid
        // position; a refused call works nothing out.
        EXPECT_EQ(result.caret, 3);
        EXPECT_TRUE(result.edits.isEmpty());
        EXPECT_TRUE(result.written.isEmpty());
    }
}

TEST(modConVersion, AppendsTheNewSoundsToAMinimalScript)
{
    // The one word definelevelname is enough to be accepted as a user script, while the steps'
    // anchors are missing. What gets written is therefore the sound block alone.
    const QString text = QStringLiteral("definelevelname 0 0 E1L1.map 01:45 00:53 HOLLYWOOD HOLOCAUST");
    const Conversion c = ConvertUserCon(text, 10);
    const QString sounds = lf(GetNewSounds());
    EXPECT_EQ(c.text, text + u'\n' + sounds);
    // A single span that starts at the old end of the text. Its length is one more than the block
    // because the line break put before it counts as written.
    EXPECT_EQ(c.written, QList<Span>({{int(text.size()), int(sounds.size()) + 1}}));
    EXPECT_EQ(c.caret, 0);
    // The list keeps the order of the steps, and the stamp's anchor comes first. Calling value(0)
    // gives an empty string on an empty list, so a failure here is reported and does not stop the
    // program.
    EXPECT_EQ(c.notFound.value(0), QStringLiteral("/*"));
    EXPECT_EQ(c.notice(),
              QStringLiteral("The conversion is done, but %1 parts of the script were not found in "
                             "the text and were left as they were.")
                  .arg(c.notFound.size()));
    EXPECT_TRUE(c.noticeDetails().startsWith(QStringLiteral("/*\n")));
}

TEST(modConVersion, ListsEachAnchorThatIsMissing)
{
    QString text = lf(readData("UserCon13.con"));
    // The lines are matched with their exact spacing. If the data file is laid out differently,
    // nothing is removed and the comparison of notFound fails.
    text.remove(QStringLiteral("define GOTTASMART              500\n"));
    text.remove(QStringLiteral("definesound SQUISHED      squish1.voc  0   0   0  0   0\n"));
    const Conversion c = ConvertUserCon(text, 0);
    EXPECT_EQ(c.notFound, QStringList({"define GOTTASMART", "definesound SQUISHED"}));
    EXPECT_EQ(c.notice(),
              QStringLiteral("The conversion is done, but 2 parts of the script were not found in the "
                             "text and were left as they were."));
    EXPECT_EQ(c.noticeDetails(), QStringLiteral("define GOTTASMART\ndefinesound SQUISHED"));

    // Takes out only the words, leaving the number on its line, which is enough for the anchor to
    // be missed. One missing anchor also switches the notice to its singular wording.
    const Conversion one = ConvertUserCon(lf(readData("UserCon13.con")).remove("define GOTTASMART"), 0);
    EXPECT_EQ(one.notFound, QStringList({"define GOTTASMART"}));
    EXPECT_EQ(one.notice(),
              QStringLiteral("The conversion is done, but 1 part of the script was not found in the "
                             "text and was left as it was."));
}

TEST(modConVersion, ConvertTwiceDoublesTheInsertedLines)
{
    // Convert does not look for an earlier conversion, so a second pass finds its insertion points
    // again and repeats the lines. Keeping converted scripts out is the task of ConvertUserCon,
    // which callers should go through.
    const QString once = Convert(lf(readData("UserCon13.con"))).text;
    const QString twice = Convert(once).text;
    // The trailing space ties the count to the define with its value; a longer name that begins
    // the same way would not be counted.
    EXPECT_EQ(once.count(QStringLiteral("define MAXGROWAMMO ")), 1);
    EXPECT_EQ(twice.count(QStringLiteral("define MAXGROWAMMO ")), 2);
    EXPECT_EQ(twice.count(QStringLiteral("definesound BOS4_LAY ")), 2);
    EXPECT_FALSE(once.contains(QStringLiteral("definesound JOKE"))); // Convert alone adds no sound block
}

TEST(modConVersion, NewSoundsAreTheFixedBlock)
{
    const QString sounds = GetNewSounds();
    const QByteArray bytes = sounds.toLatin1();
    // Size and hash together fix the block byte for byte, line ends included. A deliberate change
    // to the sounds has to update both, and the line counts below where they shift.
    EXPECT_EQ(bytes.size(), 4734);
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
              QByteArray("c3b10bd4adf27290ee8a7076ce71627ad599556123a955e25b1d6ab3f552bf9e"));
    QStringList lines = sounds.split(QStringLiteral("\r\n"));
    // The split leaves an empty piece after the final CR LF. It must be taken off before counting,
    // or there would be 72 lines and five empty ones; what remains is 67 filled lines and 4 empty.
    EXPECT_EQ(lines.takeLast(), QString()); // the last line ends in CR LF too
    EXPECT_EQ(lines.size(), 71);
    EXPECT_EQ(lines.count(QString()), 4);
    EXPECT_EQ(lines.first(),
              QStringLiteral("definesound SUPERMARKET            aisle402.voc    0   0   0   4   0"));
}

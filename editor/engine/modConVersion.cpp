/*
 * Turns an older CON script into a 1.4/1.5 one by a fixed run of text edits, each tied to an
 * anchor phrase. Convert() loads the text into a Script, runSteps() applies the edits in order,
 * and result() hands back the new text, the edits, the stretches written and the anchors that were
 * missing. A missing anchor is noted and its step skipped, while later independent steps still
 * run. The steps share one text, so several rely on what earlier ones wrote or blanked.
 * ConvertUserCon() puts two checks in front and appends a list of sounds.
 */
#include "modConVersion.h"

#include "ConSearch.h"

#include <algorithm>
#include <vector>

namespace modConVersion {

namespace {

// The texts that the conversion writes, a line an entry.
const char* const blockA[] = {
    "define YELLHURTSOUNDSTRENGTHMP   50",
    "define MAXXSTRETCH 70",
    "define MAXYSTRETCH 70",
    "define MINXSTRETCH 9",
    "define MINYSTRETCH 8",
};

// The empty first entry leaves a blank line between the heading and the define. runSteps() blanks
// older SWEARFREQUENCY lines before this one goes in.
const char* const blockB[] = {
    "",
    "define SWEARFREQUENCY          100      // The lower, the less.",
};

const char* const blockC[] = {
    "define TRIPBOMBLASERMODE        0     // 0 = always visable",
    "                                      // 1 = transluscense",
    "                                      // 2 = invisible w/o IR goggles",
    "                                      // 3 = totally invisible",
};

// ConvertUserCon() takes the name QSIZE as the sign of a converted script, so writing it here also
// makes a second conversion refuse to run.
const char* const blockD[] = {
    "define QSIZE                    64      // total number of active",
    "                                        // bullet holes, blood,",
    "                                        // footprints, money, ect...",
    "                                        // (max 1024)",
};

// The game reads these values by position, so the order of the names must not change. They have to
// be defined in the script as well, which is why other steps add defines for
// GRAVITATIONALCONSTANT, MAXGROWAMMO, QSIZE and TRIPBOMBLASERMODE.
const char* const blockE[] = {
    "gamestartup     DEFAULTVISIBILITY GENERICIMPACTDAMAGE MAXPLAYERHEALTH",
    "                STARTARMORHEALTH  RESPAWNACTORTIME RESPAWNITEMTIME",
    "                RUNNINGSPEED GRAVITATIONALCONSTANT RPGBLASTRADIUS",
    "                PIPEBOMBRADIUS SHRINKERBLASTRADIUS TRIPBOMBBLASTRADIUS",
    "                MORTERBLASTRADIUS BOUNCEMINEBLASTRADIUS SEENINEBLASTRADIUS",
    "                MAXPISTOLAMMO MAXSHOTGUNAMMO MAXCHAINGUNAMMO",
    "                MAXRPGAMMO MAXHANDBOMBAMMO MAXSHRINKERAMMO",
    "                MAXDEVISTATORAMMO MAXTRIPBOMBAMMO MAXFREEZEAMMO",
    "                MAXGROWAMMO CAMERASDESTRUCTABLE NUMFREEZEBOUNCES",
    "                FREEZERHURTOWNER QSIZE TRIPBOMBLASERMODE",
};

// These are three of the four enemy rows that the property pane shows for "Duke15". The fourth,
// BOSS4STRENGTH, is added by its own step below BOSS3STRENGTH.
const char* const blockF[] = {
    "define NEWBEASTSTRENGTH         300",
    "define NEWBEASTSCRATCHAMOUNT   -22",
    "define DOLPHINSTRENGTH          50",
};

// Goes in below quote 121, so the numbering continues at 122. Volumes count from 0: volume 3 named
// here is the one that the level lines of blockH belong to.
const char* const blockG[] = {
    "definequote 122       <Please Leave Blank>",
    "definequote 123       AMMO FOR EXPANDER",
    "definequote 124       MAP HAS A DIFFERENT NUMBER OF PLAYERS",
    "",
    "// Volume titles cannot excede 32 characters.",
    "definevolumename 0 L.A. MELTDOWN",
    "definevolumename 1 LUNAR APOCALYPSE",
    "definevolumename 2 SHRAPNEL CITY",
    "definevolumename 3 THE BIRTH",
    "",
    "// Skill titles cannot excede 32 characters.",
    "defineskillname 0 PIECE OF CAKE",
    "defineskillname 1 LET'S ROCK",
    "defineskillname 2 COME GET SOME",
    "defineskillname 3 DAMN I'M GOOD",
};

// The first number is the volume and the second the level, both counted from 0, so "3 0" is the
// first level of the fourth volume.
const char* const blockH[] = {
    "",
    "definelevelname 3 0 E4L1.map 03:04 01:32 IT'S IMPOSSIBLE",
    "definelevelname 3 1 E4L2.map 04:00 02:00 DUKE-BURGER",
    "definelevelname 3 2 E4L3.map 03:30 01:45 SHOP-N-BAG",
    "definelevelname 3 3 E4L4.map 06:32 03:16 BABE LAND",
    "definelevelname 3 4 E4L5.map 02:02 01:01 PIGSTY",
    "definelevelname 3 5 E4L6.map 03:04 01:52 GOING POSTAL",
    "definelevelname 3 6 E4L7.map 01:24 00:42 XXX-STACY",
    "definelevelname 3 7 E4L8.map 03:18 01:59 CRITICAL MASS",
    "definelevelname 3 8 E4L9.map 05:02 02:51 DERELICT",
    "definelevelname 3 9 E4L10.map 10:50 05:25 THE QUEEN",
    "definelevelname 3 10 E4L11.map 04:20 02:10 AREA 51",
};

// Takes the place of the words "music 1" alone and ends with the same words. The file names that
// followed them on the old line therefore follow the last line here, which is why this block must
// be written without a closing line break.
const char* const blockI[] = {
    "music 4 missimp.mid prepd.mid bakedgds.mid cf.mid lemchill.mid",
    "       pob.mid warehaus.mid layers.mid floghorn.mid depart.mid restrict.mid",
    "",
    "music 1",
};

// Opens with a new LIZARD_BEG line, because runSteps() blanks the old one just before this block
// is inserted.
const char* const blockJ[] = {
    "definesound LIZARD_BEG    chokn12.voc         0   0   3  0   0",
    "",
    "// Newbeast",
    "definesound NEWBEAST_ROAM     blroam2a.voc     -128 128    3   0   0",
    "definesound NEWBEAST_RECOG    blrec4b.voc      1400   0    3   0   0",
    "definesound NEWBEAST_ATTACK   blrip1a.voc     -150  150    3   0   0",
    "definesound NEWBEAST_ATTACKMISS blrip1b.voc     -256  256  3   0   0",
    "definesound NEWBEAST_PAIN     blpain1b.voc      -256  256  3   0   0",
    "definesound NEWBEAST_DYING    bldie3a.voc        1200  100 3   0   0",
    "definesound NEWBEAST_SPIT     blspit1a.voc      -128 128   0   0   0",
};

const char* const blockK[] = {
    "// BOSS4",
    "definesound BOS4_ROAM     bqroam2a.voc          1024 1024  255 0  0",
    "definesound BOS4_RECOG    bqrec2a.voc           1024 1024  255 0  3084",
    "definesound BOS4_ATTACK   bqshock3.voc          1024 1024  255 0  0",
    "definesound BOS4_PAIN     bqpain2a.voc          1024 1024  255 0  0",
    "definesound BOS4_DYING    bqdie1a.voc           1024 1024  255 0  0",
    "definesound BOS4_LAY      bqegg1a.voc           1024 1024  255 0  0",
};

const char* const blockL[] = {
    "definesound STORE_MUSIC         muzak028.voc       0   0 254   0 6144",
    "definesound STORE_MUSIC_BROKE   muzakdie.voc       0   0   0   0 6144",
};

const char* const blockM[] = {
    "definesound JIBBED_ACTOR13      LETGOD01.VOC      0   0   255 12  0",
    "definesound JIBBED_ACTOR14      getcrap1.voc      0   0    0  12   0",
    "definesound JIBBED_ACTOR15      guysuk01.voc    0   0    0  12   0",
};

// Used in two ways: GetNewSounds() hands the list out with CR LF line ends, and ConvertUserCon()
// appends it to the script with plain LF. The empty entries become blank lines between the groups.
const char* const blockSounds[] = {
    "definesound SUPERMARKET            aisle402.voc    0   0   0   4   0",
    "definesound MOUSEANNOY             annoy03.voc     0   0   0   4   0",
    "definesound BOOKEM                 bookem03.voc    0   0   0   4   0",
    "definesound SUPERMARKETCRY         cry01.voc       0   0   0   4   0",
    "definesound DESTRUCT               detruct2.voc    0   0 255   0   0",
    "definesound EATFOOD                eat08.voc       0   0   0  12   0",
    "definesound MAKEMYDAY              makeday1.voc    0   0   0   4   0",
    "definesound WITNESSSTAND           sohelp02.voc    0   0   0   4   0",
    "definesound VACATIONSPEECH         vacatn01.voc    0   0   0  12   0",
    "definesound YIPPEE1                yippie01.voc    0   0 255  12   0",
    "definesound YOHOO1                 yohoho01.voc    0   0 128   4   0",
    "definesound YOHOO2                 yohoho09.voc    0   0 128   4   0",
    "definesound DOLPHINSND             dolphin.voc  -512 512   0   0   0",
    "definesound TOUGHGALSND1           dom03.voc       0   0   0   0   0",
    "definesound TOUGHGALSND2           dom09.voc       0   0   0   0   0",
    "definesound TOUGHGALSND3           dom11.voc       0   0   0   0   0",
    "definesound TOUGHGALSND4           dom12.voc       0   0   0   0   0",
    "definesound TANK_ROAM              tank3a.voc      0   0   255 0 6000",
    "",
    "definesound VOL4_1                 jacuzzi2.voc    0   0   0   1   0",
    "definesound VOL4_2                 typing.voc      0   0   0   1   0",
    "definesound COOKINGDEEPFRIER       deepfry1.voc    0   0   0   0   0",
    "definesound WHINING_DOG            dogwhine.voc    0   0   0   0   0",
    "definesound DEAD_DOG               dogyelp.voc     0   0   0   0   0",
    "definesound LIGHTNING_SLAP         tclap2a.voc  -256 256   0   0   0",
    "definesound THUNDER                trumble.voc  -512 256   0   0   0",
    "definesound HAPPYMOUSESND1         sweet03.voc     0   0   0   0   0",
    "definesound HAPPYMOUSESND2         sweet04.voc     0   0   0   0   0",
    "definesound HAPPYMOUSESND3         sweet05.voc     0   0   0   0   0",
    "definesound HAPPYMOUSESND4         sweet16.voc     0   0   0   0   0",
    "definesound ALARM                  alarm1a.voc  -128 128 255   2   0",
    "definesound RAIN                   rain3a.voc     -128 128 0   2   0",
    "definesound DTAG_GREENRUN          GRUN.VOC       -128 128 255 128 0",
    "definesound DTAG_BROWNRUN          BRUN.VOC       -128 128 255 128 0",
    "definesound DTAG_GREENSCORE        GSCORE.VOC     -128 128 255 128 0",
    "definesound DTAG_BROWNSCORE        BSCORE.VOC     -128 128 255 128 0",
    "definesound SCREECH                skidcr1.voc    -128 128   4 0   0",
    "",
    "definesound INTRO4_1               intro4h1.voc    0   0   255 0   0",
    "definesound INTRO4_B               intro4h2.voc    0   0   255 0   0",
    "definesound INTRO4_2               typing.voc      0   0   255 0   0",
    "definesound INTRO4_3               introa.voc      0   0   255 0   0",
    "definesound INTRO4_4               introb.voc      0   0   255 0   0",
    "definesound INTRO4_5               clang1.voc      0   0   255 0   0",
    "definesound INTRO4_6               introc.voc      0   0   255 0   0",
    "",
    "definesound BOSS4_DEADSPEECH       abort01.voc     0   0   255  4   0",
    "definesound BOSS4_FIRSTSEE         kick01-i.voc    0   0   255 12   0",
    "definesound PARTY_SPEECH           party03.voc     0   0   255 12   0",
    "definesound POSTAL_SPEECH          postal01.voc    0   0   255  4   0",
    "definesound TGSPEECH               vocal02.voc     0   0   254  8   0",
    "definesound DOGROOMSPEECH          meat04-n.voc    0   0   255  4   0",
    "definesound SMACKED                smack02.voc     0   0   255 12   0",
    "definesound MDEVSPEECH             mdevl01.voc     0   0   255 12   0",
    "definesound AREA51SPEECH           indpnc01.voc    0   0   255  4   0",
    "definesound JEEPSOUND              jeep2a.voc      0   0   0    2   0",
    "definesound BIGDOORSLAM            cdoor1b.voc     0   0   129  0   0",
    "definesound WAVESOUND              wave1a.voc      0   0   129  3   0",
    "definesound ILLBEBACK              beback01.voc    0   0   255  4   0",
    "",
    "definesound VOL4ENDSND1            sbr1c.voc       0   0   255  0    0",
    "definesound VOL4ENDSND2            squish1a.voc    0   0   254  0    0",
    "definesound EXPANDERSHOOT          exshot3b.voc   -32 80   128  0    0",
    "definesound EXPANDERHIT            deepfry1.voc    0   0   128  0    0",
    "definesound SNAKESPEECH            escape01.voc    0   0   255  4    0",
    "definesound GETBACKTOWORK          slacker1.voc    0   0   255  0    0",
    "definesound BIGBANG                bang1.voc       0   0   255  0    0",
    "definesound HORNSND                shorn1.voc      0   0   255  2    0",
    "definesound BELLSND                sbell1a.voc     0   0   255  2    0",
    "definesound GOAWAY                 goaway.voc      0   0    4   0    0",
    "definesound JOKE                   joke.voc        0   0   128  0    0",
};
// The array's length is deduced from its type, so a line can be added to a block without changing
// a count. Breaks go between the lines, and one more follows the last line if endsWithBreak is
// set: two entries "a" and "b" give "a\nb" or "a\nb\n".
template <std::size_t N>
QString block(const char* const (&lines)[N], bool endsWithBreak, const char* lineBreak = "\n")
{
    QString out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += QLatin1String(lineBreak);
        out += QLatin1String(lines[i]);
    }
    if (endsWithBreak) out += QLatin1String(lineBreak);
    return out;
}

bool isLineBreak(QChar c)
{
    return consearch::LineBreaks.contains(c);
}

// Walks a text forward and tells whether it is inside a "//" or "/*" comment.
class CommentState
{
public:
    // Keeps a reference, so the text must outlive the walker and must not change while the walk
    // goes on. Its users therefore do their writing after the last query.
    explicit CommentState(const QString& text) : m_text(text) {}

    // Reads the characters before pos; pos never goes back.
    void advanceTo(int pos)
    {
        const int n = int(m_text.size());
        while (m_at < pos && m_at < n) {
            const QChar c = m_text[m_at];
            const QChar next = m_at + 1 < n ? m_text[m_at + 1] : QChar();
            if (m_state == Code && c == u'/' && (next == u'/' || next == u'*')) {
                m_state = next == u'/' ? Line : Block;
                m_at += 2;
            } else if (m_state == Line && isLineBreak(c)) {
                m_state = Code;
                ++m_at;
            } else if (m_state == Block && c == u'*' && next == u'/') {
                m_state = Code;
                m_at += 2;
            } else {
                ++m_at;
            }
        }
    }
    bool inComment() const { return m_state != Code; }
    bool inBlockComment() const { return m_state == Block; }

private:
    // Code is neither comment state, and it is where a text starts; a line break leaves Line but
    // not Block.
    enum { Code, Line, Block } m_state = Code;
    const QString& m_text;
    int m_at = 0;
};

// The editor's text during a conversion, with what has been written so far.
class Script
{
public:
    // m_written holds one flag for each character of m_text, 1 where the conversion wrote it. The
    // two must stay equally long, which is why changes to the text go through write().
    explicit Script(const QString& text) : m_text(text), m_written(text.size(), 0) {}

    const QString& text() const { return m_text; }

    int find(const QString& anchor, int from = 0) const
    {
        // Whole words keep an anchor from matching a longer number: "music 1" does not hit "music
        // 10".
        return consearch::find(m_text, anchor, from, consearch::WholeWord);
    }

    // Position of the line break that ends the line holding pos, or the end.
    int lineEnd(int pos) const
    {
        const int n = int(m_text.size());
        while (pos < n && !isLineBreak(m_text[pos]))
            ++pos;
        return pos;
    }

    void write(int position, int length, const QString& text)
    {
        // Position and length refer to the text as the earlier edits left it, so the recorded
        // edits must be replayed in order. Replacing 3 characters by 5 moves all that follows by
        // 2, in the text and in the flags alike.
        m_text.replace(position, length, text);
        m_written.erase(m_written.begin() + position, m_written.begin() + position + length);
        m_written.insert(m_written.begin() + position, text.size(), 1);
        m_edits.append({position, length, text});
    }

    void notFound(const QString& anchor)
    {
        // An anchor is listed once however many steps miss it, so the number in notice() counts
        // different anchors, not skipped steps.
        if (!m_notFound.contains(anchor)) m_notFound.append(anchor);
    }

    // A found anchor's position, or -1 after noting it as not found.
    int locate(const QString& anchor, int from = 0)
    {
        const int at = find(anchor, from);
        if (at < 0) notFound(anchor);
        return at;
    }

    // A line break and text at the end of the anchor's line.
    bool insertAfter(const QString& anchor, const QString& text, int from = 0)
    {
        const int at = locate(anchor, from);
        if (at < 0) return false;
        // The new text goes in front of the line's own break, which then ends the inserted text. A
        // block that brings its own closing break therefore leaves an empty line behind it. This
        // also works on a last line without a break.
        write(lineEnd(at), 0, u'\n' + text);
        return true;
    }

    // The hit, or the hit to its line end, becomes text; the line break stays.
    void replace(const QString& anchor, const QString& text, bool toLineEnd)
    {
        const int at = locate(anchor);
        // With toLineEnd, a comment at the end of the line goes too, and an empty text leaves an
        // empty line rather than removing it. Without it, the rest of the line, such as the value
        // of a define, stays.
        if (at >= 0) write(at, toLineEnd ? lineEnd(at) - at : int(anchor.size()), text);
    }

    // Rewrites the anchor's line from the anchor on, with every from made to
    // (letter case ignored); the rewrite stands also when from is absent.
    int editLine(const QString& anchor, const QString& from, const QString& to, int start = 0)
    {
        // The returned position lets a caller make a second edit on the same line: it passes it as
        // start, so an equal anchor higher up cannot be taken instead.
        const int at = locate(anchor, start);
        if (at < 0) return -1;
        const int length = lineEnd(at) - at;
        // The rewrite covers the anchor too, so a step can rename the define itself. Each
        // occurrence of from on the rest of the line changes, also one inside a file name or a
        // comment, so a short from such as "3" has to suit the line.
        write(at, length, m_text.mid(at, length).replace(from, to, Qt::CaseInsensitive));
        return at;
    }

    // The first whole word value after the anchor's first character, wherever
    // it stands below, becomes to.
    void nextValue(const QString& anchor, const QString& value, const QString& to)
    {
        const int at = locate(anchor);
        if (at < 0) return;
        // The search is not held to the anchor's line. A value that is missing is noted under the
        // anchor, which is the name that tells the user where to look.
        const int hit = find(value, at + 1);
        if (hit < 0)
            notFound(anchor);
        else
            write(hit, int(value.size()), to);
    }

    Conversion result() const
    {
        Conversion c;
        c.edits = m_edits;
        c.text = m_text;
        c.notFound = m_notFound;
        const int n = int(m_written.size());
        // Turns the flags into runs: 0 0 1 1 1 0 gives the single stretch {2, 3}. Two writes that
        // touch each other come out as one stretch.
        for (int i = 0; i < n;) {
            int j = i;
            while (j < n && m_written[j] == m_written[i])
                ++j;
            if (m_written[i]) c.written.append({i, j - i});
            i = j;
        }
        return c;
    }

private:
    QString m_text;
    std::vector<char> m_written;
    QList<Edit> m_edits;
    QStringList m_notFound;
};

QString s(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// The stamp goes below the line of the first "/*"; bare words only where that
// line leaves a block comment open, else the game would read them as script.
void stamp(Script& script)
{
    const int at = script.locate(s("/*"));
    if (at < 0) return;
    const int end = script.lineEnd(at);
    CommentState comments(script.text());
    comments.advanceTo(end);
    const QString words = s("Converted to 1.4/1.5 by Morvane");
    script.write(end, 0, u'\n' + (comments.inBlockComment() ? words : s("// ") + words));
}

// The gamestartup list up to FREEZERHURTOWNER becomes the new list. It starts
// at the first "gamestartup" outside a comment: one in a comment above the
// statement would take every line down to the list with it.
void gamestartup(Script& script)
{
    const QString word = s("gamestartup");
    // The hits rise through the text, so one walker serves all of them and the text is read once.
    CommentState comments(script.text());
    int at = script.find(word);
    for (; at >= 0; at = script.find(word, at + 1)) {
        comments.advanceTo(at);
        if (!comments.inComment()) break;
    }
    if (at < 0) script.notFound(word);
    // Starting at the statement skips the define of FREEZERHURTOWNER above it. When the statement
    // is missing, the name is still searched from 0, so that both can be reported.
    const int last = script.locate(s("FREEZERHURTOWNER"), std::max(at, 0));
    if (at < 0 || last < 0) return;
    // 16 is the length of "FREEZERHURTOWNER", so the replaced stretch includes the name. Whatever
    // followed it moves to a line of its own.
    script.write(at, last + 16 - at, block(blockE, true));
}

} // namespace

QString Conversion::notice() const
{
    // An empty string means that all anchors were found, so there is nothing to tell.
    if (notFound.isEmpty()) return {};
    if (notFound.size() == 1)
        return s("The conversion is done, but 1 part of the script was not found in the text and was left as "
                 "it was.");
    return s("The conversion is done, but %1 parts of the script were not found in the text and were left as "
             "they were.")
        .arg(notFound.size());
}

QString Conversion::noticeDetails() const
{
    return notFound.join(u'\n');
}

QString GetNewSounds()
{
    return block(blockSounds, true, "\r\n");
}

namespace {

void runSteps(Script& c)
{
    stamp(c);                                                                       // 1
    // The block begins with the anchor line itself, so the define comes back unchanged with four
    // more below it.
    c.replace(s("define YELLHURTSOUNDSTRENGTHMP   50"), block(blockA, true), true); // 2
    // The first hit is blanked, and the next step then finds the one after it. Both must run
    // before the new SWEARFREQUENCY define goes in, or they could blank that one.
    c.replace(s("define SWEARFREQUENCY"), {}, true);                                // 3
    c.replace(s("define SWEARFREQUENCY"), {}, true);                                // 4
    const int misc = c.locate(s("// MISC GAME SETTINGS"));                          // 5
    // Searching from behind the heading picks the row of stars below it, not one that frames an
    // earlier heading.
    if (misc >= 0) c.insertAfter(s("// ******************"), block(blockB, false), misc + 1);
    // This define and those of the next three steps give values to names that the new gamestartup
    // list uses.
    c.insertAfter(s("define MAXSHRINKERAMMO"), s("define MAXGROWAMMO              50"));
    c.insertAfter(s("define MAXTRIPBOMBAMMO"), block(blockC, false));
    c.insertAfter(s("define RESPAWNITEMTIME"), block(blockD, false));
    c.insertAfter(s("define RUNNINGSPEED 53200"), s("define GRAVITATIONALCONSTANT 176"));
    c.editLine(s("define SHRINKERBLASTRADIUS"), s("650"), s("680")); // 10
    gamestartup(c);
    c.replace(s("// Adds rand()%5 (0 to 5)"), {}, true);
    c.insertAfter(s("define SHRINKER_WEAPON_STRENGTH"), s("define GROWSPARK_WEAPON_STRENGTH        15"));
    c.editLine(s("define FREEZETHROWER_WEAPON_STRENGTH"), s("16"), s("20"));
    c.insertAfter(s("define SHARKBITESTRENGTH"), block(blockF, true)); // 15
    c.insertAfter(s("define CRYSTALAMMOAMOUNT"), s("define GROWCRYSTALAMMOAMOUNT    20"));
    c.insertAfter(s("define BOSS3STRENGTH"), s("define BOSS4STRENGTH            6000"));
    // Two edits of one line: "define HBOMBTOUGH 100" first becomes "define ROBOTMOUSESTRENGTH 100"
    // and then gets the value 45. The second edit has to search for the new name, and it is
    // skipped when the first found nothing.
    const int hbomb = c.editLine(s("define HBOMBTOUGH"), s("HBOMBTOUGH"), s("ROBOTMOUSESTRENGTH"));
    if (hbomb >= 0) c.editLine(s("define ROBOTMOUSESTRENGTH"), s("100"), s("45"), hbomb);
    c.insertAfter(s("define GOTTASMART"), s("define PIRATEGALSTRENGTH 200"));
    // Just the name changes here; the old value stays behind it.
    c.replace(s("define BOMBTOUGH"), s("define MANWOMANSTRENGTH"), false); // 20
    c.insertAfter(s("// Maximum quote size is 64 characters."), s("// Maximum quotes is 192 slots."));
    c.editLine(s("definequote 28"), s("< EMPTY >"), s("WILL ALWAYS HAVE NO FUTURE"));
    c.editLine(s("definequote 60"), s("SHRINKER!"), s("GOT SHRINKER/EXPANDER!"));
    c.insertAfter(s("definequote 121"), block(blockG, true));
    c.replace(s("// Level file names cannot excede 13 characters."), // 25
              s("// Level file names cannot excede 128 characters."), false);
    c.editLine(s("definelevelname 0 7"), s("00:00 00:00"), s("99:99 99:99"));
    struct {
        const char* anchor;
        const char* times;
        const char* from;
        const char* to;
    } const levels[] = {
        {"definelevelname 0 8", "12:48 16:32", "MULTIPLAYER 3", "VOID ZONE"}, // 27
        {"definelevelname 0 9", "0T:HX 11:38", "MULTIPLAYER 4", "ROACH CONDO"},
        {"definelevelname 0 10", "08:67 53:09", "MULTIPLAYER 5", "ANTIPROFIT"},
    };
    for (const auto& l : levels) {
        // The first edit sets the times and leaves the anchor as it is, so the second can find the
        // same line again from at and change the title.
        const int at = c.editLine(s(l.anchor), s("00:00 00:00"), s(l.times));
        if (at >= 0) c.editLine(s(l.anchor), s(l.from), s(l.to), at);
    }
    // The anchor spells out the whole level statement, so a script with another title or other
    // times here gets no new levels, and the anchor is reported as not found.
    c.insertAfter(s("definelevelname 2 10 E3L11.map 02:00 01:07 FREEWAY"), block(blockH, false)); // 30
    c.editLine(s("music 0"), s("ITSGREEN.MID"), s("BRIEFING.MID"));
    c.replace(s("music 1"), block(blockI, false), false);
    // The old note on the number of sounds stays: its anchor spans a line break.
    c.insertAfter(s("- The 5th number is volume adjustment."),
                  s("5. Duke may have up to 400 total sound definitions."));
    // The old line has to go before the next step brings in its replacement; afterwards this
    // search could blank the new line. The same holds for JIBBED_ACTOR13 further down.
    c.replace(s("definesound LIZARD_BEG"), {}, true);
    c.insertAfter(s("definesound LIZARD_SPIT"), block(blockJ, true)); // 35
    // The anchor of SLIM_PAIN includes the comment marks, so it matches that sound where it is
    // commented out. The value, too, is searched with its exact blanks: "0   0" has three between
    // the numbers.
    for (const char* slim : {"definesound SLIM_HATCH", "definesound SLIM_ROAM", "definesound SLIM_RECOG",
                             "definesound SLIM_ATTACK", "// definesound SLIM_PAIN", "definesound SLIM_DYING"})
        c.nextValue(s(slim), s("0   0"), s("-256  256"));
    c.insertAfter(s("definesound BOS3_DYING"), block(blockK, true));
    c.editLine(s("definesound RPG_EXPLODE"), s("254"), s("128"));
    c.editLine(s("definesound SHRINKER_FIRE"), s("4"), s("5"));
    c.insertAfter(s("definesound ACTOR_SHRINKING"), // 45
                  s("definesound ACTOR_GROWING       enlarge.voc    1024     0     2   0   0"));
    c.replace(s("definesound JIBBED_ACTOR13"), {}, true);
    c.editLine(s("definesound DUKE_LOOKINTOMIRROR"), s("12"), s("4"));
    c.nextValue(s("definesound SQUISHED"), s("0   0"), s("-128  0"));
    c.editLine(s("definesound WIND_REPEAT"), s("3"), s("2"));
    c.nextValue(s("definesound STEAM_HISSING"), s("1   8192"), s("0 10240")); // 50
    const int bar = c.editLine(s("definesound BAR_MUSIC"), s("3"), s("2"));
    // Starts at the line just edited, so the new sounds go below that line. If the edit found no
    // line, the insertion is skipped.
    if (bar >= 0) c.insertAfter(s("definesound BAR_MUSIC"), block(blockL, true), bar);
    c.editLine(s("definesound DUKE_SCREAM"), s("255"), s("0"));
    c.editLine(s("definesound GENERIC_AMBIENCE12"), s("blank.voc"), s("drip3.voc"));
    c.insertAfter(s("definesound GENERIC_AMBIENCE23"),
                  s("definesound SUPERMARKET            aisle402.voc    0   0   0   4   0"));
    c.insertAfter(s("definesound JIBBED_ACTOR12"), block(blockM, true)); // 55
    // Puts the statement behind comment marks; its file name and numbers stay on the line as part
    // of the comment.
    c.replace(s("definesound ENDSEQVOL3SND1"), s("// definesound ENDSEQVOL3SND1"), false);
}

} // namespace

// Runs the steps without asking whether the text is a suitable script; the checks belong to
// ConvertUserCon().
Conversion Convert(const QString& text)
{
    Script script(text);
    runSteps(script);
    return script.result();
}

Conversion ConvertUserCon(const QString& text, int caret)
{
    // A refusal carries the text unchanged and the caller's caret, with no edits in it. The caret
    // is handed back on this path alone, since result() does not set it.
    Conversion refused;
    refused.text = text;
    refused.caret = caret;
    if (consearch::find(text, s("QSIZE")) >= 0) {
        refused.refusal = s("This con appears to already be version 1.4/1.5 compatible.");
        return refused;
    }
    if (consearch::find(text, s("definelevelname")) < 0) {
        refused.refusal = s("This does not appear to be a user.con file.");
        return refused;
    }
    Script script(text);
    runSteps(script);
    // Appended after the steps, so that none of their anchors can match a line of this list. The
    // break in front keeps the first sound off a last line that has no break of its own.
    script.write(int(script.text().size()), 0, u'\n' + block(blockSounds, true));
    return script.result();
}

} // namespace modConVersion

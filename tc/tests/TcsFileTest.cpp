/*
 * Pins the text format of TC scripts from both sides: composing and writing fields, and finding
 * keywords in text that may come from elsewhere. The format has no quoting, so a reader takes the
 * first place where a keyword occurs, even inside another value; the writer therefore refuses
 * values that would not read back. Reading runs in steps, with readScript checking size and limits
 * and decoding the bytes, and parseScript or defineTCFromScript then turning the text into form
 * fields or a definition. The two differ on purpose-relevant points: the form keeps empty other
 * files and bare names, while the definition drops the empty ones and puts the script's folder in
 * front.
 */
#include "TcsFile.h"
#include "Files.h"
#include "TestEnv.h"

#include <QFile>

#include <QDir>

#include <gtest/gtest.h>

using TcsFile::ScriptFields;

namespace {

// A value for every field, with blanks at the end of two of them, a double blank inside one and a
// character above ASCII. Trimming or a wrong encoding anywhere on the way would show in the
// comparisons. Tests below also rely on the two other files.
ScriptFields fullFields()
{
    ScriptFields f;
    f.version = "1.4/1.5 Atomic";
    f.tcName = "Alien Armageddon ";
    f.tcVersion = "2.0";
    f.releaseDate = "1/2/25";
    f.groupFile = "MYTC.GRP";
    f.gameCon = "GAME.CON";
    f.textFile = "README.TXT";
    f.otherFiles = {"A.MAP", "B.ART"};
    // fromLatin1 turns the byte E9 into the letter é. The plain QString constructor would read the
    // literal as UTF-8, where that byte alone is not valid.
    f.author = QString::fromLatin1("Jos\xe9 and  others  ");
    f.email = "me@example.org";
    f.web = "http://example.org/tc";
    return f;
}

// Every field of a script read back equals the field written.
void expectSameFields(const ScriptFields& read, const ScriptFields& written)
{
    EXPECT_EQ(read.version, written.version);
    EXPECT_EQ(read.tcName, written.tcName);
    EXPECT_EQ(read.tcVersion, written.tcVersion);
    EXPECT_EQ(read.releaseDate, written.releaseDate);
    EXPECT_EQ(read.groupFile, written.groupFile);
    EXPECT_EQ(read.gameCon, written.gameCon);
    EXPECT_EQ(read.textFile, written.textFile);
    EXPECT_EQ(read.otherFiles, written.otherFiles);
    EXPECT_EQ(read.author, written.author);
    EXPECT_EQ(read.email, written.email);
    EXPECT_EQ(read.web, written.web);
}

} // namespace

// A field without a value still gets its keyword, one blank and CR LF. Other files are different,
// as an empty list writes no line at all and a filled one writes a line per entry, between the
// text file and the author.
TEST(TcsWriter, WritesEveryLineWithItsBlankAndCrLf)
{
    ScriptFields dateOnly;
    dateOnly.releaseDate = "1/2/25";
    EXPECT_EQ(TcsFile::composeScript(dateOnly),
              "definedukeversion \r\ndefinetcname \r\ndefinetcversion \r\ndefinereldate 1/2/25\r\n"
              "definegroupfile \r\ndefinegamecon \r\ndefinetextfile \r\ndefineauthor \r\ndefineemail \r\n"
              "defineweb \r\n");

    EXPECT_EQ(
        TcsFile::composeScript(fullFields()),
        QString::fromLatin1("definedukeversion 1.4/1.5 Atomic\r\ndefinetcname Alien Armageddon \r\n"
                            "definetcversion 2.0\r\ndefinereldate 1/2/25\r\ndefinegroupfile MYTC.GRP\r\n"
                            "definegamecon GAME.CON\r\ndefinetextfile README.TXT\r\n"
                            "defineotherfile A.MAP\r\ndefineotherfile B.ART\r\n"
                            "defineauthor Jos\xe9 and  others  \r\ndefineemail me@example.org\r\n"
                            "defineweb http://example.org/tc\r\n"));
}

TEST(TcsWriter, WritesEightBitBytesAndRefusesALineBreak)
{
    TestEnv env;
    const QString path = env.file("my.tcs");
    ASSERT_TRUE(TcsFile::writeScript(path, fullFields()));
    const QByteArray bytes = env.read("my.tcs");
    // The accented letter is the single byte E9. UTF-8 would have written two bytes.
    EXPECT_TRUE(bytes.contains("defineauthor Jos\xe9 and  others  \r\n"));
    EXPECT_TRUE(bytes.endsWith("defineweb http://example.org/tc\r\n"));

    ScriptFields broken = fullFields();
    // A line break inside a value would start a new line in the script, and the reader would take
    // the rest as a group file of its own.
    broken.web = "a\r\ndefinegroupfile EVIL.GRP";
    QString error;
    EXPECT_FALSE(TcsFile::writeScript(path, broken, &error));
    EXPECT_FALSE(error.isEmpty());
    // The earlier file is still there byte for byte, so the refusal comes before the file is
    // touched.
    EXPECT_EQ(env.read("my.tcs"), bytes);
}

// The value runs from the keyword to the next CR or LF, or to the end of the text, and then every
// "keyword plus one blank" in it is cut. So "definetcname  Foo " keeps its second and last blank,
// and a keyword without a blank behind it stays as the value. In "mydefinetcnames x" the hit lies
// inside a word, and "definetcnames x" remains because no blank follows the keyword.
TEST(TcsReader, ReadsOneKeywordAsThePartsSay)
{
    struct Case {
        const char* text;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"DefineTCName Foo\r\n", true, "Foo"},
        {"xx definetcname Foo\r\n", true, "Foo"},
        {"definetcname  Foo \r\n", true, " Foo "},
        {"definetcname\r\n", true, "definetcname"},
        {"definetcname First\r\ndefinetcname Second\r\n", true, "First"},
        {"definetcname Foo", true, "Foo"},
        {"definetcversion 1\rdefinetcname Foo\rdefineweb x", true, "Foo"},
        {"definetcname Foo\nnext", true, "Foo"},
        {"definetcname DEFINETCNAME Foo definetcname", true, "Foo definetcname"},
        {"mydefinetcnames x", true, "definetcnames x"},
        {"definetcnam Foo", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // A value to recognise: when the keyword is missing, the output must not be touched.
        QString value = "unchanged";
        EXPECT_EQ(TcsFile::readKeyword(c.text, "definetcname", &value), c.found) << c.text;
        EXPECT_EQ(value, c.found ? QString(c.value) : QString("unchanged")) << c.text;
    }
}

// The version is matched against the known tags in any letter case, and the tag's own spelling is
// stored, not the script's.
TEST(TcsReader, VersionSelectsATagIgnoringCaseOrNothing)
{
    ScriptFields f;
    f.version = "1.3D";
    TcsFile::parseScript("definedukeversion 1.4/1.5 atomic\r\n", &f);
    EXPECT_EQ(f.version, "1.4/1.5 Atomic");
    TcsFile::parseScript("definedukeversion 1.5\r\n", &f);
    // "1.5" is no tag, so the form keeps its earlier choice.
    EXPECT_EQ(f.version, "1.4/1.5 Atomic");
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", "definedukeversion 1.3d and 1.4/1.5").versionTag,
              "1.3D and 1.4/1.5");
    // A definition starts out empty, so here an unknown version ends as an empty tag.
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", "definedukeversion 1.5").versionTag, "");
}

TEST(TcsReader, OtherFilesAreEveryOccurrenceAndTheFormKeepsEmptyOnes)
{
    // Three hits on three lines. The last one lies inside the author's value and still counts as
    // an other file, because the search does not look at line starts.
    const QString text = "defineotherfile A\r\ndefineotherfile \r\ndefineauthor see defineotherfile B\r\n";
    EXPECT_EQ(TcsFile::otherFileValues(text), QStringList({"A", "", "B"}));

    ScriptFields f;
    TcsFile::parseScript(text, &f);
    EXPECT_EQ(f.otherFiles, QStringList({"A", "", "B"}));
    EXPECT_EQ(f.author, "see defineotherfile B");
    // The empty second value is dropped here. With the folder in front it would have become
    // "/tc/", a folder and not a file.
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", text).otherFiles, QStringList({"/tc/A", "/tc/B"}));

    // Each value is the rest of its line with every "defineotherfile " cut,
    // also when several hits share a line.
    const struct {
        const char* text;
        // Worked example: "defineotherfiledefineotherfile y" has hits at 0 and 15. From 0 only the
        // second keyword is followed by a blank, so cutting it leaves "defineotherfiley"; from 15
        // the keyword and its blank go and "y" remains.
        QStringList values;
    } cases[] = {
        {"defineotherfile defineotherfile X", {"X", "X"}},
        {"DEFINEOTHERFILE a defineotherfileb defineotherfile c\r\ndefineotherfile",
         {"a defineotherfileb c", "defineotherfileb c", "c", "defineotherfile"}},
        {"x defineotherfile  two  \rdefineotherfile\n\ndefineotherfile ", {" two  ", "defineotherfile", ""}},
        {"defineotherfiledefineotherfile y", {"defineotherfiley", "y"}},
        {"no keyword here", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TcsFile::otherFileValues(c.text), c.values) << c.text;
}

// The eleven fields are each tried with 26 values: two for each of the eleven keywords and four
// more. A refusal must name the field, quote the offending part and leave the existing file alone.
TEST(TcsWriter, RefusesAValueThatWouldNotReadBackNamingItsField)
{
    TestEnv env;
    const QString path = env.write("kept.tcs", "kept\r\n");
    using Setter = void (*)(ScriptFields&, const QString&);
    // The names are quoted in the messages, so they must be spelled exactly as the writer spells
    // them.
    const struct {
        const char* field;
        // Puts a value into one field. The one for Other Files replaces the second entry, which
        // needs the two entries of fullFields() and shows that entries after the first are checked
        // too.
        Setter set;
    } fields[] = {
        {"Duke Nukem 3D Version Compatibilty", [](ScriptFields& f, const QString& v) { f.version = v; }},
        {"TC Name", [](ScriptFields& f, const QString& v) { f.tcName = v; }},
        {"Version", [](ScriptFields& f, const QString& v) { f.tcVersion = v; }},
        {"Release Date", [](ScriptFields& f, const QString& v) { f.releaseDate = v; }},
        {"Group file", [](ScriptFields& f, const QString& v) { f.groupFile = v; }},
        {"Game Con", [](ScriptFields& f, const QString& v) { f.gameCon = v; }},
        {"Text File", [](ScriptFields& f, const QString& v) { f.textFile = v; }},
        {"Other Files", [](ScriptFields& f, const QString& v) { f.otherFiles[1] = v; }},
        {"Author(s)", [](ScriptFields& f, const QString& v) { f.author = v; }},
        {"Email", [](ScriptFields& f, const QString& v) { f.email = v; }},
        {"Web", [](ScriptFields& f, const QString& v) { f.web = v; }},
    };
    const char* keywords[] = {"definedukeversion", "definetcname",  "definetcversion", "definereldate",
                              "definegroupfile",   "definegamecon", "definetextfile",  "defineotherfile",
                              "defineauthor",      "defineemail",   "defineweb"};
    struct Refused {
        QString value;
        QString shown; // what the message quotes
        const char* why;
    };
    QList<Refused> refused;
    for (const char* keyword : keywords) {
        const QString k = keyword;
        // The keyword stands in the middle of the value, since the reader would find it there as
        // well.
        refused.append({"see " + k + " below", k, "which a TC script reads as a keyword"});
        // Upper case and joined to another letter, which the reader would still take as a hit. The
        // message quotes the value's own spelling.
        refused.append({"X" + k.toUpper(), k.toUpper(), "which a TC script reads as a keyword"});
    }
    refused.append({"Defineweb", "Defineweb", "which a TC script reads as a keyword"});
    refused.append({QString::fromUtf16(u"Ren\u0117"), QString::fromUtf16(u"\u0117"),
                    "a character a TC script cannot hold"});
    // U+0080 fits into one byte, but byte 80 of this code page is the euro sign, so it would read
    // back as a different character.
    refused.append({QString::fromUtf16(u"\u0080"), QString::fromUtf16(u"\u0080"),
                    "a character a TC script cannot hold"});
    // This character takes two QChar units in a QString. The message must quote both together, as
    // half of the pair is no character.
    refused.append({QString::fromUcs4(U"go \U0001F600"), QString::fromUcs4(U"\U0001F600"),
                    "a character a TC script cannot hold"});

    for (const auto& field : fields) {
        for (const Refused& r : refused) {
            ScriptFields f = fullFields();
            field.set(f, r.value);
            const QString expected =
                QString("\"%1\" holds \"%2\", %3.\nSave aborted.").arg(field.field, r.shown, r.why);
            // The check alone and the writer must give the same text, so that a form can ask
            // before it offers a file to save to.
            EXPECT_EQ(TcsFile::refusedValue(f), expected);
            QString error;
            EXPECT_FALSE(TcsFile::writeScript(path, f, &error)) << field.field;
            EXPECT_EQ(error, expected);
            EXPECT_EQ(env.read("kept.tcs"), "kept\r\n");
        }
    }
    // Near misses are plain text.
    ScriptFields f = fullFields();
    f.tcName = "define tcname";
    f.author = "definetc name, define";
    // Characters above U+00FF that the code page does hold: the euro sign, curly quotes, dashes
    // and a capital Y with two dots. A plain Latin-1 limit would wrongly refuse them.
    f.web = QString::fromUtf16(u"\u20ac \u2019\u201c\u201d \u2013\u2014 \u0178");
    EXPECT_EQ(TcsFile::refusedValue(f), "");
}

TEST(TcsReader, WrittenScriptsReadBackExactly)
{
    TestEnv env;
    QList<ScriptFields> scripts;
    scripts.append(fullFields());
    ScriptFields ten = fullFields();
    ten.otherFiles.clear();
    for (int i = 1; i <= 10; ++i)
        ten.otherFiles << QString("E%1L1.MAP").arg(i);
    scripts.append(ten);
    // Empty other files, in the middle and at the end, must keep their places in the list.
    ScriptFields emptyLine = fullFields();
    emptyLine.otherFiles = {"A.MAP", "", "B.ART", ""};
    scripts.append(emptyLine);
    ScriptFields highBytes;
    highBytes.tcName = QString::fromUtf16(u"\u201cDuke\u201d \u2013 \u20ac5");
    highBytes.author = QString::fromUtf16(u"  Fran\u00e7ois \u2026 \u0160imon  ");
    highBytes.groupFile = QString::fromUtf16(u"\u00c9T\u00c9.GRP");
    // One empty entry writes one "defineotherfile " line, while the default fields appended below
    // write none. Reading has to tell the two apart.
    highBytes.otherFiles = {""};
    scripts.append(highBytes);
    scripts.append(ScriptFields{});

    for (const ScriptFields& written : scripts) {
        const QString path = env.file("r.tcs");
        ASSERT_TRUE(TcsFile::writeScript(path, written));
        // Kept before the second write to the same path, which has to reproduce these bytes.
        const QByteArray bytes = env.read("r.tcs");
        QString text, message;
        ASSERT_TRUE(TcsFile::readScript(path, &text, &message));
        ScriptFields read;
        TcsFile::parseScript(text, &read);
        expectSameFields(read, written);
        // Saved again, byte for byte the same.
        ASSERT_TRUE(TcsFile::writeScript(path, read));
        EXPECT_EQ(env.read("r.tcs"), bytes);
    }
    // The code page's own bytes for the quotes, dashes and the euro sign.
    ASSERT_TRUE(TcsFile::writeScript(env.file("h.tcs"), highBytes));
    // The literal is split because a hex escape takes in every hex digit that follows: "\x93Duke"
    // would swallow the D, and "\x805" the 5.
    EXPECT_TRUE(env.read("h.tcs").contains("definetcname \x93"
                                           "Duke\x94 \x96 \x80"
                                           "5\r\n"));
    EXPECT_TRUE(env.read("h.tcs").contains("definegroupfile \xc9T\xc9.GRP\r\n"));
}

// The first hit in the whole text wins, wherever it stands. The name line holds "definegroupfile
// EVIL.GRP", so that beats the proper line below it, while the name itself keeps the whole text.
TEST(TcsReader, AKeywordInsideAnotherValueComesFirst)
{
    const QString text = "definetcname My definegroupfile EVIL.GRP\r\ndefinegroupfile MYTC.GRP\r\n";
    ScriptFields f;
    TcsFile::parseScript(text, &f);
    EXPECT_EQ(f.tcName, "My definegroupfile EVIL.GRP");
    EXPECT_EQ(f.groupFile, "EVIL.GRP");
}

// Parsing fills in over what is there. Fields whose keyword is missing stay, and other files are
// appended to the list instead of replacing it, so a caller who wants only the script's files must
// pass an empty list.
TEST(TcsReader, MissingKeywordsLeaveTheFields)
{
    ScriptFields f;
    f.releaseDate = "today";
    f.author = "someone";
    f.otherFiles = {"KEEP.MAP"};
    TcsFile::parseScript("definegamecon GAME.CON\r\ndefineotherfile NEW.MAP\r\n", &f);
    EXPECT_EQ(f.releaseDate, "today");
    EXPECT_EQ(f.author, "someone");
    EXPECT_EQ(f.gameCon, "GAME.CON");
    EXPECT_EQ(f.otherFiles, QStringList({"KEEP.MAP", "NEW.MAP"}));
}

// Covers the plain path once, from fields to file to text to fields, starting from default fields
// so that nothing is left over from the written ones.
TEST(TcsReader, RoundTripGivesEveryFieldBack)
{
    TestEnv env;
    const ScriptFields written = fullFields();
    ASSERT_TRUE(TcsFile::writeScript(env.file("r.tcs"), written));
    QString text, message;
    ASSERT_TRUE(TcsFile::readScript(env.file("r.tcs"), &text, &message));
    ScriptFields read;
    TcsFile::parseScript(text, &read);
    expectSameFields(read, written);
}

TEST(TcsReader, DefinitionTakesTheScriptsFolderAndLeavesEmptyValuesOut)
{
    TestEnv env;
    // The slash belongs to the folder part, as the file names are put directly behind it.
    const QString folder = env.folder("TCS") + "/";
    const QString text = "definedukeversion 1.3D\r\ndefinetcname Alien\r\ndefinegroupfile MYTC.GRP\r\n"
                         "definegamecon \r\ndefineotherfile E1L1.MAP\r\ndefineauthor me\r\n";
    const TcDefinitionFields d = TcsFile::defineTCFromScript(folder + "alien.tcs", text);
    EXPECT_EQ(d.versionTag, "1.3D");
    EXPECT_EQ(d.name, "Alien");
    EXPECT_EQ(d.groupFile, folder + "MYTC.GRP");
    // An empty value stays empty and does not turn into the bare folder path.
    EXPECT_EQ(d.gameCon, "");
    EXPECT_EQ(d.textFile, "");
    EXPECT_EQ(d.otherFiles, QStringList({folder + "E1L1.MAP"}));
}

TEST(TcsReader, FileValuesMustBeBareNames)
{
    // Separators of both kinds, a drive letter with and without a backslash, a wildcard, the
    // parent folder itself and a control character. In each case the file could lie outside the
    // script's folder or not be one plain name.
    const char* refused[] = {"../x.grp", "..\\x.grp", "/etc/x.grp", "D:\\X.GRP",
                             "D:X.GRP",  "*.grp",     "..",         "a\tb.grp"};
    for (const char* value : refused) {
        for (const char* keyword :
             {"definegroupfile", "definegamecon", "definetextfile", "defineotherfile"}) {
            // The bad line comes first, so for the group file it is the hit the reader would use.
            // The proper lines behind it must not cover it up.
            const QString script =
                QString("%1 %2\r\ndefinegroupfile OK.GRP\r\ndefineotherfile OK.MAP\r\n").arg(keyword, value);
            EXPECT_EQ(TcsFile::refusedFileValue(script), value) << keyword << " " << value;
        }
    }
    // Empty values mean "no file" and pass. The TC name is no file, so a path in it does not
    // matter here.
    EXPECT_EQ(TcsFile::refusedFileValue("definegroupfile MYTC.GRP\r\ndefinegamecon \r\ndefineotherfile \r\n"
                                        "definetcname ../not/a/file\r\n"),
              "");
}

// A file that cannot be opened gives no message, while one that is too large gets the text that it
// is no script. In both cases the output text is left as it was.
TEST(TcsReader, ReadsSmallFilesOnly)
{
    TestEnv env;
    QString text = "old", message;
    EXPECT_FALSE(TcsFile::readScript(env.file("missing.tcs"), &text, &message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(TcsFile::readScript(env.folder("dir.tcs"), &text, &message));
    EXPECT_EQ(message, "");

    const QString big = env.write("big.tcs", QByteArray(TcsFile::kMaxScriptBytes + 1, 'x'));
    EXPECT_FALSE(TcsFile::readScript(big, &text, &message));
    EXPECT_EQ(message, big + " is not a TC script.");
    EXPECT_EQ(text, "old");

    // Exactly at the limit, so still read. Each byte becomes one character, so the length of the
    // text equals the length of the file.
    const QString most = env.write("most.tcs", QByteArray(TcsFile::kMaxScriptBytes, '\xff'));
    EXPECT_TRUE(TcsFile::readScript(most, &text, &message));
    EXPECT_EQ(text, QString(TcsFile::kMaxScriptBytes, QChar(0xff)));
}

TEST(TcsReader, FileValuesBeyondThePathAndCountLimitsAreNoScript)
{
    TestEnv env;
    // The longest value allowed. Rows that add one more "p" are one character over the limit.
    const QByteArray path4096(TcsFile::kMaxFileValue, 'p');
    const QByteArray others1000 = QByteArray("defineotherfile X\r\n").repeated(TcsFile::kMaxOtherFiles);
    const struct {
        const char* what;
        QByteArray script;
        bool read;
    } cases[] = {
        {"longest path", "definegroupfile " + path4096 + "\r\ndefineotherfile " + path4096 + "\r\n", true},
        {"group value too long", "definegroupfile " + path4096 + "p\r\n", false},
        {"game CON value too long", "definegamecon p" + path4096, false},
        {"text file value too long", "definetextfile " + path4096 + "p\r\n", false},
        {"other file value too long", "defineotherfile A\r\ndefineotherfile " + path4096 + "p\r\n", false},
        {"a long name is fine", "definetcname " + path4096 + path4096 + "\r\n", true},
        {"most other files", others1000, true},
        {"one other file too many", others1000 + "defineotherfile X\r\n", false},
        // 64 KB of one line of the keyword: 4096 values of the rest of the line.
        {"amplified line", QByteArray("defineotherfile ").repeated(4096), false},
    };
    for (const auto& c : cases) {
        // Keeps each row below the size limit, so that a refusal can only come from the limits on
        // length and count.
        ASSERT_LE(c.script.size(), TcsFile::kMaxScriptBytes) << c.what;
        const QString path = env.write("s.tcs", c.script);
        QString text = "old", message;
        EXPECT_EQ(TcsFile::readScript(path, &text, &message), c.read) << c.what;
        EXPECT_EQ(message, c.read ? QString() : path + " is not a TC script.") << c.what;
        if (!c.read) {
            EXPECT_EQ(text, "old") << c.what;
        }
    }
    EXPECT_EQ(TcsFile::otherFileValues(QString(others1000))->size(), TcsFile::kMaxOtherFiles);
    // 4096 times 16 bytes is 65536 bytes, and each hit would give a value. Too many hits yield no
    // list at all, not a shortened one.
    EXPECT_FALSE(
        TcsFile::otherFileValues(QString(QByteArray("defineotherfile ").repeated(4096))).has_value());
}

// Without a separator both parts are empty, so the name function does not hand back "NOSEP". Code
// that copies names out of full paths gets nothing for such a value.
TEST(TcsPaths, FolderAndNameSplitAtTheLastSeparator)
{
    EXPECT_EQ(TcsFile::folderOf("/tc/MYTC.GRP"), "/tc/");
    EXPECT_EQ(TcsFile::folderOf("NOSEP"), "");
    EXPECT_EQ(TcsFile::nameAfterSeparator("/a/TC/A.MAP"), "A.MAP");
    EXPECT_EQ(TcsFile::nameAfterSeparator("NOSEP"), "");
    EXPECT_EQ(TcsFile::nameAfterSeparator("/a/"), "");
    // Dialogs that remember no file start in the home folder.
    EXPECT_EQ(TcsFile::dialogRootFolder(), QDir::homePath() + '/');
}

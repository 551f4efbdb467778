#include "TcsFile.h"
#include "Files.h"
#include "TestEnv.h"

#include <QFile>

#include <QDir>

#include <gtest/gtest.h>

using TcsFile::ScriptFields;

namespace {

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
    f.author = QString::fromLatin1("Jos\xe9 and  others  ");
    f.email = "me@example.org";
    f.web = "http://example.org/tc";
    return f;
}

} // namespace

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
    EXPECT_TRUE(bytes.contains("defineauthor Jos\xe9 and  others  \r\n"));
    EXPECT_TRUE(bytes.endsWith("defineweb http://example.org/tc\r\n"));

    ScriptFields broken = fullFields();
    broken.web = "a\r\ndefinegroupfile EVIL.GRP";
    QString error;
    EXPECT_FALSE(TcsFile::writeScript(path, broken, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(env.read("my.tcs"), bytes);
}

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
        QString value = "unchanged";
        EXPECT_EQ(TcsFile::readKeyword(c.text, "definetcname", &value), c.found) << c.text;
        EXPECT_EQ(value, c.found ? QString(c.value) : QString("unchanged")) << c.text;
    }
}

TEST(TcsReader, VersionSelectsATagIgnoringCaseOrNothing)
{
    ScriptFields f;
    f.version = "1.3D";
    TcsFile::parseScript("definedukeversion 1.4/1.5 atomic\r\n", &f);
    EXPECT_EQ(f.version, "1.4/1.5 Atomic");
    TcsFile::parseScript("definedukeversion 1.5\r\n", &f);
    EXPECT_EQ(f.version, "1.4/1.5 Atomic");
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", "definedukeversion 1.3d and 1.4/1.5").versionTag,
              "1.3D and 1.4/1.5");
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", "definedukeversion 1.5").versionTag, "");
}

TEST(TcsReader, OtherFilesAreEveryOccurrenceAndEmptyOnesAddNothing)
{
    const QString text = "defineotherfile A\r\ndefineotherfile \r\ndefineauthor see defineotherfile B\r\n";
    EXPECT_EQ(TcsFile::otherFileValues(text), QStringList({"A", "", "B"}));

    ScriptFields f;
    TcsFile::parseScript(text, &f);
    EXPECT_EQ(f.otherFiles, QStringList({"A", "B"}));
    EXPECT_EQ(f.author, "see defineotherfile B");
    EXPECT_EQ(TcsFile::defineTCFromScript("/tc/x.tcs", text).otherFiles, QStringList({"/tc/A", "/tc/B"}));

    // Each search starts eight characters past the last hit.
    EXPECT_EQ(TcsFile::otherFileValues("defineotherfile defineotherfile X"), QStringList({"X", "X"}));
}

TEST(TcsReader, AKeywordInsideAnotherValueComesFirst)
{
    const QString text = "definetcname My definegroupfile EVIL.GRP\r\ndefinegroupfile MYTC.GRP\r\n";
    ScriptFields f;
    TcsFile::parseScript(text, &f);
    EXPECT_EQ(f.tcName, "My definegroupfile EVIL.GRP");
    EXPECT_EQ(f.groupFile, "EVIL.GRP");
}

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

TEST(TcsReader, RoundTripGivesEveryFieldBack)
{
    TestEnv env;
    const ScriptFields written = fullFields();
    ASSERT_TRUE(TcsFile::writeScript(env.file("r.tcs"), written));
    QString text, message;
    ASSERT_TRUE(TcsFile::readScript(env.file("r.tcs"), &text, &message));
    ScriptFields read;
    TcsFile::parseScript(text, &read);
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

TEST(TcsReader, DefinitionTakesTheScriptsFolderAndLeavesEmptyValuesOut)
{
    TestEnv env;
    const QString folder = env.folder("TCS") + "/";
    const QString text = "definedukeversion 1.3D\r\ndefinetcname Alien\r\ndefinegroupfile MYTC.GRP\r\n"
                         "definegamecon \r\ndefineotherfile E1L1.MAP\r\ndefineauthor me\r\n";
    const TcDefinitionFields d = TcsFile::defineTCFromScript(folder + "alien.tcs", text);
    EXPECT_EQ(d.versionTag, "1.3D");
    EXPECT_EQ(d.name, "Alien");
    EXPECT_EQ(d.groupFile, folder + "MYTC.GRP");
    EXPECT_EQ(d.gameCon, "");
    EXPECT_EQ(d.textFile, "");
    EXPECT_EQ(d.otherFiles, QStringList({folder + "E1L1.MAP"}));
}

TEST(TcsReader, FileValuesMustBeBareNames)
{
    const char* refused[] = {"../x.grp", "..\\x.grp", "/etc/x.grp", "D:\\X.GRP",
                             "D:X.GRP",  "*.grp",     "..",         "a\tb.grp"};
    for (const char* value : refused) {
        for (const char* keyword :
             {"definegroupfile", "definegamecon", "definetextfile", "defineotherfile"}) {
            const QString script =
                QString("%1 %2\r\ndefinegroupfile OK.GRP\r\ndefineotherfile OK.MAP\r\n").arg(keyword, value);
            EXPECT_EQ(TcsFile::refusedFileValue(script), value) << keyword << " " << value;
        }
    }
    EXPECT_EQ(TcsFile::refusedFileValue("definegroupfile MYTC.GRP\r\ndefinegamecon \r\ndefineotherfile \r\n"
                                        "definetcname ../not/a/file\r\n"),
              "");
}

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

    const QString most = env.write("most.tcs", QByteArray(TcsFile::kMaxScriptBytes, '\xff'));
    EXPECT_TRUE(TcsFile::readScript(most, &text, &message));
    EXPECT_EQ(text, QString(TcsFile::kMaxScriptBytes, QChar(0xff)));
}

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

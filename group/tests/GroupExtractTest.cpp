#include "GroupExtract.h"
#include "ExtractOptions.h"
#include "GroupBytes.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace modGroup;

namespace {

// Compared with the whole dialog text, so the CR LF in the middle is part of what is checked.
const QString kExtractFailed = "There was a problem extracting the file(s).\r\nFile extraction aborted.";

// The i * 13 part repeats after 256 bytes; i / 251 shifts the pattern so that blocks at
// power-of-two distances differ. With seed 1, byte 0 is 1 and byte 256 is 2. A piece written twice
// or at the wrong offset therefore shows up in a comparison.
QByteArray filled(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 13 + i / 251);
    return b;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Answers the file-exists question from a script; an unscripted question fails the test.
class ScriptedQuestion : public FileExistsQuestion
{
public:
    explicit ScriptedQuestion(QList<FileExistsAnswer> answers = {}) : m_answers(std::move(answers)) {}
    FileExistsAnswer ask(const QString& caption) override
    {
        captions.append(caption);
        if (onAsk) onAsk();
        if (m_answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << caption.toStdString();
            return FileExistsAnswer::No;
        }
        return m_answers.takeFirst();
    }
    void finished() override { ++finishedCalls; }

    QStringList captions;
    int finishedCalls = 0;
    std::function<void()> onAsk; // what changes on disk while the dialog is up

private:
    QList<FileExistsAnswer> m_answers;
};

// Each test starts from the library's state at load, with no preference stored.
class Extract : public ::testing::Test
{
protected:
    // ExtractOptions is global and outlives a test, so it is reset on both sides; otherwise an
    // option set in one test would carry over into the next.
    void SetUp() override { ExtractOptions = {}; }
    void TearDown() override { ExtractOptions = {}; }

    TestEnv env;
    ScriptedDialogs dialogs;
};

} // namespace

TEST(ExtractPieces, PieceLengthFollowsThePreference)
{
    // A positive number limits the piece, and the entry's own size caps it: 4096 gives 4096 for an
    // entry of 10000 but 300 for one of 300. Zero, negative numbers and text that isn't a number
    // give the whole entry.
    const struct {
        const char* setting;
        qint64 entry;
        qint64 piece;
    } cases[] = {{"4096", 10000, 4096}, {"4096", 300, 300}, {"Full", 10000, 10000},
                 {"", 10000, 10000},    {"junk", 77, 77},   {"0", 500, 500},
                 {"-512", 500, 500},    {"512", 0, 0},      {"131072", 65536, 65536}};
    for (const auto& c : cases)
        EXPECT_EQ(pieceLength(c.setting, c.entry), c.piece) << c.setting << " " << c.entry;
}

TEST_F(Extract, EveryPieceSizeGivesTheSameFiles)
{
    const GroupMembers members = {{"BIG.ART", filled(140000, 1)},
                                  {"TEN.DAT", filled(10000, 2)},
                                  {"EMPTY.TXT", ""},
                                  {"ODD.VOC", filled(4097, 3)}};
    const QString group = env.write("T.GRP", groupOf(members));
    for (const char* size : {"Full", "512", "1024", "2048", "4096", "8192", "16384", "32768", "65536",
                             "131072", "", "0", "nonsense"}) {
        platform::settings::SaveSetting("Prefs", "ExtractSize", size);
        const QString out = env.folder(QString("out-%1").arg(size));
        ScriptedQuestion question;
        ASSERT_FALSE(ExtractAllEntries(group, out, question)) << size;
        for (const GroupMember& m : members)
            EXPECT_EQ(readAll(out + "/" + m.name), m.data) << size << " " << m.name.constData();
        EXPECT_TRUE(QFileInfo(out + "/EMPTY.TXT").isFile());
        EXPECT_EQ(filesIn(out).size(), members.size()) << size; // no temporary left behind
        EXPECT_EQ(question.finishedCalls, 1);
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(Extract, WantedNamesMatchIgnoringCaseAndComeBackInGroupOrder)
{
    const QString group = env.write("T.GRP", groupOf({{"A.TXT", "a"}, {"GAME.CON", "con"}, {"C.TXT", "c"}}));
    const QString out = env.folder("out");
    ScriptedQuestion question;

    // Tags pair with the wanted names by position, and the result follows the group's order: C.TXT
    // with 3 and A.TXT with 1 come back as 1, 3.
    QList<qint16> tags = {7};
    ASSERT_FALSE(ExtractFiles(group, {"game.con"}, tags, out, question));
    EXPECT_EQ(tags, QList<qint16>({7}));
    EXPECT_EQ(filesIn(out), QStringList({"GAME.CON"})); // the name as stored

    tags = {3, 1};
    ASSERT_FALSE(ExtractFiles(group, {"C.TXT", "A.TXT"}, tags, out, question));
    EXPECT_EQ(tags, QList<qint16>({1, 3}));

    tags = {4};
    // A name that matches nothing is not a failure: the call returns false and the tags become a
    // single -1.
    ASSERT_FALSE(ExtractFiles(group, {"NONE.DAT"}, tags, out, question));
    EXPECT_EQ(tags, QList<qint16>({-1}));
    EXPECT_EQ(filesIn(out), QStringList({"A.TXT", "C.TXT", "GAME.CON"}));
    EXPECT_TRUE(question.captions.isEmpty());
}

TEST_F(Extract, ExistingFilesFollowTheOptionsAndTheAnswers)
{
    using A = FileExistsAnswer;
    const GroupMembers members = {
        {"A", "new a"}, {"B", "new b"}, {"C", "new c"}, {"D", "new d"}, {"E", "new e"}};
    const QString group = env.write("T.GRP", groupOf(members));
    const struct {
        const char* why;
        bool leave, confirm;
        QList<A> answers;
        int asked;
        QString written; // which of A..D end up new (E never existed)
    } cases[] = {
        {"Yes and No each ask once", false, true, {A::Yes, A::No, A::Yes, A::No}, 4, "AC"},
        {"No to All stops the questions", false, true, {A::No, A::NoToAll}, 2, ""},
        {"Yes to All stops the questions", false, true, {A::No, A::YesToAll}, 2, "BCD"},
        {"the close box counts as No", false, true, {A::None, A::None, A::None, A::Yes}, 4, "D"},
        {"leave existing never asks", true, true, {}, 0, ""},
        {"overwrite without confirm", false, false, {}, 0, "ABCD"},
    };
    for (const auto& c : cases) {
        const QString out = env.folder(QString("out-%1").arg(c.why));
        for (const char* name : {"A", "B", "C", "D"})
            env.write(QString("out-%1/%2").arg(c.why, name), "a longer old file");
        ExtractOptions.LeaveExisting = c.leave;
        ExtractOptions.ConfirmOverwrite = c.confirm;
        ScriptedQuestion question(c.answers);
        QList<qint16> tags = {1, 2, 3, 4, 5};
        ASSERT_FALSE(ExtractFiles(group, {"a", "b", "c", "d", "e"}, tags, out, question)) << c.why;
        EXPECT_EQ(question.captions.size(), c.asked) << c.why;
        if (c.asked > 0) {
            EXPECT_EQ(question.captions[0], "A already exists!");
        }
        QList<qint16> expectedTags;
        for (int k = 0; k < 4; ++k) {
            const QString name = QString(QChar('A' + k));
            const bool isNew = c.written.contains(name);
            EXPECT_EQ(readAll(out + "/" + name),
                      isNew ? "new " + name.toLower().toLatin1() : "a longer old file")
                << c.why << " " << name.toStdString();
            if (isNew) expectedTags.append(qint16(k + 1));
        }
        EXPECT_EQ(readAll(out + "/E"), "new e") << c.why; // new files never ask
        expectedTags.append(5);
        EXPECT_EQ(tags, expectedTags) << c.why;
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(Extract, RepeatedNamesAreAskedAboutOncePerEntry)
{
    const QString group = env.write("T.GRP", groupOf({{"MAP", "first"}, {"X", "x"}, {"MAP", "second"}}));
    const QString out = env.folder("out");
    env.write("out/MAP", "old");
    ExtractOptions.ConfirmOverwrite = true;

    // Two answers are needed: refusing the first MAP doesn't settle the second, which is a
    // separate entry with the same target.
    ScriptedQuestion question({FileExistsAnswer::No, FileExistsAnswer::No});
    QList<qint16> tags = {1, 3};
    ASSERT_FALSE(ExtractFiles(group, {"MAP", "MAP"}, tags, out, question));
    EXPECT_EQ(question.captions.size(), 2);
    EXPECT_EQ(tags, QList<qint16>({-1}));
    EXPECT_EQ(readAll(out + "/MAP"), "old");

    // Each entry answers to its own row: the second MAP takes the second tag.
    ScriptedQuestion yes({FileExistsAnswer::Yes, FileExistsAnswer::Yes});
    // The assignment inside the call resets the tags and passes the same list on. The first MAP is
    // written, then the second asks again and replaces it, so "second" remains.
    ASSERT_FALSE(ExtractFiles(group, {"MAP", "MAP"}, tags = {1, 3}, out, yes));
    EXPECT_EQ(tags, QList<qint16>({1, 3}));
    EXPECT_EQ(readAll(out + "/MAP"), "second");

    // By place in the directory, only the entry asked for is written.
    ScriptedQuestion one({FileExistsAnswer::Yes});
    // The last argument picks entries by zero-based directory position. The name alone would match
    // both MAP entries; position 0 leaves just the first, and tag 9 goes with it.
    ASSERT_FALSE(ExtractFiles(group, {"map"}, tags = {9}, out, one, {0}));
    EXPECT_EQ(one.captions.size(), 1);
    EXPECT_EQ(tags, QList<qint16>({9}));
    EXPECT_EQ(readAll(out + "/MAP"), "first");
}

TEST_F(Extract, AnExistingFileOfOtherCaseIsWrittenOverUnderItsOwnName)
{
    const QString group = env.write("T.GRP", groupOf({{"GAME.CON", "new"}}));
    const QString out = env.folder("out");
    env.write("out/game.con", "a much longer old text");
    ExtractOptions.ConfirmOverwrite = false;
    ScriptedQuestion question;
    QList<qint16> tags = {1};
    ASSERT_FALSE(ExtractFiles(group, {"GAME.CON"}, tags, out, question));
    // A single name in the listing proves that no GAME.CON was created beside the existing file.
    EXPECT_EQ(filesIn(out), QStringList({"game.con"}));
    EXPECT_EQ(readAll(out + "/game.con"), "new");
}

TEST_F(Extract, AReadOnlyFileIsWrittenOverOnlyAfterYes)
{
    // Permission bits don't stop root from writing, so without an unprivileged user the checks
    // below would mean nothing and the test ends early.
    if (!asUnprivilegedUser()) return;
    const QString group = env.write("T.GRP", groupOf({{"RO.TXT", "new"}, {"NEXT.TXT", "next"}}));
    const QString out = env.folder("out");
    const QString ro = env.write("out/RO.TXT", "old");
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ReadUser);

    ExtractOptions.ConfirmOverwrite = false;
    ScriptedQuestion none;
    QList<qint16> tags = {1, 2};
    dialogs.answerMsg(platform::vbOK);
    // With confirmation off nobody has agreed to replace the read-only file, so the extraction
    // fails there. It stops at once: NEXT.TXT isn't written and the tags stay as passed in.
    EXPECT_TRUE(ExtractFiles(group, {"RO.TXT", "NEXT.TXT"}, tags, out, none));
    EXPECT_EQ(dialogs.messages(), QStringList({kExtractFailed}));
    EXPECT_EQ(tags, QList<qint16>({1, 2}));
    EXPECT_EQ(readAll(ro), "old");
    EXPECT_FALSE(QFileInfo::exists(out + "/NEXT.TXT"));

    ExtractOptions.ConfirmOverwrite = true;
    ScriptedQuestion yes({FileExistsAnswer::Yes});
    // The same file is replaced once the question has been answered with Yes.
    ASSERT_FALSE(ExtractFiles(group, {"RO.TXT"}, tags = {1}, out, yes));
    EXPECT_EQ(readAll(ro), "new");
}

TEST_F(Extract, AHostileGroupChangesNothingOnDisk)
{
    const QString out = env.folder("game/out");
    env.write("game/keep.txt", "keep");
    const QByteArray names[] = {"../EVIL.TXT", "..\\EVIL.TXT", "/tmp/EVIL", "*.*", "A:B", "",
                                "..",          "A?",           "TAB\tX"};
    const bool tmpEvilBefore = QFileInfo::exists("/tmp/EVIL");
    for (const QByteArray& name : names) {
        const QString group =
            env.write("H.GRP", groupOf({{"GOOD.TXT", "good"}, {name, "evil"}, {"LAST.TXT", "last"}}));
        for (bool all : {true, false}) {
            ScriptedDialogs failed;
            failed.answerMsg(platform::vbOK);
            ScriptedQuestion question;
            QList<qint16> tags = {1, 3};
            const bool result = all ? ExtractAllEntries(group, out, question)
                                    : ExtractFiles(group, {"GOOD.TXT", "LAST.TXT"}, tags, out, question);
            EXPECT_TRUE(result) << name.constData();
            // The message names the member.
            EXPECT_TRUE(failed.showed(0, {"The name \"" + QString::fromLatin1(name) +
                                              "\" is not a plain file name and was refused.",
                                          platform::vbExclamation}))
                << name.constData();
            EXPECT_EQ(tags, QList<qint16>({1, 3}));
            EXPECT_EQ(question.finishedCalls, 1);
            EXPECT_TRUE(filesIn(out).isEmpty()) << name.constData();
            EXPECT_EQ(filesIn(env.folder("game")), QStringList({"keep.txt", "out"})) << name.constData();
            EXPECT_EQ(filesIn(env.path()), QStringList({"H.GRP", "config", "data", "game"}))
                << name.constData();
        }
    }
    EXPECT_EQ(QFileInfo::exists("/tmp/EVIL"), tmpEvilBefore);
}

TEST_F(Extract, NeverWritesThroughALinkAFolderOrTheGroupItself)
{
    const QString outside = env.write("outside.txt", "outside");
    // Writing through the dangling link would create a new file called nowhere, and its member
    // name differs in case to check that the match ignores case here too. In the last case the
    // member has the name of the group being read.
    const struct {
        const char* why;
        std::function<void(const QString& out)> prepare;
        QByteArray member;
    } cases[] = {
        {"a link", [&](const QString& out) { QFile::link(outside, out + "/LINK.TXT"); }, "LINK.TXT"},
        {"a dangling link", [&](const QString& out) { QFile::link(out + "/nowhere", out + "/LINK.TXT"); },
         "link.txt"},
        {"a folder", [&](const QString& out) { QDir(out).mkdir("SUB"); }, "SUB"},
        {"the group itself", [&](const QString&) {}, "SELF.GRP"},
    };
    for (const auto& c : cases) {
        const QString out = env.folder(QString("out-%1").arg(c.why));
        c.prepare(out);
        const QByteArray groupBytes = groupOf({{"FIRST.TXT", "first"}, {c.member, "member data"}});
        const QString group = env.write(QString("out-%1/SELF.GRP").arg(c.why), groupBytes);
        // Taken after the link or folder and the group are in place, so any difference later comes
        // from the extraction, including a leftover FIRST.TXT.
        const QStringList before = filesIn(out);
        // Confirmation makes no difference: the question has no scripted answers, so asking about
        // such a target would fail the test.
        for (bool confirm : {false, true}) {
            ExtractOptions.ConfirmOverwrite = confirm;
            ScriptedDialogs failed;
            failed.answerMsg(platform::vbOK);
            ScriptedQuestion question;
            EXPECT_TRUE(ExtractAllEntries(group, out, question)) << c.why;
            EXPECT_EQ(failed.messages(), QStringList({kExtractFailed})) << c.why;
            EXPECT_EQ(filesIn(out), before) << c.why;
            EXPECT_EQ(readAll(group), groupBytes) << c.why;
            EXPECT_EQ(readAll(outside), "outside") << c.why;
        }
    }
}

TEST_F(Extract, WhatTurnsUpWhileTheQuestionIsOpenIsLookedAtByTheSameRules)
{
    const QString outside = env.write("outside.txt", "outside");
    const struct {
        const char* why;
        std::function<void(const QString& target, const QString& group)> replace;
    } cases[] = {
        {"a link", [&](const QString& target, const QString&) { QFile::link(outside, target); }},
        {"a fifo", [&](const QString& target,
                       const QString&) { ::mkfifo(QFile::encodeName(target).constData(), 0644); }},
        {"the group itself",
         [&](const QString& target, const QString& group) {
             ::link(QFile::encodeName(group).constData(), QFile::encodeName(target).constData());
         }},
    };
    for (const auto& c : cases) {
        const QString out = env.folder(QString("out-%1").arg(c.why));
        const QByteArray groupBytes = groupOf({{"A.TXT", "new a"}, {"B.TXT", "new b"}});
        const QString group = env.write(QString("out-%1/T.GRP").arg(c.why), groupBytes);
        env.write(QString("out-%1/A.TXT").arg(c.why), "old a");
        const QString b = env.write(QString("out-%1/B.TXT").arg(c.why), "old b");
        ExtractOptions.ConfirmOverwrite = true;
        ScriptedDialogs failed;
        failed.answerMsg(platform::vbOK);
        ScriptedQuestion question({FileExistsAnswer::No, FileExistsAnswer::Yes});
        question.onAsk = [&] {
            if (question.captions.size() != 1) return;
            QFile::remove(b);
            c.replace(b, group);
        };
        EXPECT_TRUE(ExtractAllEntries(group, out, question)) << c.why;
        EXPECT_EQ(failed.messages(), QStringList({kExtractFailed})) << c.why;
        EXPECT_EQ(question.captions, QStringList({"A.TXT already exists!"})) << c.why;
        EXPECT_EQ(filesIn(out), QStringList({"A.TXT", "B.TXT", "T.GRP"})) << c.why;
        EXPECT_EQ(readAll(out + "/A.TXT"), "old a") << c.why;
        EXPECT_EQ(readAll(outside), "outside") << c.why;
        EXPECT_EQ(readAll(group), groupBytes) << c.why;
        struct stat st {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(b).constData(), &st), 0) << c.why;
        EXPECT_FALSE(S_ISREG(st.st_mode) && st.st_nlink == 1) << c.why;
    }
}

TEST_F(Extract, UnusableGroupsAndFoldersFailWithTheMessage)
{
    const QString out = env.folder("out");
    const QString good = env.write("G.GRP", groupOf({{"A", "a"}}));
    const struct {
        const char* why;
        QString group, folder;
    } cases[] = {
        {"no group path", QString(), out},
        {"group gone", env.file("GONE.GRP"), out},
        {"count 40000", env.write("BAD.GRP", QByteArray("KenSilverman") + le32(40000)), out},
        {"member past the end", env.write("CUT.GRP", groupOf({{"A", "abc"}}).chopped(1)), out},
        {"folder gone", good, env.file("nowhere")},
        {"folder is a file", good, env.write("file.txt", "x")},
    };
    for (const auto& c : cases) {
        ScriptedDialogs failed;
        failed.answerMsg(platform::vbOK);
        ScriptedQuestion question;
        QList<qint16> tags = {1};
        EXPECT_TRUE(ExtractFiles(c.group, {"A"}, tags, c.folder, question)) << c.why;
        EXPECT_TRUE(failed.showed(0, {kExtractFailed, platform::vbExclamation})) << c.why;
        EXPECT_EQ(tags, QList<qint16>({1}));
        EXPECT_EQ(question.finishedCalls, 1);
    }
    EXPECT_TRUE(filesIn(out).isEmpty());
    // The engine is usable again at once.
    ScriptedQuestion question;
    QList<qint16> tags = {1};
    EXPECT_FALSE(ExtractFiles(good, {"A"}, tags, out, question));
    EXPECT_EQ(readAll(out + "/A"), "a");
}

TEST_F(Extract, ExtractAllReportsEveryEntryForTheListing)
{
    const QString out = env.folder("out");
    env.write("out/B.TXT", "kept");
    ExtractOptions.LeaveExisting = true;
    const QString group = env.write("T.GRP", groupOf({{"A.TXT", "aa"}, {"B.TXT", "bbb"}, {"C", ""}}));
    int clears = 0;
    QList<ExtractedEntry> rows;
    ScriptedQuestion question;
    // The two callbacks clear the listing and add a row. Rows arrive for skipped entries too:
    // B.TXT is reported with written false because the existing file is kept.
    ASSERT_FALSE(ExtractAllEntries(group, out, question,
                                   {[&] { ++clears; }, [&](const ExtractedEntry& e) { rows.append(e); }}));
    EXPECT_EQ(clears, 1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "A.TXT");
    EXPECT_EQ(rows[0].size, 2);
    EXPECT_TRUE(rows[0].written);
    EXPECT_EQ(rows[1].targetPath, out + "/B.TXT");
    EXPECT_FALSE(rows[1].written);
    EXPECT_TRUE(rows[2].written);
    EXPECT_EQ(readAll(out + "/B.TXT"), "kept");

    // An empty group leaves the listing alone.
    const QString empty = env.write("E.GRP", groupOf({}));
    // This clear callback raises the same counter, so a value still at 1 shows that it wasn't
    // called.
    ASSERT_FALSE(ExtractAllEntries(empty, out, question, {[&] { ++clears; }, [&](const ExtractedEntry&) {}}));
    EXPECT_EQ(clears, 1);
    QList<qint16> tags = {5};
    // An empty group counts as success with nothing written, so the tag 5 is replaced by -1.
    ASSERT_FALSE(ExtractFiles(empty, {"A"}, tags, out, question));
    EXPECT_EQ(tags, QList<qint16>({-1}));
}

TEST_F(Extract, ANameWrittenEarlierInTheCallCountsAsExisting)
{
    // The second entry meets the file the first one made, under the first one's name.
    const QString group = env.write("T.GRP", groupOf({{"MAP", "first"}, {"map", "second"}}));
    ExtractOptions.ConfirmOverwrite = true;
    for (const auto answer : {FileExistsAnswer::No, FileExistsAnswer::Yes}) {
        const QString out = env.folder(QString("out-%1").arg(int(answer)));
        ScriptedQuestion question({answer});
        ASSERT_FALSE(ExtractAllEntries(group, out, question));
        EXPECT_EQ(question.captions, QStringList({"map already exists!"}));
        EXPECT_EQ(filesIn(out), QStringList({"MAP"}));
        EXPECT_EQ(readAll(out + "/MAP"), answer == FileExistsAnswer::Yes ? "second" : "first");
    }
}

TEST_F(Extract, AReplacedFileKeepsItsPermissions)
{
    const GroupMembers members = {{"A", "new a"}, {"B", "new b"}, {"C", "new c"}, {"D", "new d"}};
    const QString group = env.write("T.GRP", groupOf(members));
    const QString out = env.folder("out");
    // Modes the umask leaves whole and modes it would cut.
    const QFile::Permissions modes[] = {
        QFile::ReadOwner | QFile::WriteOwner,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
            QFile::WriteOther,
        QFile::ReadOwner | QFile::ReadGroup,
    };
    for (int i = 0; i < 4; ++i) {
        const QString path = env.write(QString("out/%1").arg(QChar('A' + i)), "old");
        QFile::setPermissions(path, modes[i]);
    }
    ExtractOptions.ConfirmOverwrite = true;
    ScriptedQuestion question({FileExistsAnswer::YesToAll});
    ASSERT_FALSE(ExtractAllEntries(group, out, question));
    for (int i = 0; i < 4; ++i) {
        const QString path = out + "/" + QChar('A' + i);
        EXPECT_EQ(readAll(path), members[i].data) << i;
        EXPECT_EQ(QFile::permissions(path) & 0x7077, modes[i] & 0x7077) << i;
    }
    EXPECT_EQ(filesIn(out), QStringList({"A", "B", "C", "D"}));
}

TEST_F(Extract, AHardLinkToTheGroupIsTheGroupItself)
{
    const QString out = env.folder("out");
    const QByteArray groupBytes = groupOf({{"FIRST.TXT", "first"}, {"OTHER.GRP", "member data"}});
    const QString group = env.write("T.GRP", groupBytes);
    ASSERT_EQ(::link(QFile::encodeName(group).constData(), QFile::encodeName(out + "/OTHER.GRP").constData()),
              0);
    ScriptedDialogs failed;
    failed.answerMsg(platform::vbOK);
    ScriptedQuestion question;
    EXPECT_TRUE(ExtractAllEntries(group, out, question));
    EXPECT_EQ(failed.messages(), QStringList({kExtractFailed}));
    EXPECT_EQ(filesIn(out), QStringList({"OTHER.GRP"}));
    EXPECT_EQ(readAll(group), groupBytes);
}

/*
 * Tests four parts of the CON editor without opening a window: line-end conversion, the list of
 * recent files, the mapping from toolbar and menu keys to commands, and the table of templates.
 * The recent-file tests count the values in the PreviousCons settings section exactly and so need
 * it empty at the start. They build a second ConRecent to show that the list comes back from the
 * store alone.
 */
#include "ConCommands.h"
#include "ConLineEnds.h"
#include "ConRecent.h"
#include "ConTemplates.h"

#include "Settings.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

namespace settings = platform::settings;
using concommands::Command;

TEST(ConLineEnds, EachLineEndIsOneBreakAndTheFileKeepsItsStyle)
{
    // lfOnly is expected only where the file has at least one break and each is a bare LF; mixed
    // breaks, or none, give false, and saving then writes CRLF. The case "\r\r\n\n" reads as CR,
    // CRLF, LF: three breaks, not four.
    struct Case {
        const char* file;
        const char* text;
        bool lfOnly;
        const char* saved;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n", false, "a\r\nb\r\n"},
        {"a\nb\n", "a\nb\n", true, "a\nb\n"},
        {"a\nb", "a\nb", true, "a\nb"}, // a missing last line end stays missing
        {"a\rb", "a\nb", false, "a\r\nb"},
        {"a\nb\r\nc", "a\nb\nc", false, "a\r\nb\r\nc"},
        {"\r\r\n\n", "\n\n\n", false, "\r\n\r\n\r\n"},
        {"one line", "one line", false, "one line"},
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        const conlineends::Loaded loaded = conlineends::fromFile(QString::fromLatin1(c.file));
        EXPECT_EQ(loaded.text, QString::fromLatin1(c.text)) << c.file;
        EXPECT_EQ(loaded.lfOnly, c.lfOnly) << c.file;
        // The document hands its breaks out as paragraph separators.
        QString raw = loaded.text;
        raw.replace(u'\n', QChar::ParagraphSeparator);
        EXPECT_EQ(conlineends::toFile(raw, loaded.lfOnly), QString::fromLatin1(c.saved)) << c.file;
    }
}

TEST(ConRecent, FiveNewestFirstKeptInTheStore)
{
    TestEnv env;
    ConRecent recent;
    // add reports true for a path that was not listed. Six adds into a list of five push out
    // a.con, the first one added.
    for (const char* name : {"a.con", "b.con", "c.con", "d.con", "e.con", "f.con"})
        EXPECT_TRUE(recent.add(name, "/games/Duke/" + QString(name)));
    QStringList titles;
    for (const ConRecent::Item& item : recent.items())
        titles << item.title;
    EXPECT_EQ(titles, QStringList({"f.con", "e.con", "d.con", "c.con", "b.con"}));
    // The oldest went with its value; the others hold their paths as opened.
    const settings::Entries stored = settings::GetAllSettings("PreviousCons");
    ASSERT_EQ(stored.size(), 5);
    // The third argument comes back when there is no such value, so "gone" proves the removal.
    // Value names are the titles in upper case, and the store lists them oldest first, which puts
    // the newest last.
    EXPECT_EQ(settings::GetSetting("PreviousCons", "A.CON", "gone"), "gone");
    EXPECT_EQ(stored.last(), settings::Entry("F.CON", "/games/Duke/f.con"));

    // Listed already: the order stays.
    EXPECT_FALSE(recent.add("c.con", "/games/Duke/c.con"));
    EXPECT_EQ(recent.items().first().title, "f.con");

    // After a restart: the same items, newest first, paths as opened.
    ConRecent restarted;
    restarted.load();
    QStringList items;
    for (const ConRecent::Item& item : restarted.items())
        items << item.title + " " + item.path;
    EXPECT_EQ(items,
              QStringList({"f.con /games/Duke/f.con", "e.con /games/Duke/e.con", "d.con /games/Duke/d.con",
                           "c.con /games/Duke/c.con", "b.con /games/Duke/b.con"}));

    // A path differing in case is another file; a value gone already is pushed out quietly.
    settings::DeleteSetting("PreviousCons", "B.CON");
    EXPECT_TRUE(restarted.add("C.con", "/games/Duke/C.con"));
    EXPECT_EQ(restarted.items().size(), 5);
    EXPECT_EQ(restarted.items().first().path, "/games/Duke/C.con");
    // Both titles become C.CON in upper case; the earlier file keeps that name and the newcomer
    // gets the suffix " (2)".
    EXPECT_EQ(settings::GetSetting("PreviousCons", "C.CON"), "/games/Duke/c.con");
    EXPECT_EQ(settings::GetSetting("PreviousCons", "C.CON (2)"), "/games/Duke/C.con");
}

// Every mod names its scripts USER.CON: each path keeps a value of its own.
TEST(ConRecent, FilesOfOneNameInOtherFoldersEachKeepTheirEntry)
{
    TestEnv env;
    const QStringList paths = {"/games/Duke/USER.CON", "/games/ModA/USER.CON", "/games/ModB/user.con",
                               "/games/ModA/GAME.CON", "/games/ModC/User.con", "/games/ModD/USER.CON"};
    {
        // The inner scope ends this list before the next one loads, so only the store can carry
        // the entries over.
        ConRecent recent;
        for (const QString& path : paths)
            EXPECT_TRUE(recent.add(ConRecent::titleOf(path), path));
    }
    // The oldest went with its own value only; the names left are unique.
    const settings::Entries stored = settings::GetAllSettings("PreviousCons");
    QStringList keys;
    for (const settings::Entry& entry : stored)
        keys << entry.first;
    // Names are dealt out in turn: Duke takes USER.CON, ModA (2), ModB (3) and ModC (4), with
    // GAME.CON in between. ModD comes sixth, so Duke's entry goes first and frees the plain name
    // for it. Choosing the name before the removal would give ModD (5).
    EXPECT_EQ(keys, QStringList({"USER.CON (2)", "USER.CON (3)", "GAME.CON", "USER.CON (4)", "USER.CON"}));

    ConRecent restarted;
    restarted.load();
    QStringList listed;
    for (const ConRecent::Item& item : restarted.items())
        listed << item.title + " " + item.path;
    // Only the value names are upper case and numbered; titles such as "User.con" come back in the
    // file's own letter case.
    EXPECT_EQ(listed, QStringList({"USER.CON /games/ModD/USER.CON", "User.con /games/ModC/User.con",
                                   "GAME.CON /games/ModA/GAME.CON", "user.con /games/ModB/user.con",
                                   "USER.CON /games/ModA/USER.CON"}));

    // A sixth pushes out the oldest, whose name the new file may take.
    EXPECT_TRUE(restarted.add("USER.CON", "/games/ModE/USER.CON"));
    // ModA is the oldest now and holds "USER.CON (2)". ModD has the plain name, so (2) is the
    // lowest one free.
    EXPECT_EQ(settings::GetSetting("PreviousCons", "USER.CON (2)", "gone"), "/games/ModE/USER.CON");
    EXPECT_EQ(settings::GetAllSettings("PreviousCons").size(), 5);
}

TEST(ConCommands, EveryKeyReachesOneOperation)
{
    struct Case {
        const char* key;
        Command command;
        const char* argument;
    };
    // Keys of the buttons themselves. They match in exact case, so "fileopen" does nothing, and a
    // menu key such as "13DU" has no effect here.
    const Case buttons[] = {
        {"FileNew", Command::NewConFile, "15AU"},
        {"FileOpen", Command::OpenConFile, ""},
        {"FileClose", Command::CloseConFile, ""},
        {"FileSave", Command::SaveConFileAs, ""},
        {"Cut", Command::Cut, ""},
        {"Copy", Command::Copy, ""},
        {"Paste", Command::Paste, ""},
        {"Find", Command::FindText, ""},
        {"Tools", Command::CommentBlock, ""},
        {"RandAll", Command::ShowRandomizer, "All"},
        {"RandSec", Command::RandomizeShownPane, ""},
        {"Convert", Command::ConvertUserCon, ""},
        {"Colorize", Command::ApplyColorize, ""},
        {"ShowTabs", Command::ShowHideTabs, ""},
        {"fileopen", Command::None, ""},
        {"13DU", Command::None, ""},
        {"", Command::None, ""},
    };
    for (const Case& c : buttons) {
        const concommands::Dispatch d = concommands::buttonClick(c.key);
        EXPECT_EQ(d.command, c.command) << c.key;
        EXPECT_EQ(d.argument, QString(c.argument)) << c.key;
    }
    // Keys of the drop-down entries, looked up separately: "FileOpen" is unknown here, while the
    // empty key, which does nothing on a button, opens a recent file. "15A", the start of three
    // keys, shows that a partial key is not enough.
    const Case items[] = {
        {"13DU", Command::NewConFile, "13DU"},
        {"15AU", Command::NewConFile, "15AU"},
        {"13DD", Command::NewConFile, "13DD"},
        {"15AD", Command::NewConFile, "15AD"},
        {"13DG", Command::NewConFile, "13DG"},
        {"15AG", Command::NewConFile, "15AG"},
        {"", Command::OpenRecent, ""},
        {"Player", Command::ShowRandomizer, "Player"},
        {"Weapon", Command::ShowRandomizer, "Weapon"},
        {"Enemy", Command::ShowRandomizer, "Enemy"},
        {"Misc", Command::ShowRandomizer, "Misc"},
        {"CommentBlock", Command::CommentBlock, ""},
        {"CommentLine", Command::CommentLine, ""},
        {"Uppercase", Command::Uppercase, ""},
        {"Lowercase", Command::Lowercase, ""},
        {"Indent", Command::Indent, ""},
        {"Parameter", Command::ParameterInfo, ""},
        {"Sep", Command::None, ""},
        {"spc", Command::None, ""},
        {"spc2", Command::None, ""},
        {"15A", Command::None, ""},
        {"13du", Command::None, ""},
        {"FileOpen", Command::None, ""},
    };
    for (const Case& c : items) {
        const concommands::Dispatch d = concommands::buttonMenuClick(c.key);
        EXPECT_EQ(d.command, c.command) << c.key;
        EXPECT_EQ(d.argument, QString(c.argument)) << c.key;
    }
}

TEST(ConTemplates, SixKeysInDropDownOrder)
{
    QStringList rows;
    // The brackets make a blank at the end of a text visible in the comparison, as in "[User.con:
    // 1.4/1.5 ]".
    for (const contemplates::Template& t : contemplates::all())
        rows << "[" + t.text + "] " + t.key + " " + t.file;
    EXPECT_EQ(rows,
              QStringList({"[User.con: 1.3D] 13DU mvuser.dat", "[User.con: 1.4/1.5 ] 15AU mvuserp.dat",
                           "[Defs.con: 1.3D ] 13DD mvdefs.dat", "[Defs.con: 1.4/1.5] 15AD mvdefsp.dat",
                           "[Game.con: 1.3D ] 13DG mvgame.dat", "[Game.con: 1.4/1.5] 15AG mvgamep.dat"}));
    // An unknown key gives an empty file name. The face key leads to mvuserp.dat, the file of
    // 15AU, which is also the template a click on FileNew asks for.
    EXPECT_EQ(contemplates::fileFor("15A"), "");
    EXPECT_EQ(contemplates::fileFor(contemplates::kFaceKey), "mvuserp.dat");
}

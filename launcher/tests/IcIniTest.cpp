/*
 * Exercises the ini text editor and reader, then the checks on the IC choices and on web
 * addresses. The ini tests work on strings alone: setKey changes a copy of the text through a
 * pointer and the whole result is compared, while readKey is asked for keys in a fixed text. The
 * validation test starts from one complete host and one complete join, then spoils a copy of them
 * for each case. An empty message there means that the choices are accepted.
 */
#include "IcIni.h"
#include "ICOptions.h"
#include "LauncherTestUtil.h"

#include <gtest/gtest.h>

using comln::icini::readKey;
using comln::icini::setKey;

TEST(IcIni, SetKeyKeepsEveryOtherByte)
{
    // The header is passed with its brackets and the key with its equals sign, and a key counts
    // only at the start of a line, after blanks or tabs at most. So "IP_Text=" does not match
    // inside "LastIP_Text=". A missing key goes on a new line right after its header, with the
    // line end style of the text: "[a]\n[Game Setup]\nX=1\n" gets "Ticdup_ItemIndex=2\n" before
    // "X=1".
    const struct {
        const char* what;
        QString before, header, key, value;
        // What setKey has to return. It is false when the section is missing, and the text must
        // then stay as it was: the key is not added under another header and no section is
        // created.
        bool written;
        QString after;
    } cases[] = {
        {"CR LF, line end kept", "[iC]\r\nPlayerName_Text=Old\r\nX=1\r\n", "[iC]", "PlayerName_Text=", "Ann",
         true, "[iC]\r\nPlayerName_Text=Ann\r\nX=1\r\n"},
        {"LF file", "[iC]\nPlayerName_Text=Old\nX=1\n", "[iC]", "PlayerName_Text=", "Ann", true,
         "[iC]\nPlayerName_Text=Ann\nX=1\n"},
        {"last line without its end", "[iC]\r\nPlayerName_Text=Old", "[iC]", "PlayerName_Text=", "Ann", true,
         "[iC]\r\nPlayerName_Text=Ann"},
        {"no section: nothing written", "[Other]\r\nPlayerName_Text=Old\r\n", "[iC]",
         "PlayerName_Text=", "Ann", false, "[Other]\r\nPlayerName_Text=Old\r\n"},
        {"missing key: a line after the header", "[iC]\r\nX=1\r\n", "[iC]", "PlayerName_Text=", "Ann", true,
         "[iC]\r\nPlayerName_Text=Ann\r\nX=1\r\n"},
        {"missing key, LF style", "[a]\n[Game Setup]\nX=1\n", "[Game Setup]", "Ticdup_ItemIndex=", "2", true,
         "[a]\n[Game Setup]\nTicdup_ItemIndex=2\nX=1\n"},
        {"header as the last line", "A=1\r\n[Game Setup]", "[Game Setup]", "Ticdup_ItemIndex=", "1", true,
         "A=1\r\n[Game Setup]\r\nTicdup_ItemIndex=1\r\n"},
        {"header as the last line, LF", "A=1\n[Game Setup]", "[Game Setup]", "Map_Text=", "", true,
         "A=1\n[Game Setup]\nMap_Text=\n"},
        {"a longer key is another key", "[Get Address]\r\nLastIP_Text=1.1.1.1\r\nIP_Text=old\r\n",
         "[Get Address]", "IP_Text=", "192.168.1.10", true,
         "[Get Address]\r\nLastIP_Text=1.1.1.1\r\nIP_Text=192.168.1.10\r\n"},
        {"only a longer key: inserted", "[Get Address]\r\nLastIP_Text=1.1.1.1\r\n", "[Get Address]",
         "IP_Text=", "10.0.0.1", true, "[Get Address]\r\nIP_Text=10.0.0.1\r\nLastIP_Text=1.1.1.1\r\n"},
        {"the same key in two sections", "[Setup]\r\nIP_Text=keep\r\n[Get Address]\r\nIP_Text=old\r\n",
         "[Get Address]", "IP_Text=", "10.0.0.1", true,
         "[Setup]\r\nIP_Text=keep\r\n[Get Address]\r\nIP_Text=10.0.0.1\r\n"},
        {"key of another section only: inserted in its own", "[Get Address]\r\n[Setup]\r\nIP_Text=keep\r\n",
         "[Get Address]", "IP_Text=", "10.0.0.1", true,
         "[Get Address]\r\nIP_Text=10.0.0.1\r\n[Setup]\r\nIP_Text=keep\r\n"},
        {"key and header ignore case", "[IC]\r\nplayername_text=Old\r\n", "[iC]", "PlayerName_Text=", "Ann",
         true, "[IC]\r\nPlayerName_Text=Ann\r\n"},
        {"a key indented by blanks: its value replaced in place", "[iC]\r\n  PlayerName_Text=Old\r\nX=1\r\n",
         "[iC]", "PlayerName_Text=", "Ann", true, "[iC]\r\n  PlayerName_Text=Ann\r\nX=1\r\n"},
        {"indented by tabs and blanks, in its own section only",
         "[Setup]\r\n\tIP_Text=keep\r\n[Get Address]\r\n\t \tIP_Text=old  \r\n\tLastIP_Text=1\r\n",
         "[Get Address]", "IP_Text=", "10.0.0.1", true,
         "[Setup]\r\n\tIP_Text=keep\r\n[Get Address]\r\n\t \tIP_Text=10.0.0.1\r\n\tLastIP_Text=1\r\n"},
        {"key in mid-line is not a key", "[iC]\r\nNote PlayerName_Text=x\r\n", "[iC]",
         "PlayerName_Text=", "Ann", true, "[iC]\r\nPlayerName_Text=Ann\r\nNote PlayerName_Text=x\r\n"},
        {"control characters are dropped", "[iC]\r\nPlayerName_Text=\r\n", "[iC]",
         "PlayerName_Text=", "A\r\nB=\tC\x7f", true, "[iC]\r\nPlayerName_Text=AB=C\r\n"},
        {"Latin-1 survives", QString::fromLatin1("[iC]\r\nPlayerName_Text=\xe9t\xe9\r\nZ=\xff"), "[iC]",
         "PlayerName_Text=", QString::fromLatin1("Ren\xe9"), true,
         QString::fromLatin1("[iC]\r\nPlayerName_Text=Ren\xe9\r\nZ=\xff")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // setKey edits in place, so it gets a copy and the table row stays intact.
        QString text = c.before;
        EXPECT_EQ(setKey(&text, c.header, c.key, c.value), c.written);
        // Comparing the full text also catches a changed line end, lost indentation or an altered
        // Latin-1 byte elsewhere.
        EXPECT_EQ(text, c.after);
    }
}

TEST(IcIni, ReadKeyTakesTheRestOfTheLineInItsSection)
{
    // NickPlayerName_Text stands before PlayerName_Text in the same section, so a plain text
    // search would return "no" instead of "Duke Fan". Map_Text exists only under [Other], on a
    // last line without an end.
    const QString ini = "[iC]\r\nNickPlayerName_Text=no\r\nPlayerName_Text=Duke Fan\r\n[Game Setup]\r\n"
                        "Ticdup_ItemIndex=2\r\n[Other]\r\nMap_Text=x";
    EXPECT_EQ(readKey(ini, "[iC]", "PlayerName_Text="), QString("Duke Fan"));
    EXPECT_EQ(readKey(ini, "[Game Setup]", "Ticdup_ItemIndex="), QString("2"));
    // A key found in another section does not count. An absent key and an absent section both give
    // nullopt, which callers can tell from the empty string of a key that is present without a
    // value.
    EXPECT_EQ(readKey(ini, "[Game Setup]", "Map_Text="), std::nullopt);
    EXPECT_EQ(readKey(ini, "[Missing]", "Map_Text="), std::nullopt);
    EXPECT_EQ(readKey("[iC]\nPlayerName_Text=", "[iC]", "PlayerName_Text="), QString(""));
    // Blanks and tabs before the key are skipped, but those after the equals sign belong to the
    // value. Only the line end is cut off, so " Ann " keeps both of its blanks.
    EXPECT_EQ(readKey("[iC]\r\n \t PlayerName_Text= Ann \r\n", "[iC]", "PlayerName_Text="), QString(" Ann "));
}

TEST(ICOptions, ValidationOneFailingFieldAtATime)
{
    // A complete host without any address: the IP field matters only when joining, so a host with
    // an empty address mask passes too.
    comln::ic::Choices host;
    host.host = true;
    host.ticText = "2";
    host.playersText = "4";
    host.dukeName = "Ann";
    comln::ic::Choices join;
    join.join = true;
    join.ipText = "10.0.0.1";
    join.dukeName = "Ann";
    // Takes the choices by value, so each case changes its own copy and host and join stay
    // complete for the next one.
    auto with = [](comln::ic::Choices c, auto change) {
        change(c);
        return c;
    };
    const struct {
        comln::ic::Choices choices;
        const char* message;
    } cases[] = {
        {host, ""},
        {with(host, [](auto& c) { c.ticText.clear(); }), "Please select the TICDUP for the IC Host."},
        {with(host, [](auto& c) { c.playersText.clear(); }),
         "Please select the number of players for the IC Host."},
        {with(host, [](auto& c) { c.dukeName.clear(); }), "Please enter a Duke Name for the IC Host."},
        {with(host, [](auto& c) { c.ipText = "   .   .   .   "; }), ""},
        {join, ""},
        {with(join, [](auto& c) { c.ipText = "10 .0  .0  .1  "; }), ""},
        {with(join, [](auto& c) { c.ipText = "12 .   .   .   "; }), "Please enter a valid IP to Join."},
        {with(join, [](auto& c) { c.ipText = "999.1.1.1"; }), "Please enter a valid IP to Join."},
        {with(join, [](auto& c) { c.ipText = "1.1.1"; }), "Please enter a valid IP to Join."},
        {with(join, [](auto& c) { c.ipText = "   .   .   .   "; }), "Please enter a valid IP to Join."},
        {with(join, [](auto& c) { c.dukeName.clear(); }), "Please enter a Duke Name."},
        {with(join,
              [](auto& c) {
                  // Two fields are wrong at once here. The address message has to win, which fixes
                  // the order of the checks: address first, then name.
                  c.dukeName.clear();
                  c.ipText = "1";
              }),
         "Please enter a valid IP to Join."},
        {comln::ic::Choices(), "Please select IC launch options."},
    };
    for (const auto& c : cases) {
        // Names the failing case by its address and expected message, as the table has no separate
        // title.
        SCOPED_TRACE(c.choices.ipText.toStdString() + "|" + c.message);
        EXPECT_EQ(comln::ic::ValidateICOptions(c.choices), QString(c.message));
    }
    // A masked input field pads short numbers with blanks. They are removed wherever they stand,
    // so "  1" becomes "1" and " 10" becomes "10".
    EXPECT_EQ(comln::ic::ipAddress("192.168.  1. 10"), "192.168.1.10");
}

TEST(ICOptions, OnlyWebAddressesCount)
{
    // The scheme is compared without regard to case, and a path or query may follow the host.
    for (const char* yes : {"http://example.org/a?b=1", "https://games.example.net/", "HTTPS://x.org"})
        EXPECT_TRUE(comln::ic::isWebAddress(yes)) << yes;
    for (const char* no : {"file:///x", "mailto:a@b.org", "www.example.org", "", "http://", "javascript:x"})
        EXPECT_FALSE(comln::ic::isWebAddress(no)) << no;
    // The built-in address has to pass the same filter as one that was typed in.
    EXPECT_TRUE(comln::ic::isWebAddress(comln::ic::defaultGameUrl()));
    // Only the end of the address is fixed here. In the query %20 is an encoded blank, so
    // "Duke%20Nukem%203D" reads as "Duke Nukem 3D".
    EXPECT_TRUE(comln::ic::defaultGameUrl().endsWith(
        "/cgi-bin/gamereq/request.pl5?actionID=1&folder=Duke%20Nukem%203D"));
}

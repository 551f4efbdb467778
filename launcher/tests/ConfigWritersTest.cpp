/*
 * Tests how the launcher writes its choices into commit.dat and duke3d.cfg. For commit.dat,
 * commitKeys turns the panels and stored settings into keys, or into nothing when a value is
 * unusable, and rewriteCommitDat puts them into the text; rewriteDuke3dConfig handles the socket
 * and player lines of the other file. SetupCommitDat and SetupDuke3dConfig apply this to real
 * files and return true when the launch must stop. The text functions are compared exactly, and
 * the file tests add read-only files, read-only folders and links.
 */
#include "ConfigWriters.h"
#include "LaunchOptions.h"
#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace comln;

namespace {

// True when permissions do not stop this user (root): the read-only cases are
// then left to an unprivileged run.
bool writesDespitePermissions(const QString& folder)
{
    // Creating a file is governed by the permissions of the folder, so the write bit is taken from
    // the folder and a probe file is tried in it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + "/.probe");
    const bool wrote = probe.open(QIODevice::WriteOnly);
    if (wrote) probe.remove();
    // The folder gets owner read, write and execute whatever the probe found, not the permissions
    // it had before, so the caller can go on using it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return wrote;
}

QStringList entries(const QString& folder)
{
    // Files with a leading dot are left out, while links to files are listed like files.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The template with some of its lines (counted from 1) replaced.
QByteArray templateWith(const QMap<int, QByteArray>& replaced)
{
    // Splitting at the line feed leaves the carriage return at the end of each piece, so a
    // replacement must bring its own. Key 26 changes lines[25]. The template ends in a line break,
    // so the last piece is empty and joining gives that final break back.
    QList<QByteArray> lines = GetCommitTemplate().toLatin1().split('\n');
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        lines[it.key() - 1] = it.value() + "\r";
    return lines.join('\n');
}

LaunchPanels network(const QString& players, const QString& socket)
{
    LaunchPanels p;
    p.chkMulti = true;
    // An empty text stands for no selection, index -1. Other texts get index 0, even "x", so that
    // only the text can tell the code that it is no number.
    p.numPlayersIndex = players.isEmpty() ? -1 : 0;
    p.numPlayersText = players;
    p.socketText = socket;
    return p;
}

// Holds key names where they must be ignored: COMMTYPE in a comment and COMPORT behind another
// value. The real COMMTYPE line is indented, and the real COMPORT line stands at the start of its
// line.
const QByteArray kPreparedCommit = ";COMMTYPE = 2 in a comment\r\n"
                                   "[Commit]\r\n"
                                   "  COMMTYPE = 2\r\n"
                                   "LAUNCHNAME = \"DUKE3D.EXE\" ; COMPORT = 9\r\n"
                                   "COMPORT = 1\r\n"
                                   "INITSTRING = \"ATZ\"\r\n";

} // namespace

TEST(CommitTemplate, IsTheDriversDefaultByteForByte)
{
    const QByteArray t = GetCommitTemplate().toLatin1();
    // The size, the line count and the last line make a difference easier to read; the hash then
    // covers each byte.
    EXPECT_EQ(t.size(), 740);
    EXPECT_EQ(t.count("\r\n"), 41);
    EXPECT_TRUE(t.endsWith("SHOWSTATS = 0\r\n"));
    EXPECT_EQ(QCryptographicHash::hash(t, QCryptographicHash::Sha256).toHex(),
              "703c3b998582d65c26e40cfea42fe1dc9a3122b4ed883acb826d1101277142c6");
}

TEST(ConfigWriters, SocketNumberReadsDigitsInBase16)
{
    // The digits are read as hexadecimal and given back in decimal: "8849" is 8*4096 + 8*256 +
    // 4*16 + 9 = 34889. Letters are refused even where they are hexadecimal digits, as in "1a",
    // and so are five digits. "~" and the empty text pass unchanged, so an empty result is an
    // error only when ok is false.
    const struct {
        const char* in;
        const char* out;
        bool ok;
    } cases[] = {{"8849", "34889", true}, {"1234", "4660", true},  {"010", "16", true},
                 {"12", "18", true},      {"5", "5", true},        {"~", "~", true},
                 {"", "", true},          {"9999", "39321", true}, {"12345", "", true},
                 {"1a", "", false},       {"1~", "", false}};
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(GetSocketNumber(c.in, &ok), c.out) << c.in;
        EXPECT_EQ(ok, c.ok) << c.in;
    }
}

TEST(ConfigWriters, CommitRewritesByMode)
{
    // Network, from the built-in text: the socket key takes its upper-case form.
    LaunchPanels net = network("4", "~");
    // The result of commitKeys is dereferenced directly because these panels hold a usable player
    // count and socket. Lines other than the three listed must equal the template.
    EXPECT_EQ(rewriteCommitDat(GetCommitTemplate(), *commitKeys(MultiMode, net, {})).toLatin1(),
              templateWith({{26, "COMMTYPE = 3"}, {27, "NUMPLAYERS = 4"}, {30, "SOCKETNUMBER = ~"}}));
    net.socketText = "8849";
    EXPECT_EQ(rewriteCommitDat(GetCommitTemplate(), *commitKeys(MultiMode, net, {})).toLatin1(),
              templateWith({{26, "COMMTYPE = 3"}, {27, "NUMPLAYERS = 4"}, {30, "SOCKETNUMBER = 34889"}}));

    // Modem, from the built-in text, with the stored settings.
    LaunchPanels mdm;
    mdm.chkModem = true;
    mdm.optModem = true;
    mdm.phoneText = "5551234             "; // the box's text: blanks in unfilled places
    mdm.connectionTypeIndex = 1;            // "Answer Mode"
    // Modem and serial settings are stored side by side, the modem's with M and the serial ones
    // with S in front. The speeds differ, 57600 and 19200, so a mix-up would show. The lower-case
    // "init" at the end must not displace "ATZ1".
    const QList<QPair<QString, QString>> stored{
        {"INIT", "ATZ1"},  {"MPORTSPEED", "57600"}, {"MCOMPORT", "3"}, {"MIRQ", "5"},
        {"MUART", "3e8"},  {"HANGUP", "ATH"},       {"USETONE", "0"},  {"SPORTSPEED", "19200"},
        {"SCOMPORT", "1"}, {"SIRQ", "4"},           {"SUART", "3f8"},  {"init", "ignored"}};
    // The blanks after the phone number are cut off, and CONNECTTYPE is the index of the
    // connection type. The strings and the phone number are written in quotes, the other values
    // without.
    EXPECT_EQ(rewriteCommitDat(GetCommitTemplate(), *commitKeys(ModemMode, mdm, stored)).toLatin1(),
              templateWith({{26, "COMMTYPE = 2"},
                            {31, "INITSTRING = \"ATZ1\""},
                            {32, "HANGUPSTRING = \"ATH\""},
                            {33, "PHONENUMBER = \"5551234\""},
                            {35, "CONNECTTYPE = 1"},
                            {36, "USETONE = 0"},
                            {37, "COMPORT = 3"},
                            {38, "IRQNUMBER = 5"},
                            {39, "UARTADDRESS = 3e8"},
                            {40, "PORTSPEED = 57600"}}));

    // Modem with nothing stored: empty values, the phone from the box.
    EXPECT_EQ(rewriteCommitDat(GetCommitTemplate(), *commitKeys(ModemMode, mdm, {})).toLatin1(),
              templateWith({{26, "COMMTYPE = 2"},
                            {31, "INITSTRING = \"\""},
                            {32, "HANGUPSTRING = \"\""},
                            {33, "PHONENUMBER = \"5551234\""},
                            {35, "CONNECTTYPE = 1"},
                            {36, "USETONE = "},
                            {37, "COMPORT = "},
                            {38, "IRQNUMBER = "},
                            {39, "UARTADDRESS = "},
                            {40, "PORTSPEED = "}}));

    // Serial, over a prepared file: keys only at line starts; missing keys appended.
    LaunchPanels serial = mdm;
    // Still ModemMode, but with optModem off COMMTYPE becomes 1 and the S settings are used. The
    // modem's strings, phone number and tone are left out, so INITSTRING keeps the file's "ATZ"
    // although "ATZ1" is stored.
    serial.optModem = false;
    // COMMTYPE keeps its indentation. An appended key starts with a line break and has none after
    // it, so a text that already ended in one gets a blank line, and the new last line stays
    // without a line break.
    EXPECT_EQ(rewriteCommitDat(QString::fromLatin1(kPreparedCommit), *commitKeys(ModemMode, serial, stored))
                  .toLatin1(),
              ";COMMTYPE = 2 in a comment\r\n"
              "[Commit]\r\n"
              "  COMMTYPE = 1\r\n"
              "LAUNCHNAME = \"DUKE3D.EXE\" ; COMPORT = 9\r\n"
              "COMPORT = 1\r\n"
              "INITSTRING = \"ATZ\"\r\n"
              "\r\nPORTSPEED = 19200"
              "\r\nIRQNUMBER = 4"
              "\r\nUARTADDRESS = 3f8");

    // Network and modem over the prepared file.
    EXPECT_EQ(
        rewriteCommitDat(QString::fromLatin1(kPreparedCommit), *commitKeys(MultiMode, net, {})).toLatin1(),
        ";COMMTYPE = 2 in a comment\r\n"
        "[Commit]\r\n"
        "  COMMTYPE = 3\r\n"
        "LAUNCHNAME = \"DUKE3D.EXE\" ; COMPORT = 9\r\n"
        "COMPORT = 1\r\n"
        "INITSTRING = \"ATZ\"\r\n"
        "\r\nNUMPLAYERS = 4"
        "\r\nSOCKETNUMBER = 34889");
    // COMPORT and INITSTRING exist and are changed where they stand; the other seven keys are
    // appended.
    EXPECT_EQ(rewriteCommitDat(QString::fromLatin1(kPreparedCommit), *commitKeys(ModemMode, mdm, stored))
                  .toLatin1(),
              ";COMMTYPE = 2 in a comment\r\n"
              "[Commit]\r\n"
              "  COMMTYPE = 2\r\n"
              "LAUNCHNAME = \"DUKE3D.EXE\" ; COMPORT = 9\r\n"
              "COMPORT = 3\r\n"
              "INITSTRING = \"ATZ1\"\r\n"
              "\r\nPORTSPEED = 57600"
              "\r\nHANGUPSTRING = \"ATH\""
              "\r\nUSETONE = 0"
              "\r\nPHONENUMBER = \"5551234\""
              "\r\nIRQNUMBER = 5"
              "\r\nUARTADDRESS = 3e8"
              "\r\nCONNECTTYPE = 1");

    // No number of players, or a socket that is no number: nothing to write.
    EXPECT_FALSE(commitKeys(MultiMode, network("", "~"), {}).has_value());
    EXPECT_FALSE(commitKeys(MultiMode, network("x", "~"), {}).has_value());
    // "8a49" would be valid hexadecimal, but the socket accepts digits only, so there are no keys
    // at all.
    EXPECT_FALSE(commitKeys(MultiMode, network("2", "8a49"), {}).has_value());
}

TEST(ConfigWriters, ValuesCannotAddLinesOrKeys)
{
    LaunchPanels mdm;
    mdm.chkModem = true;
    mdm.optModem = true;
    // Line breaks, a second key and a null character in one value: if they were copied as they
    // are, COMMTYPE would be set twice.
    mdm.phoneText = QString("555\r\nCOMMTYPE = 9") + QChar(0);
    const QString out = rewriteCommitDat(
        GetCommitTemplate(), *commitKeys(ModemMode, mdm, {{"INIT", "AT\nZ"}, {"HANGUP", "AT\"H0"}}));
    // The same 41 line breaks as in the template, so no value has added a line.
    EXPECT_EQ(out.count("\r\n"), 41);
    // The phone number is the box's digits; quotes and control characters go.
    EXPECT_TRUE(out.contains("PHONENUMBER = \"5559\"\r\n"));
    // The line feed inside "AT\nZ" is dropped and the text on both sides of it is joined.
    EXPECT_TRUE(out.contains("INITSTRING = \"ATZ\"\r\n"));
    EXPECT_TRUE(out.contains("HANGUPSTRING = \"ATH0\"\r\n"));
    // A stored PHONENUMBER wins over the box, whose digits would give 5559. Its inner quote is
    // dropped, so 5"5 becomes 55.
    EXPECT_EQ(rewriteCommitDat(GetCommitTemplate(), *commitKeys(ModemMode, mdm, {{"PHONENUMBER", "5\"5"}}))
                  .count("PHONENUMBER = \"55\"\r\n"),
              1);
    EXPECT_FALSE(out.contains(QChar(0)));

    // Dropping the carriage return leaves "3X = 1" on the players' line, an odd value but not a
    // new key.
    EXPECT_EQ(rewriteDuke3dConfig("SocketNumber = 0x1\r\nNumberPlayers = 2\r\n", "1", "3\rX = 1"),
              "SocketNumber = 0x1\r\nNumberPlayers = 3X = 1\r\n");
}

TEST(ConfigWriters, Duke3dConfigRewrite)
{
    // The real socket line is indented and in lower case. It must be found all the same, while the
    // commented key and the one inside the quoted player name stay as they are.
    const QString cfg = "[Comm Setup]\r\n"
                        ";SocketNumber = in a comment\r\n"
                        "ComPort = 2\r\n"
                        "  socketnumber = 0x8849\r\n"
                        "NumberPlayers = 2\r\n"
                        "PlayerName = \"NumberPlayers = 5\"\r\n";
    // Here the socket's digits are written as they are behind 0x, not converted to decimal as for
    // commit.dat. An empty socket is written as "~", but an empty player count leaves the old
    // line: "~" with no players keeps 2.
    const struct {
        const char* socket;
        const char* players;
        const char* socketLine;
        const char* playersLine;
    } cases[] = {{"8849", "4", "  SocketNumber = 0x8849\r\n", "NumberPlayers = 4\r\n"},
                 {"~", "", "  SocketNumber = ~\r\n", "NumberPlayers = 2\r\n"},
                 {"", "8", "  SocketNumber = ~\r\n", "NumberPlayers = 8\r\n"}};
    for (const auto& c : cases) {
        const QString expected = "[Comm Setup]\r\n;SocketNumber = in a comment\r\nComPort = 2\r\n" +
                                 QString(c.socketLine) + c.playersLine +
                                 "PlayerName = \"NumberPlayers = 5\"\r\n";
        EXPECT_EQ(rewriteDuke3dConfig(cfg, c.socket, c.players), expected) << c.socket;
    }

    // A missing key line stays missing; nothing else moves.
    const QString noKeys = "[Setup]\nSetupVersion = \"1.3D\"\n";
    // The line feeds without carriage returns survive too, because the text must come back
    // identical.
    EXPECT_EQ(rewriteDuke3dConfig(noKeys, "8849", "4"), noKeys);
}

TEST(ConfigWriters, Duke3dConfigFile)
{
    // Permissions do not stop root, so the read-only steps below mean something only for an
    // ordinary user.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString game = env.folder("game");

    { // Missing: the launch stops and no file is made.
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_TRUE(SetupDuke3dConfig(network("4", "~"), game));
        EXPECT_EQ(dialogs.messages(), QStringList{game + "/duke3d.cfg not found.\r\nLaunch aborted."});
        EXPECT_TRUE(entries(game).isEmpty());
    }

    // Written back under its own name, read-only or not, everything else kept.
    env.write("game/DUKE3D.CFG", "a\r\nSocketNumber = 0x1\r\nNumberPlayers = 2\r\nz");
    // The file itself is read-only but its folder is not, and this must not stop the launch. The
    // last line, "z", has no line break and must not gain one.
    QFile::setPermissions(game + "/DUKE3D.CFG", QFile::ReadOwner);
    EXPECT_FALSE(SetupDuke3dConfig(network("4", "8849"), game));
    EXPECT_EQ(entries(game), QStringList{"DUKE3D.CFG"});
    EXPECT_EQ(env.read("game/DUKE3D.CFG"), "a\r\nSocketNumber = 0x8849\r\nNumberPlayers = 4\r\nz");
    // In Qt's permission flags 0x7000 covers the owner's read, write and execute bits, so the
    // group's and others' bits do not matter here.
    EXPECT_EQ(QFile::permissions(game + "/DUKE3D.CFG") & 0x7000, QFile::ReadOwner);

    if (writesDespitePermissions(game)) return;
    { // A write that fails keeps the old file: the folder is read-only.
        // Without the write bit the folder can still be listed and entered, but nothing in it can
        // be created, renamed or removed.
        QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_TRUE(SetupDuke3dConfig(network("2", "~"), game));
        // Write access comes back before the results are examined, since entries of a read-only
        // folder could not be cleaned up later.
        QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The message spells the name in lower case, although the file on disk is DUKE3D.CFG.
        EXPECT_EQ(dialogs.messages(),
                  QStringList{"There was a problem creating " + game + "/duke3d.cfg\r\nLaunch aborted."});
        EXPECT_EQ(env.read("game/DUKE3D.CFG"), "a\r\nSocketNumber = 0x8849\r\nNumberPlayers = 4\r\nz");
        EXPECT_EQ(entries(game), QStringList{"DUKE3D.CFG"});
    }
}

TEST(ConfigWriters, CommitDatFile)
{
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    const QString game = env.folder("game");

    // None there: made from the built-in text, as "Commit.dat".
    EXPECT_FALSE(SetupCommitDat(network("4", "~"), MultiMode, game));
    EXPECT_EQ(entries(game), QStringList{"Commit.dat"});
    EXPECT_EQ(env.read("game/Commit.dat"),
              templateWith({{26, "COMMTYPE = 3"}, {27, "NUMPLAYERS = 4"}, {30, "SOCKETNUMBER = ~"}}));

    // An upper-case, read-only file is edited in place under its own name.
    QFile::remove(game + "/Commit.dat");
    env.write("game/COMMIT.DAT", kPreparedCommit);
    QFile::setPermissions(game + "/COMMIT.DAT", QFile::ReadOwner);
    // Only the serial speed is stored. The other serial settings are missing, so their keys are
    // written with empty values.
    platform::settings::SaveSetting("ModemSettings", "SPORTSPEED", "38400");
    LaunchPanels serial;
    // optModem stays at its default, which leads to the serial branch and COMMTYPE = 1.
    serial.chkModem = true;
    EXPECT_FALSE(SetupCommitDat(serial, ModemMode, game));
    EXPECT_EQ(entries(game), QStringList{"COMMIT.DAT"});
    EXPECT_EQ(QFile::permissions(game + "/COMMIT.DAT") & 0x7000, QFile::ReadOwner);
    // Kept as the reference for both failures below, each of which must leave the file byte for
    // byte as it is now.
    const QByteArray serialText = env.read("game/COMMIT.DAT");
    EXPECT_TRUE(serialText.contains("  COMMTYPE = 1\r\n"));
    EXPECT_TRUE(serialText.endsWith("\r\n\r\nPORTSPEED = 38400\r\nIRQNUMBER = \r\nUARTADDRESS = "));

    { // A player count that is no number: nothing is written.
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        // commitKeys gives nothing for an empty player count. The user sees the same message as
        // for a write that fails.
        EXPECT_TRUE(SetupCommitDat(network("", "~"), MultiMode, game));
        EXPECT_EQ(dialogs.messages(),
                  QStringList{"There was a problem creating " + game + "/commit.dat\r\nLaunch aborted."});
        EXPECT_EQ(env.read("game/COMMIT.DAT"), serialText);
    }
    if (writesDespitePermissions(game)) return;
    { // A write that fails keeps the old file: the folder is read-only.
        QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_TRUE(SetupCommitDat(network("2", "~"), MultiMode, game));
        QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(dialogs.messages(),
                  QStringList{"There was a problem creating " + game + "/commit.dat\r\nLaunch aborted."});
        EXPECT_EQ(env.read("game/COMMIT.DAT"), serialText);
        EXPECT_EQ(entries(game), QStringList{"COMMIT.DAT"});
    }
}

// The files the launcher writes under fixed names keep a link the user made
// and replace the file it names.
TEST(ConfigWriters, FixedNamesWriteThroughTheUsersLinks)
{
    // write returns true on success. The two Setup functions return true when the launch must
    // stop, so their results are negated, while CopyUserMap reports success by returning a value.
    struct Case {
        const char* name;
        const char* linkName;
        std::function<bool(const QString& game, TestEnv& env)> write;
    };
    // The links are spelled "DUKE3D.CFG" and "commit.dat", while a new file would be made as
    // "Commit.dat". An existing link therefore has to be found whatever its case, or a second file
    // would appear beside it.
    const QList<Case> cases{
        {"DUKE3D.CFG", "DUKE3D.CFG",
         [](const QString& game, TestEnv&) { return !SetupDuke3dConfig(network("4", "8849"), game); }},
        {"COMMIT.DAT", "commit.dat",
         [](const QString& game, TestEnv&) { return !SetupCommitDat(network("4", "~"), MultiMode, game); }},
        {"user map", "mv98.map",
         [](const QString& game, TestEnv& env) {
             return CopyUserMap(env.write("maps/E1L9.map", "user map"), game).has_value();
         }},
    };
    for (const Case& c : cases) {
        TestEnv env;
        const QString game = env.folder("game");
        // The target holds both duke3d.cfg keys with other values, so that rewrite changes it. The
        // commit.dat keys and the copied map change it as well, which lets one inequality check
        // serve all cases.
        const QString kept = env.write("elsewhere/kept.file", "SocketNumber = 0x1\r\nNumberPlayers = 2\r\n");
        // Without the link the checks below would say nothing, so a failure here ends the test.
        ASSERT_TRUE(QFile::link(kept, game + "/" + c.linkName));
        EXPECT_TRUE(c.write(game, env)) << c.name;
        // A write that replaced the link by a plain file would leave the right content in the game
        // folder but lose the link, so the link is checked apart from the content.
        EXPECT_TRUE(QFileInfo(game + "/" + c.linkName).isSymLink()) << c.name;
        EXPECT_EQ(entries(game), QStringList{c.linkName}) << c.name;
        EXPECT_NE(env.read("elsewhere/kept.file"), "SocketNumber = 0x1\r\nNumberPlayers = 2\r\n") << c.name;
        // Hidden files are listed as well, so a temporary file left beside the link's target would
        // be noticed.
        EXPECT_EQ(QDir(env.file("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.file"})
            << c.name;
    }
}

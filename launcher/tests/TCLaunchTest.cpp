#include "TCLaunch.h"

#include "LauncherTestUtil.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace comln::tc;
using platform::settings::GetSetting;
using platform::settings::SaveSetting;

namespace {

// Short contents as they are, long ones by their hash, for readable failures.
QString digest(const QByteArray& bytes)
{
    if (bytes.size() <= 40) return QString::fromLatin1(bytes);
    return "sha1:" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// Every file below a folder (the settings store aside), by relative path.
QMap<QString, QString> snapshot(const QString& folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (!relative.startsWith("config/")) files.insert(relative, digest(readAll(path)));
    }
    return files;
}

void define(const QString& name, const QList<QPair<QString, QString>>& fields)
{
    for (const auto& [field, value] : fields)
        SaveSetting("DefinedTCs", name + field, value);
}

// A game folder, a TC folder with MYTC.GRP (members E1L1.MAP, TILES000.ART)
// and MYTC.CON, and the definition of "MyTC".
struct TCRig {
    TestEnv env;
    QString game = env.folder("duke3d");
    QString tcFolder = env.folder("tc");
    QString group = env.write("tc/MYTC.GRP", groupOf({{"E1L1.MAP", "tc map"}, {"TILES000.ART", "tc art"}}));
    QString con = env.write("tc/MYTC.CON", "tc con");

    TCRig()
    {
        env.write("duke3d/DUKE3D.EXE", "game");
        env.write("duke3d/e1l1.map", "the user's own map");
        env.write("duke3d/MYTC.CON", "an older con");
        define("MyTC", {{"VersionComp", "1.3D and 1.4/1.5"},
                        {"NAME", "MyTC"},
                        {"GroupFile", group},
                        {"GameCon", con},
                        {"TextFile", ""}});
    }
};

} // namespace

TEST(TCLaunch, InstallAndCleanUpUnderEachCleanupRule)
{
    struct Case {
        const char* cleanup;
        QMap<QString, QString> installed; // the game folder after the install
        QStringList goneAfterCleanUp;
    };
    const QList<Case> cases{
        {"Rename",
         {{"DUKE3D.EXE", "game"},
          {"e1l1.maporg", "the user's own map"},
          {"MYTC.CONorg", "an older con"},
          {"MYTC.CON", "tc con"}},
         {}},
        {"Delete", {{"DUKE3D.EXE", "game"}, {"MYTC.CON", "tc con"}}, {"e1l1.map", "MYTC.CON"}},
        // "None" leaves shadowing files, but a copy never overwrites one.
        {"None",
         {{"DUKE3D.EXE", "game"},
          {"e1l1.map", "the user's own map"},
          {"MYTC.CONorg", "an older con"},
          {"MYTC.CON", "tc con"}},
         {}},
    };
    for (const Case& c : cases) {
        TCRig rig;
        SaveSetting("TCSettings", "Directory Cleanup", c.cleanup);
        const auto before = snapshot(rig.env.path());
        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON") << c.cleanup;
        auto expected = c.installed;
        expected.insert("MYTC.GRP", digest(readAll(rig.group)));
        EXPECT_EQ(snapshot(rig.game), expected) << c.cleanup;
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "MYTC");

        EXPECT_TRUE(CleanUpTCLaunch());
        auto after = before;
        for (const QString& gone : c.goneAfterCleanUp)
            after.remove("duke3d/" + gone);
        EXPECT_EQ(snapshot(rig.env.path()), after) << c.cleanup;
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched", "unset"), "");
        EXPECT_EQ(GetSetting("TCSettings", "Directory Cleanup"), c.cleanup);
        // A second clean-up changes nothing.
        EXPECT_TRUE(CleanUpTCLaunch());
        EXPECT_EQ(snapshot(rig.env.path()), after) << c.cleanup;
    }
}

TEST(TCLaunch, NoFileOfTheGameFolderIsLost)
{
    for (const char* cleanup : {"Rename", "Delete", "None"}) {
        SCOPED_TRACE(cleanup);
        TCRig rig;
        SaveSetting("TCSettings", "Directory Cleanup", cleanup);
        // The group kept in the game folder is used in place; a further file
        // named like a member and like the game CON is set aside once.
        const QString ownGroup = rig.env.write(
            "duke3d/MYTC.GRP", groupOf({{"MYTC.CON", "member con"}, {QByteArray("GAME.CON\0x", 10), "g"}}));
        rig.env.write("duke3d/GAME.CON", "the game's own con");
        SaveSetting("DefinedTCs", "MyTCGroupFile", ownGroup);
        SaveSetting("DefinedTCs", "MyTCOtherFile1", rig.env.write("tc/other/MYTC.CON", "other con"));
        const auto before = snapshot(rig.env.path());

        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), " /gMYTC.GRP /xMYTC.CON");
        EXPECT_EQ(digest(readAll(ownGroup)), before["duke3d/MYTC.GRP"]);
        // The definition changes before the clean-up: the record is undone, not the definition.
        platform::settings::DeleteSection("DefinedTCs");
        EXPECT_TRUE(CleanUpTCLaunch());
        auto after = before;
        if (QString(cleanup) == "Delete") {
            after.remove("duke3d/GAME.CON");
            after.remove("duke3d/MYTC.CON");
        }
        EXPECT_EQ(snapshot(rig.env.path()), after);
    }
}

TEST(TCLaunch, RefusalsTouchNothing)
{
    struct Case {
        const char* what;
        std::function<void(TCRig&)> arrange;
        QString message; // %1: the game folder, %2: the TC folder
    };
    const QList<Case> cases{
        {"a set-aside name already taken", [](TCRig& r) { r.env.write("duke3d/E1L1.MAPORG", "taken"); },
         "%1/e1l1.maporg already exists.\r\nLaunch aborted."},
        {"a member with a folder",
         [](TCRig& r) {
             r.env.write("tc/MYTC.GRP", groupOf({{"../EVIL.TXT", "x"}}));
         },
         "The name \"../EVIL.TXT\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a member with a DOS folder",
         [](TCRig& r) {
             r.env.write("tc/MYTC.GRP", groupOf({{"..\\EVIL.TXT", "x"}}));
         },
         "The name \"..\\EVIL.TXT\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a wildcard member",
         [](TCRig& r) {
             r.env.write("tc/MYTC.GRP", groupOf({{"A.MAP", "a"}, {"*.*", "x"}}));
         },
         "The name \"*.*\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"an empty member name",
         [](TCRig& r) {
             r.env.write("tc/MYTC.GRP", groupOf({{"", "x"}}));
         },
         "The name \"\" is not a plain file name and was refused.\r\nLaunch aborted."},
        {"a damaged group", [](TCRig& r) { r.env.write("tc/MYTC.GRP", "KenSilverman\xff\xff"); },
         "There was a problem getting the group information.\r\nTC Launch did not complete."},
        {"no group file stored",
         [](TCRig&) { platform::settings::DeleteSetting("DefinedTCs", "MyTCGroupFile"); },
         "There was an error launching the the group.\r\nPlease check the TC Definition, Group and\r\n"
         "Game Con for problems. Launch aborted."},
    };
    for (const Case& c : cases) {
        TCRig rig;
        c.arrange(rig);
        const auto before = snapshot(rig.env.path());
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(SetupTCLaunch("MyTC", rig.game), "ERROR") << c.what;
        EXPECT_TRUE(
            dialogs.showed(0, {QString(c.message).arg(rig.game, rig.tcFolder), platform::vbExclamation}))
            << c.what;
        EXPECT_EQ(snapshot(rig.env.path()), before) << c.what;
        EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "") << c.what;
    }
}

TEST(TCLaunch, NamesAndFieldsOfOneTCOnly)
{
    TCRig rig;
    // "MyTCD" begins with "MyTC": its files are not MyTC's.
    define("MyTCD", {{"VersionComp", "1.4/1.5 Atomic"},
                     {"NAME", "MyTCD"},
                     {"GroupFile", rig.env.write("tcd/D.GRP", groupOf({{"DUKE3D.EXE", "x"}}))}});
    for (int k = 1; k <= 11; ++k)
        SaveSetting("DefinedTCs", QString("MyTCOtherFile%1").arg(k),
                    rig.env.write(QString("tc/F%1.DAT").arg(k), "f"));
    SaveSetting("DefinedTCs", "MyTCOtherFileX", rig.env.write("tc/X.DAT", "x"));
    define("Solo", {{"NAME", "Solo"}, {"VersionComp", "1.3D"}});

    EXPECT_EQ(SetupTCLaunch("mytc", rig.game), " /gMYTC.GRP /xMYTC.CON");
    for (int k = 1; k <= 11; ++k)
        EXPECT_TRUE(QFile::exists(rig.game + QString("/F%1.DAT").arg(k))) << k;
    EXPECT_FALSE(QFile::exists(rig.game + "/X.DAT"));
    EXPECT_EQ(readAll(rig.game + "/DUKE3D.EXE"), "game");
    EXPECT_TRUE(CleanUpTCLaunch());

    // The list by version tag; no definitions at all leave the list alone.
    EXPECT_EQ(ListTCs("Duke13d"), (QStringList{"MyTC", "Solo"}));
    EXPECT_EQ(ListTCs("Duke15"), (QStringList{"MyTC", "MyTCD"}));
    platform::settings::DeleteSection("DefinedTCs");
    EXPECT_EQ(ListTCs("Duke15"), std::nullopt);
    // No TC chosen: nothing installed.
    EXPECT_EQ(SetupTCLaunch("<Original Duke3d>", rig.game), "");
    EXPECT_EQ(SetupTCLaunch("", rig.game), "");
}

// The launch runs in a child that ends at once after its n-th step; a fresh
// process's clean-up restores the folder.
TEST(TCLaunch, ALaunchCutOffAtAnyStepIsUndone)
{
    if (qEnvironmentVariableIsSet("MORVANE_TC_CHILD")) {
        const int stopAt = qEnvironmentVariableIntValue("MORVANE_TC_STOP_AT");
        int steps = 0;
        setStepHook([&] {
            if (++steps == stopAt) ::_exit(3);
        });
        SetupTCLaunch("MyTC", qEnvironmentVariable("MORVANE_TC_GAME"));
        ::_exit(0);
    }
    for (const char* cleanup : {"Rename", "Delete", "None"}) {
        for (int stopAt = 1;; ++stopAt) {
            SCOPED_TRACE(std::string(cleanup) + " " + std::to_string(stopAt));
            TCRig rig;
            SaveSetting("TCSettings", "Directory Cleanup", cleanup);
            // Three pieces of a megabyte: a stop mid-copy too.
            rig.env.write("tc/MYTC.CON", QByteArray(3 << 20, 'c'));
            const auto before = snapshot(rig.env.path());
            platform::settings::closeStore();

            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("MORVANE_TC_CHILD", "1");
            environment.insert("MORVANE_TC_STOP_AT", QString::number(stopAt));
            environment.insert("MORVANE_TC_GAME", rig.game);
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=TCLaunch.ALaunchCutOffAtAnyStepIsUndone"});
            ASSERT_TRUE(child.waitForFinished(30000));
            const bool completed = child.exitCode() == 0;

            if (stopAt % 2 == 0) SaveSetting("DefinedTCs", "MyTCGameCon", ""); // changed meanwhile
            EXPECT_TRUE(CleanUpTCLaunch());
            auto after = before;
            if (QString(cleanup) == "Delete") {
                after.remove("duke3d/e1l1.map");
                after.remove("duke3d/MYTC.CON");
            }
            const auto now = snapshot(rig.env.path());
            // Every file is as before; under "Delete" a launch cut off early
            // may not have deleted its files yet.
            for (const QString& name : now.keys())
                if (now.value(name) != before.value(name))
                    ADD_FAILURE() << "left behind: " << name.toStdString();
            for (const auto& [name, bytes] : after.asKeyValueRange())
                if (now.value(name) != bytes) ADD_FAILURE() << "lost or changed: " << name.toStdString();
            EXPECT_EQ(GetSetting("TCSettings", "TCLaunched"), "");
            EXPECT_TRUE(CleanUpTCLaunch());
            EXPECT_EQ(snapshot(rig.env.path()), now);
            if (completed) {
                EXPECT_GT(stopAt, 6); // the record, set-asides, copies and pieces of a copy
                break;
            }
        }
    }
}

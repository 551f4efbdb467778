#include "Settings.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace platform::settings;

TEST(Settings, SaveGetDeleteIgnoringCaseAndKeepingFirstOrder)
{
    TestEnv env;
    EXPECT_EQ(GetSetting("Prefs", "DukeWin", "0"), "0");
    SaveSetting("Prefs", "DukeWin", "1");
    SaveSetting("Prefs", "Last Version/\\&=", "Duke15");
    SaveSetting("Prefs", "HideDosWin", "Yes");
    SaveSetting("PREFS", "dukewin", "2"); // overwrite keeps place and first case

    EXPECT_EQ(GetSetting("prefs", "DUKEWIN"), "2");
    EXPECT_EQ(GetSetting("Prefs", "last version/\\&="), "Duke15");
    const Entries all = GetAllSettings("pReFs");
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], Entry("DukeWin", "2"));
    EXPECT_EQ(all[1].first, "Last Version/\\&=");
    EXPECT_EQ(all[2].first, "HideDosWin");

    DeleteSetting("prefs", "HIDEDOSWIN");
    EXPECT_EQ(GetSetting("Prefs", "HideDosWin", "No"), "No");
    SaveSetting("Other", "A", "1");
    DeleteSection("PREFS");
    EXPECT_TRUE(GetAllSettings("Prefs").isEmpty());
    EXPECT_EQ(GetSetting("Other", "a"), "1");
    EXPECT_TRUE(takeStartupWarning().isEmpty());
}

TEST(Settings, ReplaceSectionsIsAllOrNothing)
{
    TestEnv env;
    SaveSetting("MenuName", "OneName", "One");
    SaveSetting("MenuPath", "OnePath", "/a");

    failWriteAfter(3);
    EXPECT_FALSE(ReplaceSections({{"MenuName", {{"TwoName", "Two"}, {"ThreeName", "Three"}}},
                                  {"MenuPath", {{"TwoPath", "/b"}, {"ThreePath", "/c"}}}}));
    EXPECT_EQ(GetAllSettings("MenuName"), Entries({{"OneName", "One"}}));
    EXPECT_EQ(GetAllSettings("MenuPath"), Entries({{"OnePath", "/a"}}));

    failWriteAfter(0);
    EXPECT_TRUE(ReplaceSections({{"MenuName", {{"TwoName", "Two"}}}, {"MenuPath", {{"TwoPath", "/b"}}}}));
    EXPECT_EQ(GetAllSettings("MenuName"), Entries({{"TwoName", "Two"}}));
    EXPECT_EQ(GetAllSettings("MenuPath"), Entries({{"TwoPath", "/b"}}));
}

// The child half of the two-process test: writes, or reads and prints.
TEST(Settings, ChildProcess)
{
    const QByteArray role = qgetenv("MORVANE_SETTINGS_CHILD");
    if (role.isEmpty()) GTEST_SKIP() << "runs only as the child of TwoProcessesShareOneStore";
    if (role == "write") {
        SaveSetting("ContactList", "ZedNAME", "Zed");
        SaveSetting("ContactList", "AmyNAME", "Amy");
        SaveSetting("ContactList", "BobNAME", "Bob");
    } else {
        for (const auto& [k, v] : GetAllSettings("contactlist"))
            printf("%s=%s\n", qPrintable(k), qPrintable(v));
        printf("lookup=%s\n", qPrintable(GetSetting("CONTACTLIST", "amyname")));
    }
}

TEST(Settings, TwoProcessesShareOneStore)
{
    if (!qgetenv("MORVANE_SETTINGS_CHILD").isEmpty()) GTEST_SKIP();
    TestEnv env;
    auto run = [&](const char* role) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("MORVANE_SETTINGS_CHILD", role);
        p.setProcessEnvironment(e);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Settings.ChildProcess"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    run("write");
    const QString out = run("read");
    EXPECT_TRUE(out.contains("ZedNAME=Zed\nAmyNAME=Amy\nBobNAME=Bob\nlookup=Amy\n")) << out.toStdString();
}

TEST(Settings, DamagedStoreIsKeptAsideAndDefaultsServe)
{
    TestEnv env;
    QDir().mkpath(storeFolder());
    const QByteArray junk("this is not a settings store at all, just some bytes.............");
    env.write("config/settings.db", junk);

    EXPECT_EQ(GetSetting("Prefs", "DukeWin", "0"), "0");
    const QString warning = takeStartupWarning();
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_TRUE(takeStartupWarning().isEmpty()); // said once

    SaveSetting("Prefs", "DukeWin", "1");
    EXPECT_EQ(GetSetting("Prefs", "DukeWin"), "1");
    const QStringList aside = QDir(storeFolder()).entryList({"settings.db.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(storeFolder() + "/" + aside[0]), junk);
    EXPECT_TRUE(warning.contains(aside[0]));
}

/*
 * Exercises the settings store through its public functions, with the store file in the test's own
 * folder. Saves and deletes are followed by reads that check value, letter case and order. Calling
 * closeStore makes the next access open the file again, which plays the part of a new run. Trouble
 * comes from an armed write failure, junk in the file, a file without write permission or two
 * processes saving at once, and the tests check both what is kept and what the user is told.
 */
#include "Settings.h"
#include "ScriptedDialogs.h"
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
    // A key that was never saved yields the caller's default.
    EXPECT_EQ(GetSetting("Prefs", "DukeWin", "0"), "0");
    SaveSetting("Prefs", "DukeWin", "1");
    // Slash, backslash, ampersand and equals sign are ordinary characters in a key and must come
    // back unaltered.
    SaveSetting("Prefs", "Last Version/\\&=", "Duke15");
    SaveSetting("Prefs", "HideDosWin", "Yes");
    SaveSetting("PREFS", "dukewin", "2"); // overwrite keeps place and first case

    EXPECT_EQ(GetSetting("prefs", "DUKEWIN"), "2");
    EXPECT_EQ(GetSetting("Prefs", "last version/\\&="), "Duke15");
    const Entries all = GetAllSettings("pReFs");
    // Four saves leave three entries, because the last one overwrote the first key under another
    // spelling.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], Entry("DukeWin", "2"));
    EXPECT_EQ(all[1].first, "Last Version/\\&=");
    EXPECT_EQ(all[2].first, "HideDosWin");

    DeleteSetting("prefs", "HIDEDOSWIN");
    EXPECT_EQ(GetSetting("Prefs", "HideDosWin", "No"), "No");
    // A second section shows that deleting one section leaves the others alone.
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

    // Arms a write failure to strike during the replacement below, which brings four entries in
    // two sections. Names and paths of a menu belong together, so after the failure both sections
    // must hold their old entries, even if one had already been rewritten.
    failWriteAfter(3);
    EXPECT_FALSE(ReplaceSections({{"MenuName", {{"TwoName", "Two"}, {"ThreeName", "Three"}}},
                                  {"MenuPath", {{"TwoPath", "/b"}, {"ThreePath", "/c"}}}}));
    EXPECT_EQ(GetAllSettings("MenuName"), Entries({{"OneName", "One"}}));
    EXPECT_EQ(GetAllSettings("MenuPath"), Entries({{"OnePath", "/a"}}));

    // Zero disarms the failure. The replacement then succeeds and drops the old entries instead of
    // merging with them.
    failWriteAfter(0);
    EXPECT_TRUE(ReplaceSections({{"MenuName", {{"TwoName", "Two"}}}, {"MenuPath", {{"TwoPath", "/b"}}}}));
    EXPECT_EQ(GetAllSettings("MenuName"), Entries({{"TwoName", "Two"}}));
    EXPECT_EQ(GetAllSettings("MenuPath"), Entries({{"TwoPath", "/b"}}));
}

// Two writer processes (SettingsWriter.cpp) save thousands of keys of one
// section in step, each new "Shared<i>" by both at the same moment, in a
// letter case of its own. A key keeps the case of its first save, so its
// value must be the other writer's: a save lost against the other's first
// save leaves the first writer's value.
TEST(Settings, TwoProcessesSavingAtOnceLoseNothing)
{
    const int count = 1000;
    // The writer spells the shared keys SHARED when its name is all upper case and shared
    // otherwise, so these two names tell the first saver of a key by its spelling.
    const QString writers[] = {"ZED", "amy"};
    // Whether two first saves collide is a matter of timing, so the run is repeated, each time on
    // a fresh store.
    for (int round = 0; round < 6; ++round) {
        TestEnv env;
        QProcess processes[2];
        for (int w = 0; w < 2; ++w)
            processes[w].start(SETTINGS_WRITER,
                               {"ContactList", writers[w], writers[1 - w], QString::number(count)});
        // A writer says ready after its first access to the store. Waiting for both before
        // releasing either keeps the time one needs to start from giving the other a lead.
        for (QProcess& p : processes) {
            ASSERT_TRUE(p.waitForReadyRead(30000)) << p.errorString().toStdString();
            ASSERT_EQ(p.readLine(), "ready\n");
        }
        for (QProcess& p : processes) {
            p.write("go\n");
            p.waitForBytesWritten();
        }
        for (QProcess& p : processes) {
            ASSERT_TRUE(p.waitForFinished(60000)) << p.errorString().toStdString();
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }

        const Entries all = GetAllSettings("contactlist");
        // Each writer has 1000 keys of its own and they share 1000 more, which makes 3000. A
        // shared key stored once per spelling would raise the count, and a lost new key would
        // lower it.
        ASSERT_EQ(all.size(), 3 * count) << "round " << round;
        QStringList lost;
        int next[2] = {0, 0};
        for (const auto& [key, value] : all) {
            if (key.startsWith("shared", Qt::CaseInsensitive)) {
                // SHARED means ZED saved the key first, so the later value must be amy, at index
                // 1; shared means the reverse. Mismatches are collected rather than reported one
                // by one, as there can be hundreds.
                if (value != writers[key.startsWith("SHARED") ? 1 : 0]) lost << key + "=" + value;
                continue;
            }
            // A writer's own keys come in the order it saved them.
            const int w = key.startsWith(writers[0]) ? 0 : 1;
            EXPECT_EQ(key, writers[w] + QString::number(next[w]++));
            EXPECT_EQ(value, writers[w]);
        }
        EXPECT_TRUE(lost.isEmpty()) << "round " << round << ", " << lost.size()
                                    << " lost: " << lost.mid(0, 5).join(", ").toStdString();
        EXPECT_EQ(GetSetting("CONTACTLIST", "amy17"), "amy");
    }
}

TEST(Settings, DamagedStoreIsKeptAsideAndDefaultsServe)
{
    TestEnv env;
    QDir().mkpath(storeFolder());
    // These bytes must be in place before the first settings call, since that call opens the
    // store.
    const QByteArray junk("this is not a settings store at all, just some bytes.............");
    env.write("config/settings.db", junk);

    EXPECT_EQ(GetSetting("Prefs", "DukeWin", "0"), "0");
    const QString warning = takeStartupWarning();
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_TRUE(takeStartupWarning().isEmpty()); // said once

    // A new store has taken the place of the damaged one, so saving works again within the same
    // run.
    SaveSetting("Prefs", "DukeWin", "1");
    EXPECT_EQ(GetSetting("Prefs", "DukeWin"), "1");
    const QStringList aside = QDir(storeFolder()).entryList({"settings.db.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    // The old bytes survive unchanged under the new name, and the warning tells the user that
    // name.
    EXPECT_EQ(readAll(storeFolder() + "/" + aside[0]), junk);
    EXPECT_TRUE(warning.contains(aside[0]));
}

TEST(Settings, AStoreThatCannotBeWrittenIsReportedOnceAndServesTheRun)
{
    // Permission bits do not hold back the superuser, so the test would prove nothing there.
    if (!asUnprivilegedUser()) return;
    TestEnv env;
    SaveSetting("Prefs", "DukeWin", "1");
    // The store has to be closed before its permissions change, because a file already open for
    // writing stays writable.
    closeStore();
    const QByteArray before = readAll(storePath());
    QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    {
        ScriptedDialogs dialogs;
        // One answer for one dialog: the five changes below may raise the message once.
        dialogs.answerMsg(platform::vbOK);
        EXPECT_EQ(GetSetting("prefs", "dukewin"), "1");
        // Reading works without write permission, so there is nothing to warn about until
        // something is saved.
        EXPECT_TRUE(takeStartupWarning().isEmpty());
        // This save meets the write failure and raises the message. The later changes go to the
        // values kept for this run, and even ReplaceSections reports success.
        SaveSetting("Prefs", "DukeWin", "2");
        SaveSetting("Prefs", "HideDosWin", "Yes");
        EXPECT_TRUE(ReplaceSections({{"MenuName", {{"OneName", "One"}}}}));
        DeleteSetting("Prefs", "HideDosWin");
        SaveSetting("Prefs", "LastVersion", "Duke15");
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(
            dialogs.showed(0, {"The settings store " + storePath() +
                                   " could not be written. Changes made now are kept for this run only.",
                               platform::vbExclamation}));
        EXPECT_EQ(GetAllSettings("Prefs"), Entries({{"DukeWin", "2"}, {"LastVersion", "Duke15"}}));
        EXPECT_EQ(GetAllSettings("MenuName"), Entries({{"OneName", "One"}}));
    }

    // The file is as it was, and the next run reads it again.
    closeStore();
    EXPECT_EQ(readAll(storePath()), before);
    EXPECT_EQ(GetAllSettings("Prefs"), Entries({{"DukeWin", "1"}}));
}

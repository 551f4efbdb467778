/*
 * These tests run frmMain with the real control libraries, to check what fakes cannot show:
 * loading, events passing between the controls and the window, and the settings and dialogs they
 * share. A TestEnv comes first and a ScriptedDialogs before the window, because constructing
 * frmMain can already read the store and raise messages. The controls are reached by class name,
 * and their methods and child widgets through Qt's meta-object system, so the tests do not need
 * the plugins' own headers.
 */
#include "frmMain.h"
#include "MainWindowParts.h"

#include "ControlLoader.h"
#include "ListCombo.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(frmMain, LoadsTheFourControlsOrReportsAMissingOneByName)
{
    TestEnv env;
    {
        ScriptedDialogs dialogs;
        frmMain w;
        for (const auto& control : ControlLoader::controls())
            EXPECT_NE(w.control(control.className), nullptr) << control.className.toStdString();
        EXPECT_TRUE(dialogs.calls().isEmpty());
        // The real controls' events reach the window by name.
        QMetaObject::invokeMethod(w.control("Packwell.ucGroup"), "SettingStatusText",
                                  Q_ARG(QString, "Reading the group, please wait"));
        EXPECT_EQ(part<QLabel>(w, "sbPanel1")->text(), "Reading the group, please wait");
        QMetaObject::invokeMethod(w.control("Launcher.ucComLn"), "DukeWindowChanged", Q_ARG(bool, false));
        EXPECT_TRUE(part<QAction>(w, "mnuViewUnhideDuke3d")->isEnabled());
    }

    // A program folder holding only three of the libraries.
    const QString folder = env.folder("prog");
    // Tessary is left out on purpose; the other three have to load all the same.
    for (const QString lib : {"mvcomln", "Packwell", "Quillet"})
        QFile::copy(QCoreApplication::applicationDirPath() + "/lib" + lib + ".so",
                    folder + "/lib" + lib + ".so");
    // Has to be set before the window below is built, because the libraries are loaded during its
    // construction.
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", folder.toLocal8Bit());
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        frmMain w;
        EXPECT_EQ(w.control("Tessary.ucTC"), nullptr);
        EXPECT_NE(w.control("Launcher.ucComLn"), nullptr);
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.calls()[0].text.startsWith("The control library Tessary could not be loaded."));
        EXPECT_EQ(dialogs.calls()[0].title, "Morvane");
    }
}

TEST(frmMain, DamagedStoreIsReportedOnceWithTheRealControls)
{
    TestEnv env;
    const QByteArray junk(4096, 'j');
    env.write("config/settings.db", junk);
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    frmMain w;
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("settings.db.damaged-"));
    // The damaged file is kept under a new name and not overwritten. Exactly one such copy may
    // exist, and its bytes must equal the junk written above.
    const QStringList aside = QDir(env.file("config")).entryList({"settings.db.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(env.read("config/" + aside[0]), junk);
}

// The program and the plugins share one platform layer: one installed set of
// dialogs and one settings connection, even when the store lives in memory.
TEST(frmMain, ThePluginsShareTheHostsDialogsAndSettings)
{
    TestEnv env;
    // A plain file takes the place of the config folder, so no store can be created inside it. The
    // folder has to go first, or the write would hit an existing directory.
    QDir(env.file("config")).removeRecursively();
    env.write("config", "a file where the store's folder should be");
    const QString game = env.folder("duke");
    ScriptedDialogs dialogs;
    // One answer is for the store message at start, the other for the launcher's message about the
    // missing configuration file.
    dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
    frmMain w;
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("could not be opened"));

    platform::settings::SaveSetting("Paths", "Duke13dPath", game);
    // The host saved the path after the launcher was built, so the launcher has to read its
    // settings again. With a settings connection of its own it would not see a value held only in
    // memory, and the message below would not name the game folder.
    QMetaObject::invokeMethod(w.control("Launcher.ucComLn"), "ReloadRegEntries");
    bool failed = false;
    QMetaObject::invokeMethod(w.control("Launcher.ucComLn"), "SetupDuke3dConfig", Q_RETURN_ARG(bool, failed));
    EXPECT_TRUE(failed);
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[1], game + "/duke3d.cfg not found.\r\nLaunch aborted.");
}

TEST(frmMain, OneCopyOfThePlatformLayerIsLinked)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString lib : {"mvcomln", "Packwell", "Quillet", "Tessary"}) {
        QProcess nm;
        // Only symbols the library defines are listed. Without that option the plugin's ordinary
        // references to the shared layer would match too, and -C makes the names readable enough
        // to search.
        nm.start("nm", {"-C", "--defined-only", bin + "/lib" + lib + ".so"});
        ASSERT_TRUE(nm.waitForFinished());
        const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
        // Guards against a hollow pass: an empty listing would contain none of the names below
        // either.
        EXPECT_FALSE(symbols.isEmpty()) << lib.toStdString();
        for (const char* own : {"platform::settings::SaveSetting", "platform::Dialogs::instance",
                                "platform::files::replaceFile"})
            EXPECT_FALSE(symbols.contains(own)) << lib.toStdString() << " holds its own " << own;
    }
}

// A definition saved in the TC control reaches the launcher's TC list through
// the host, with the real plugins.
TEST(frmMain, ASavedTCReachesTheLaunchersList)
{
    TestEnv env;
    ScriptedDialogs dialogs;
    frmMain w;
    auto* tcList = w.control("Launcher.ucComLn")->findChild<ListCombo*>("cboTotConv");
    ASSERT_NE(tcList, nullptr);
    EXPECT_EQ(tcList->ListCount(), 0);

    // New comes first to start a definition; its name, version and group file are filled in before
    // Save.
    w.control("Tessary.ucTC")->findChild<QAction*>("New")->trigger();
    w.control("Tessary.ucTC")->findChild<QLineEdit*>("txtTCName")->setText("MyTC");
    w.control("Tessary.ucTC")->findChild<ListCombo*>("cboVersComp")->SetListIndex(0);
    // The file choice is queued before the click, because the click is what asks for it.
    dialogs.answerFiles({env.write("tc/MYTC.GRP", "KenSilverman")});
    w.control("Tessary.ucTC")->findChild<QPushButton*>("cmdGroupFile")->click();
    w.control("Tessary.ucTC")->findChild<QAction*>("Save")->trigger();

    // The list was empty until now. The first saved definition also brings in the entry for the
    // original game, which takes index 0 and makes two entries in all.
    ASSERT_EQ(tcList->ListCount(), 2);
    EXPECT_EQ(tcList->List(0), "<Original Duke3d>");
    EXPECT_EQ(tcList->List(1), "MyTC");
}

TEST(frmMain, ClosingAsksTheEditorAboutChangedFiles)
{
    TestEnv env;
    const QString path = env.write("a.con", "define A 1\r\n");
    ScriptedDialogs dialogs;
    frmMain w;
    w.show();
    ASSERT_NE(w.control("Quillet.ucConEdit"), nullptr);
    QMetaObject::invokeMethod(w.control("Quillet.ucConEdit"), "OpenConFile", Q_ARG(QString, path));
    auto* editor = w.control("Quillet.ucConEdit")->findChild<QPlainTextEdit*>("rtbCon");
    ASSERT_NE(editor, nullptr);
    // Typing into the editor marks the file as changed, which is what makes closing ask.
    editor->insertPlainText("x");

    // Cancel has to stop the whole window from closing, so close() returns false and the window
    // stays visible.
    dialogs.answerMsg(platform::vbCancel);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(dialogs.showed(
        0, {"Save changes to " + path + "?", platform::vbNoIcon, "Quillet", platform::vbYesNoCancel}));

    // The file is still changed, so the second close asks again and needs its own answer. No lets
    // the window close and leaves the text on disk as it was.
    dialogs.answerMsg(platform::vbNo);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(env.read("a.con"), "define A 1\r\n");
}

#include "FakeControls.h"

#include "MainWindowParts.h"
#include "ScopedEnvironment.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "modMainDuke.h"

#include "Settings.h"
#include "Shell.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

namespace {

// The cast gives null when the control under this name is not a FakeLauncher, so this helper only
// suits tests whose fixture installs the fakes.
FakeLauncher* launcherOf(const frmMain& w)
{
    return qobject_cast<FakeLauncher*>(w.control("Launcher.ucComLn"));
}

// A DOSBox stand-in that records the folder it runs in and its arguments.
QString dosboxRecorder(const TestEnv& env, const QString& log)
{
    return env.recordingScript("bin/dosbox", log, TestEnv::Record::FolderAndArguments);
}

// Separators turn into "-", so an expected list also pins where they stand. Hidden actions are
// listed too; visibility has to be checked separately, as is done for mnuUserDefSpace0.
QStringList menuCaptions(QMenu* menu)
{
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    return captions;
}

} // namespace

TEST_F(HostTest, MenuBarCaptions)
{
    frmMain w;
    QStringList titles;
    // Unlike menuCaptions, this skips hidden entries, so the expected list is what the user sees
    // on the bar.
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "Duke Version [1.3D]", "&User Defined", "&Help"}));
    EXPECT_EQ(menuCaptions(part<QMenu>(w, "mnuFile")),
              QStringList({"Open Duke3d &Setup", "Open &Build Editor", "Open &Editart", "-", "&Exit"}));
    EXPECT_EQ(menuCaptions(part<QMenu>(w, "mnuView")),
              QStringList({"&Options", "&Preferences", "-", "&Unhide Duke3D"}));
    EXPECT_EQ(menuCaptions(part<QMenu>(w, "mnuVersion")),
              QStringList({"&Version 1.3d", "Ve&rsion 1.4 / 1.5"}));
    EXPECT_EQ(menuCaptions(part<QMenu>(w, "munUserDef")), QStringList({"&Menu Manager", "-"}));
    EXPECT_FALSE(part<QAction>(w, "mnuUserDefSpace0")->isVisible());
    EXPECT_EQ(
        menuCaptions(part<QMenu>(w, "mnuHelp")),
        QStringList({"&Morvane Help", "Duke3d &Help File ", "&Build Help FIle", "-", "&About Morvane"}));
    // The lookup goes through QObject because the names belong to menus as well as actions. A
    // renamed object shows up here by name.
    for (const char* name :
         {"munUserDef", "mnuUserDef", "mnuUserDefSpace0", "mnuViewPrefs", "mnuViewOptions"})
        EXPECT_NE(w.findChild<QObject*>(name), nullptr) << name;
}

TEST_F(HostTest, AnAccessKeySharedWithADisabledItemRunsTheEnabledOne)
{
    frmMain w;
    w.show();
    // The key clicks below need the active window: without it Alt+F opens no popup and the later
    // keys would have no menu to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // "Open &Editart" and "&Exit" both claim the key E. No game folder is stored, so Editart is
    // disabled, which is the condition this test is about.
    ASSERT_FALSE(part<QAction>(w, "mnuFileOpenEditart")->isEnabled());
    QSignalSpy exits(part<QAction>(w, "mnuFileExit"), &QAction::triggered);

    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), part<QMenu>(w, "mnuFile"));
    QTest::keyClick(part<QMenu>(w, "mnuFile"), Qt::Key_B); // a disabled item alone with its key runs nothing
    EXPECT_EQ(exits.count(), 0);
    // One press has to run Exit and close the popup. If the disabled item still counted as a rival
    // for E, the press could merely move the highlight, leaving the count at 0 and the menu open.
    QTest::keyClick(part<QMenu>(w, "mnuFile"), Qt::Key_E);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(HostTest, GameToolStartsInTheGameFolderThroughDosbox)
{
    const QString game = env.folder("Duke 3D");
    env.write("Duke 3D/BUILD.EXE", "MZ");
    const QString log = env.file("dosbox.log");
    // The variable has to stay set until the trigger below has started the tool, so it lives in
    // the test's own scope.
    ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(dosboxRecorder(env, log)));
    SaveSetting("Paths", "Duke13dPath", game);
    SaveSetting("Prefs", "LastVersion", "Duke13d");
    frmMain w;
    ASSERT_TRUE(part<QAction>(w, "mnuFileOpenBuild")->isEnabled());
    part<QAction>(w, "mnuFileOpenBuild")->trigger();
    // The tool runs as a separate process, so its log has to be waited for. The first line is the
    // working folder, then comes one line per argument: five pairs of -c and a command. The folder
    // is quoted because "Duke 3D" holds a space. Secure mode comes after the mount because DOSBox
    // refuses further mounts once it is on, and the program name keeps its spelling on disk,
    // BUILD.EXE.
    EXPECT_EQ(QString::fromUtf8(waitForFile(log)),
              game + "\n-c\nmount c \"" + game +
                  "\"\n-c\nc:\n-c\nz:\\config.com -securemode\n-c\nBUILD.EXE\n-c\nexit\n");
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A tool that is there but does not start gives the reason, not "not found".
TEST_F(HostTest, GameToolThatCannotStartSaysWhy)
{
    // Both odd names would change the mount command they are put into: a double quote ends the
    // quoted path early, and a line feed splits the command in two. Each folder still gets a build
    // program, so the menu item is enabled and the failure comes from starting it.
    const QString game = env.folder("Duke 3D"), quoted = env.folder("say \"cheese\"");
    const QString broken = env.folder("Duke\nmount d x");
    env.write("Duke 3D/BUILD.EXE", "MZ");
    env.write("say \"cheese\"/build.exe", "MZ");
    env.write("Duke\nmount d x/BUILD.EXE", "MZ");
    // Nothing creates the folder "gone", so this path fails when the process is started. The other
    // two cases use a working recorder, which leaves the folder name as the sole reason to refuse.
    const QString noDosbox = env.file("gone/dosbox");
    const QString recorder = dosboxRecorder(env, env.file("dosbox.log"));
    const struct {
        QString folder, dosbox, expected;
    } cases[] = {
        {game, noDosbox, noDosbox + " could not be started."},
        {quoted, recorder, "DOSBox cannot use the folder " + quoted + ": its name holds a double quote."},
        {broken, recorder,
         "DOSBox cannot use the folder " + broken + ": its name holds the control character 0x0A."},
    };
    SaveSetting("Prefs", "LastVersion", "Duke13d");
    for (const auto& c : cases) {
        SaveSetting("Paths", "Duke13dPath", c.folder);
        ScopedEnvironment dosbox("MORVANE_DOSBOX", QFile::encodeName(c.dosbox));
        frmMain w;
        // Clearing the record makes index 0 below mean this window's first message, not one from
        // an earlier case.
        dialogs.clear();
        dialogs.answerMsg(platform::vbOK);
        part<QAction>(w, "mnuFileOpenBuild")->trigger();
        EXPECT_TRUE(dialogs.showed(0, {c.expected, platform::vbExclamation}));
    }
    // The two bad folder names are refused before DOSBox is launched: had the recorder run even
    // once, its log would be there.
    EXPECT_FALSE(QFile::exists(env.file("dosbox.log")));
}

TEST_F(HostTest, MissingGameToolIsReportedWithItsFullPath)
{
    // One folder is stored without a trailing slash and the other with one. The expected texts
    // therefore show that a separator is added only when missing: duke13 + "/setup.exe", but
    // duke15 + "build.exe" because duke15 already ends in "/".
    const QString duke13 = env.folder("duke13"), duke15 = env.folder("duke15") + "/";
    SaveSetting("Paths", "Duke13dPath", duke13);
    SaveSetting("Paths", "Duke15Path", duke15);
    struct Case {
        const char* version;
        const char* item;
        QString expected;
    };
    const Case cases[] = {
        {"Duke13d", "mnuFileOpenSetup", duke13 + "/setup.exe not found."},
        {"Duke13d", "mnuHelpDuke3d", duke13 + "/dn3dhelp.exe not found."},
        // Any letter case of "Duke13d" takes the 1.3D folder, as the menus and the launcher do.
        {"duke13d", "mnuFileOpenEditart", duke13 + "/editart.exe not found."},
        {"DUKE15", "mnuFileOpenBuild", duke15 + "build.exe not found."},
        {"Duke15", "mnuHelpBuild", duke15 + "buildhlp.exe not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SaveSetting("Prefs", "LastVersion", c.version);
        frmMain w;
        dialogs.clear();
        dialogs.answerMsg(platform::vbOK);
        // Enabled at start; the program has gone since.
        QAction* item = part<QAction>(w, c.item);
        // The folders are empty, so the item starts out disabled, and Qt ignores trigger() on a
        // disabled action. Enabling it by hand lets the handler run and find the program missing.
        item->setEnabled(true);
        item->trigger();
        // Stops here on a wrong count, because the next check reads the message at index 0.
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {c.expected, platform::vbExclamation}));
    }

    // An empty game folder gives the separator and the name alone.
    SaveSetting("Paths", "Duke15Path", "");
    SaveSetting("Prefs", "LastVersion", "Duke15");
    frmMain w;
    dialogs.clear();
    dialogs.answerMsg(platform::vbOK);
    part<QAction>(w, "mnuFileOpenBuild")->setEnabled(true);
    part<QAction>(w, "mnuFileOpenBuild")->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"/build.exe not found."});
}

TEST_F(HostTest, HelpOpensTheHelpFileBesideTheProgramElseInTheDataFolder)
{
    const QString data = env.write("data/morvane.chm", "help");
    // The help item stays disabled while no game folder is set, so one is stored even though the
    // help file has nothing to do with its contents.
    SaveSetting("Paths", "Duke13dPath", env.folder("game"));
    QList<QUrl> opened;
    // The opener notes each URL and then reports failure, so one run checks both which file was
    // chosen and what the user is told.
    platform::shell::setOpener([&](const QUrl& url) {
        opened << url;
        return false;
    });
    {
        frmMain w;
        ASSERT_TRUE(part<QAction>(w, "mnuHelpMorvane")->isEnabled());
        dialogs.answerMsg(platform::vbOK);
        part<QAction>(w, "mnuHelpMorvane")->trigger();
    }
    // From here both places hold a help file, and the one beside the program has to win. Its
    // capital M also differs from the copy in the data folder, and the URL expected below keeps
    // that spelling.
    env.write("prog/Morvane.chm", "help");
    {
        frmMain w;
        dialogs.answerMsg(platform::vbOK);
        part<QAction>(w, "mnuHelpMorvane")->trigger();
    }
    // The opener refers to the local list, so it has to be removed before the test returns;
    // otherwise a later open would write to a destroyed object.
    platform::shell::setOpener({});
    EXPECT_EQ(opened,
              QList<QUrl>({QUrl::fromLocalFile(data), QUrl::fromLocalFile(programFolder + "/Morvane.chm")}));
    // A failure to open says so, as every desktop open does.
    const QString failed =
        "This file type is unknown or is not associated\r\nwith a program. Unable to open file.";
    EXPECT_EQ(dialogs.messages(), QStringList({failed, failed}));
}

// Success is any value above kShellFailureLimit, so those checks compare with "greater than" and
// not with a fixed code.
TEST_F(HostTest, ShellOpenAnswersTheShellsResultCodes)
{
    const QString doc = env.write("docs/readme.txt", "x");
    bool opens = true;
    platform::shell::setOpener([&](const QUrl&) { return opens; });
    EXPECT_GT(modMainDuke::ShellOpen(doc), modMainDuke::kShellFailureLimit);
    EXPECT_GT(modMainDuke::ShellOpen("http://example.org/"), modMainDuke::kShellFailureLimit);
    // The opener would still report success here, so a missing file and an ftp address get their
    // code from ShellOpen's own checks and not from a failed open.
    EXPECT_EQ(modMainDuke::ShellOpen(env.file("docs/missing.txt")), modMainDuke::kShellFileNotFound);
    EXPECT_EQ(modMainDuke::ShellOpen("ftp://example.org/"), modMainDuke::kShellFileNotFound);
    // The lambda holds this flag by reference, so the change takes effect without installing a new
    // opener. The same existing file now gives the "no association" code.
    opens = false;
    EXPECT_EQ(modMainDuke::ShellOpen(doc), modMainDuke::kShellNoAssociation);
    platform::shell::setOpener({});
}

TEST_F(HostTest, VersionSwitch)
{
    frmMain w;
    FakeLauncher* launcher = launcherOf(w);
    struct Step {
        QAction* item;
        const char* version;
        const char* caption;
    };
    // Choosing the current version again runs the same steps.
    const Step steps[] = {{part<QAction>(w, "mnuVersionDuke15"), "Duke15", "Duke Version [1.5]"},
                          {part<QAction>(w, "mnuVersionDuke15"), "Duke15", "Duke Version [1.5]"},
                          {part<QAction>(w, "mnuVersionDuke13d"), "Duke13d", "Duke Version [1.3D]"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.version);
        // A wrong value is planted before each step so that the write itself is tested. In the
        // second step Duke15 is already current; a handler that skipped the work in that case
        // would leave "stale" in the store.
        SaveSetting("Prefs", "LastVersion", "stale");
        // Drops the call recorded at startup and those of earlier steps, so the list below has to
        // hold exactly one ChangeVersion.
        launcher->calls.clear();
        s.item->trigger();
        EXPECT_EQ(GetSetting("Prefs", "LastVersion"), s.version);
        EXPECT_EQ(w.prefs().LastVersion, s.version);
        EXPECT_EQ(launcher->calls, QStringList{QString("ChangeVersion ") + s.version});
        EXPECT_EQ(part<QMenu>(w, "mnuVersion")->title(), s.caption);
        // Both items are checked every time, because choosing one version must also clear the mark
        // on the other.
        EXPECT_EQ(part<QAction>(w, "mnuVersionDuke15")->isChecked(),
                  s.item == part<QAction>(w, "mnuVersionDuke15"));
        EXPECT_EQ(part<QAction>(w, "mnuVersionDuke13d")->isChecked(),
                  s.item == part<QAction>(w, "mnuVersionDuke13d"));
    }
}

TEST_F(HostTest, AboutBox)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Morvane");
    EXPECT_EQ(about.lblVersion->text(), "Version 4.0.0");
    EXPECT_EQ(about.lblWin32->text(), "Windows 32-bit application");
    EXPECT_EQ(about.cmdOk->text(), "&OK");
    EXPECT_EQ(about.size(), QSize(296, 273));

    // Every text fits its label, and the labels stay inside the box and apart.
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    for (QLabel* l : labels) {
        SCOPED_TRACE(l->objectName().toStdString());
        // A wrapping label is measured by the height its text needs at the current width, a
        // single-line label by the width of its text.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
        else
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_TRUE(about.rect().contains(l->geometry()));
        // Each label is compared with all the others and skipped against itself, since a rectangle
        // always intersects itself.
        for (QLabel* other : labels)
            EXPECT_TRUE(l == other || !l->geometry().intersects(other->geometry()))
                << other->objectName().toStdString();
    }

    // The menu shows it modally; OK closes it.
    frmMain w;
    bool shown = false;
    // The timer has to be set before the trigger, because a modal box keeps trigger() from
    // returning. It fires inside the box's own event loop, where the box is the active modal
    // widget, and clicking OK there lets the trigger below finish.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        box->cmdOk->click();
    });
    part<QAction>(w, "mnuHelpAbout")->trigger();
    EXPECT_TRUE(shown);
}

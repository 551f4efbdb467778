/*
 * Drives the dialogs as a user would: a menu item is triggered, buttons are pressed in the dialog
 * it opens, and the effect is read from the menu, the store or the launcher's recorded calls. The
 * trigger does not return until a modal dialog closes, so its steps are queued beforehand with
 * onModal, and file and folder choosers get scripted answers. The last test builds the dialogs
 * directly and looks only at their window flags.
 */
#include "FakeControls.h"

#include "MainWindowParts.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmPrefs.h"
#include "frmUserDef.h"
#include "modUserMenu.h"

#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs the step on the modal dialog the next command opens.
template <typename Dialog> void onModal(const std::function<void(Dialog*)>& step)
{
    // The zero timer fires once an event loop runs, which is the modal dialog's own. The step is
    // captured by value because onModal has returned by then. It must close the dialog, or the
    // trigger that opened it never returns.
    QTimer::singleShot(0, [step] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        step(dlg);
    });
}

QStringList entryCaptions(const frmMain& w)
{
    QStringList out;
    // Takes everything after the separator, marked as an entry or not, so a stray action would
    // show up in the comparison.
    const QList<QAction*> actions = part<QMenu>(w, "munUserDef")->actions();
    for (qsizetype i = actions.indexOf(part<QAction>(w, "mnuUserDefSpace0")) + 1; i < actions.size(); ++i)
        out << actions[i]->text();
    return out;
}

} // namespace

TEST_F(HostTest, UserMenuIsBuiltAtStartAndRebuiltWhenTheManagerCloses)
{
    // Stored before the window exists, since its menu is filled during construction.
    ASSERT_TRUE(modUserMenu::SaveEntries({{"Notes", env.write("Notes.txt", "n")}}));
    const QString tool = env.write("bin/R&D tool", "t");
    frmMain w;
    EXPECT_EQ(entryCaptions(w), QStringList{"Notes"});
    EXPECT_TRUE(part<QAction>(w, "mnuUserDefSpace0")->isVisible());

    dialogs.answerFiles({tool});
    onModal<frmUserDef>([](frmUserDef* dlg) {
        dlg->cmdUserDefDir->click();
        dlg->cmdAdd->click(); // under the file's own name
        dlg->cmdUserDefOk->click();
    });
    part<QAction>(w, "mnuUserDef")->trigger();
    // The caption doubles the ampersand so that it is displayed, while the path is still looked up
    // under the name as typed.
    EXPECT_EQ(entryCaptions(w), (QStringList{"Notes", "R&&D tool"}));
    EXPECT_EQ(modUserMenu::EntryPath("R&D tool"), tool);
}

TEST_F(HostTest, PreferencesAndOptionsReloadTheHostedLauncher)
{
    frmMain w;
    auto* launcher = qobject_cast<FakeLauncher*>(w.control("Launcher.ucComLn"));
    ASSERT_NE(launcher, nullptr);
    // Drops whatever the window's own start-up recorded, so the lists below hold only reloads
    // caused by the dialogs.
    launcher->calls.clear();

    onModal<frmPrefs>([](frmPrefs* dlg) { dlg->cmdOk->click(); });
    part<QAction>(w, "mnuViewPrefs")->trigger();
    EXPECT_EQ(launcher->calls, QStringList{"ReloadRegEntries"});
    EXPECT_EQ(platform::settings::GetSetting("Prefs", "CONpref"), "Yes");

    // Cancel keeps the dialog with the chooser's last folder; OK discards it.
    const QString game = env.folder("duke");
    env.write("duke/Duke3D.exe", "MZ");
    dialogs.answerFolder(game).answerMsg(platform::vbOK);
    onModal<frmOptions>([](frmOptions* dlg) {
        dlg->cmdOpen[0]->click();
        dlg->cmdOptCancel->click();
    });
    part<QAction>(w, "mnuViewOptions")->trigger();
    onModal<frmOptions>([](frmOptions* dlg) {
        dlg->cmdOpen[0]->click(); // the empty row starts where the cancelled session chose
        dlg->cmdOptOk->click();
    });
    // Queued after onModal but still in time, because the step cannot run until the trigger below
    // starts the dialog's loop.
    dialogs.answerFolder(game);
    part<QAction>(w, "mnuViewOptions")->trigger();
    EXPECT_EQ(dialogs.calls().last().request.initialFolder, game);
    EXPECT_EQ(w.prefs().Duke13dPath, game);
    // One reload came from the preferences and one from OK in the options; the cancelled session
    // added none.
    EXPECT_EQ(launcher->calls, (QStringList{"ReloadRegEntries", "ReloadRegEntries"}));
    EXPECT_EQ(w.findChild<frmOptions*>(), nullptr);
}

TEST_F(HostTest, FixedDialogsHaveNoMinimizeOrMaximizeButton)
{
    QObject launcher;
    QMenu menu;
    QAction* separator = menu.addSeparator();
    frmAbout about;
    Preferences stored;
    frmOptions options(stored, &launcher);
    frmPrefs prefs(stored, &launcher);
    frmUserDef manager(&menu, separator);
    // The list type is spelled out because the four pointers have different classes, from which no
    // common element type can be deduced.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &options, &prefs, &manager}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Without CustomizeWindowHint Qt asks the window manager for its default buttons.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
}

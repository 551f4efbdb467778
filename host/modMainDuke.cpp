/*
 * Carries state between the settings store and the main window at start-up and shut-down.
 * LoadRegEntries fills the preferences and places the window, SetupMenus then reads those
 * preferences to enable and mark menu items, and SaveRegEntries writes the version and the
 * placement back. Positions and sizes are stored in twips and converted to and from pixels here.
 * The last few functions pass their work to the platform layer.
 */
#include "modMainDuke.h"

#include "frmMain.h"

#include "AppFolders.h"
#include "Files.h"
#include "Preferences.h"
#include "Settings.h"
#include "Shell.h"
#include "Twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <limits>

namespace modMainDuke {

namespace {

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

enum WindowStateValue { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

// A stored number as a whole number; text that is no number counts as 0.
qint64 storedNumber(const QString& text, qint64 lowest, qint64 highest)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A number out of range also becomes 0 and is not clamped: 40000 read with an upper limit of
    // 32767 gives 0. One in range is rounded, so 12.6 gives 13.
    if (!ok || value < double(lowest) || value > double(highest)) return 0;
    return qRound64(value);
}

int storedInt(const QString& key)
{
    return int(storedNumber(GetSetting("Prefs", key), std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()));
}

QRect centredDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // At most 800 by 600, and less on a small area: in the 800 by 600 fallback the size is 720 by
    // 540 and the corner lands at (39, 29).
    const QSize size(qMin(800, area.width() * 9 / 10), qMin(600, area.height() * 9 / 10));
    return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

bool onSomeScreen(const QRect& r)
{
    // Any overlap is enough, so a window hanging partly over a screen's edge keeps its place.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(r)) return true;
    return false;
}

// A placement with no size, or one that no screen shows, would leave the
// window where the user cannot reach it.
QRect usablePlacement(const QRect& stored)
{
    // Empty or unreadable size text was read as 0, so it ends in the default too.
    if (stored.width() <= 0 || stored.height() <= 0 || !onSomeScreen(stored)) return centredDefault();
    return stored;
}

void setEnabledByFile(QAction* item, const QString& folder, const QString& fileName)
{
    item->setEnabled(FileExists(folder + PathSeparator(folder) + fileName));
}

} // namespace

void LoadRegEntries(frmMain& form, Preferences& prefs)
{
    SaveSetting("Paths", "AppPath", platform::folders::programFolder());

    prefs = Preferences::load();
    // A fallback version is stored at once, so the launcher's next read takes the same.
    if (GetSetting("Prefs", "LastVersion").isEmpty()) SaveSetting("Prefs", "LastVersion", prefs.LastVersion);

    // Only 2 is treated specially below. A stored 1 takes the same path as 0, so a window saved
    // while minimized is placed as a normal one.
    const int state = int(storedNumber(GetSetting("Prefs", "WindowState", "2"), -32768, 32767));
    if (state == StateMaximized) {
        // Where the window goes when the user restores it.
        form.setGeometry(centredDefault());
        form.setWindowState(Qt::WindowMaximized);
        return;
    }
    const QRect stored(twipsToPx(storedInt("WindowX")), twipsToPx(storedInt("WindowY")),
                       twipsToPx(storedInt("WindowW")), twipsToPx(storedInt("WindowH")));
    form.setWindowState(Qt::WindowNoState);
    form.setGeometry(usablePlacement(stored));
}

void SetupMenus(frmMain& form, const Preferences& prefs)
{
    const QString folder = prefs.gameFolder();
    const QList<QPair<QAction*, QString>> tools{{form.mnuFileOpenBuild, "build.exe"},
                                                {form.mnuFileOpenEditart, "editart.exe"},
                                                {form.mnuFileOpenSetup, "setup.exe"},
                                                {form.mnuHelpBuild, "buildhlp.exe"},
                                                {form.mnuHelpDuke3d, "dn3dhelp.exe"}};
    // One known game path is enough to look for the tools on disk; with neither there is no folder
    // to search.
    if (prefs.Duke13dPath.isEmpty() && prefs.Duke15Path.isEmpty()) {
        for (const auto& tool : tools)
            tool.first->setEnabled(false);
    } else {
        for (const auto& tool : tools)
            setEnabledByFile(tool.first, folder, tool.second);
        form.mnuHelpMorvane->setEnabled(FileExists(HelpFilePath()));
    }

    form.RebuildUserMenu();

    const bool duke15 = prefs.isDuke15();
    form.mnuVersionDuke15->setChecked(duke15);
    form.mnuVersionDuke13d->setChecked(!duke15);
    form.mnuVersion->setTitle(duke15 ? "Duke Version [1.5]" : "Duke Version [1.3D]");
}

void SaveRegEntries(const frmMain& form, const Preferences& prefs)
{
    // Both flags are set on a maximized window that was then minimized. Minimized is tested first,
    // so that case is stored as 1 together with the normal geometry.
    const Qt::WindowStates states = form.windowState();
    int state = StateNormal;
    if (states & Qt::WindowMinimized)
        state = StateMinimized;
    else if (states & Qt::WindowMaximized)
        state = StateMaximized;
    // A minimized window comes back as a normal one, so its normal place is
    // what is worth keeping.
    const QRect r = state == StateMaximized ? form.geometry() : form.normalGeometry();

    SaveSetting("Prefs", "LastVersion", prefs.LastVersion);
    SaveSetting("Prefs", "WindowX", QString::number(pxToTwips(r.x())));
    SaveSetting("Prefs", "WindowY", QString::number(pxToTwips(r.y())));
    SaveSetting("Prefs", "WindowH", QString::number(pxToTwips(r.height())));
    SaveSetting("Prefs", "WindowW", QString::number(pxToTwips(r.width())));
    SaveSetting("Prefs", "WindowState", QString::number(state));
}

int ShellOpen(const QString& strPath)
{
    // A path that gives no valid URL returns 2 before anything is started, and a failed start
    // returns 31. Both lie below kShellFailureLimit, so callers can test against that one limit.
    if (!platform::shell::urlFor(strPath).isValid()) return kShellFileNotFound;
    return platform::shell::ShellOpen(strPath) ? kShellOpened : kShellNoAssociation;
}

bool FileExists(const QString& strPath)
{
    return platform::files::FileExists(strPath);
}

QString HelpFilePath()
{
    return platform::folders::programFile("morvane.chm");
}

QString PathSeparator(const QString& strFolder)
{
    return platform::files::PathSeparator(strFolder);
}

} // namespace modMainDuke

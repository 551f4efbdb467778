#pragma once

#include "Preferences.h"
#include "modMainDuke.h"

#include <QMainWindow>

class QAction;
class frmOptions;
class QLabel;
class QMenu;
class QStackedWidget;
class QStatusBar;
class QToolBar;

// The main window: menus, the toolbar that switches among the four hosted
// controls, the status bar. Building it runs the start-up; closing it saves
// the version and the placement.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // The hosted controls by class name; null when its library did not load.
    QWidget* control(const QString& className) const;
    // The control on show, or null when all four are parked.
    QWidget* shownControl() const;
    // The toolbar button of a key ("Launch", "Quillet", "Group", "Tessary").
    QAction* toolButton(const QString& key) const;
    // The preferences as loaded at start and changed by the dialogs since.
    const Preferences& prefs() const { return m_prefs; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void tbToolBar_ButtonClick(const QString& key);
    void ucLaunch_SettingStatusText(const QString& StatusText);
    void ucGroup_SettingStatusText(const QString& StatusText);
    void ucConEdit_SettingTextColor(const QString& StatusText);
    void ucLaunch_Dukelaunched();
    void ucLaunch_DukeWindowChanged(bool WindowVisible);
    void ucTC_LoadTCNames();

    void mnuFileOpenSetup_Click();
    void mnuFileOpenBuild_Click();
    void mnuFileOpenEditart_Click();
    void mnuFileExit_Click();
    void mnuViewUnhideDuke3d_Click();
    void mnuVersionDuke13d_Click();
    void mnuVersionDuke15_Click();
    void mnuHelpMorvane_Click();
    void mnuHelpDuke3d_Click();
    void mnuHelpBuild_Click();
    void mnuHelpAbout_Click();
    void mnuViewOptions_Click();
    void mnuViewPrefs_Click();
    void mnuUserDef_Click();

private:
    // Marks the menu items of the current folders and version.
    friend void modMainDuke::SetupMenus(frmMain& form, const Preferences& prefs);

    // The hosted controls; any may be null.
    QWidget* ucLaunch = nullptr;
    QWidget* ucConEdit = nullptr;
    QWidget* ucGroup = nullptr;
    QWidget* ucTC = nullptr;

    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* sbPanel1 = nullptr; // status texts
    QLabel* sbPanel2 = nullptr; // the date

    QMenu* mnuFile = nullptr;
    QAction* mnuFileOpenSetup = nullptr;
    QAction* mnuFileOpenBuild = nullptr;
    QAction* mnuFileOpenEditart = nullptr;
    QAction* mnuFileSep = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewOptions = nullptr;
    QAction* mnuViewPrefs = nullptr;
    QAction* mnuViewSpace = nullptr;
    QAction* mnuViewUnhideDuke3d = nullptr;

    QMenu* mnuVersion = nullptr;
    QAction* mnuVersionDuke13d = nullptr;
    QAction* mnuVersionDuke15 = nullptr;

    QMenu* munUserDef = nullptr;
    QAction* mnuUserDef = nullptr;
    // The user's entries follow this hidden separator.
    QAction* mnuUserDefSpace0 = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpMorvane = nullptr;
    QAction* mnuHelpDuke3d = nullptr;
    QAction* mnuHelpBuild = nullptr;
    QAction* mnuHelpSpace = nullptr;
    QAction* mnuHelpAbout = nullptr;

    QMenu* SysTray = nullptr;

    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void loadControls();
    void connectEvents();
    void formLoad();
    // Rebuilds the user's entries of the User Defined menu from the settings.
    void RebuildUserMenu();

    void ShowLaunch(bool bShow);
    void ShowConEdit(bool bShow);
    void ShowGroup(bool bShow);
    void ShowTC(bool bShow);
    void showControl(QWidget* control, bool bShow);
    // The client height in twips, toolbar and status bar included.
    int scaleHeightTwips() const;

    void setStatusText(const QString& text);
    void startGameTool(const QString& fileName);
    void switchVersion(const QString& version, const QString& caption);

    Preferences m_prefs;
    QStackedWidget* m_stack = nullptr;
    // The empty page that stands when every control is parked.
    QWidget* m_parking = nullptr;
    QList<QAction*> m_buttons;
    // Lives from one opening to the next until it is confirmed.
    frmOptions* m_frmOptions = nullptr;
};

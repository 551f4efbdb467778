/*
 * Runs the main window: it builds the menus, toolbar and status bar, loads the hosted controls
 * into a stack that also has an empty page, connects their events and applies the saved settings.
 * A toolbar click parks the controls and brings one to the front. Events from the controls arrive
 * in slots that change the status bar, the window or a menu item; calls to the controls go by name
 * through ControlCalls. A control pointer may be null, which showControl, connectEvent and
 * ControlCalls all accept. Start-up, the version menu, the dialogs and the save on closing share
 * m_prefs.
 */
#include "frmMain.h"

#include "ControlCalls.h"
#include "ControlLoader.h"
#include "frmAbout.h"
#include "frmOptions.h"
#include "frmPrefs.h"
#include "frmUserDef.h"
#include "imlToolBar.h"
#include "modMainDuke.h"
#include "modUserMenu.h"

#include "AppFolders.h"
#include "Dialogs.h"
#include "Files.h"
#include "Process.h"
#include "Settings.h"
#include "Shell.h"
#include "ToolBarBuilder.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

// The limit for scaleHeightTwips(): at 300 or less showControl() does not bring a control to the
// front.
constexpr int kMinShowHeightTwips = 300;
// The launcher's window activity that shows a window again.
constexpr int kShowWindow = 1;

QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setEnabled(enabled);
    return a;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// Qt counts a disabled item's access key as a clash and then only moves the
// highlight between the items; here a key shared with disabled items runs
// the one enabled item that has it.
class AccessKeys : public QObject
{
public:
    using QObject::QObject;

    // Returning false leaves the key to the menu's usual handling; true swallows it once the
    // chosen item has run.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a key that types one character, alone or with Alt or Shift, can be an access key.
        // Ctrl combinations, arrows and Return go on to the menu.
        if (key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier) || key->text().size() != 1)
            return false;
        const int wanted = key->text().at(0).toUpper().unicode();
        int sharing = 0;
        QList<QAction*> enabled;
        // mnemonic() gives Alt plus the key, and the mask drops the Alt: "&Exit" becomes the code
        // of E, which equals the upper-case character typed. A caption without an access key gives
        // 0 and matches nothing. Disabled items count as sharing but are not candidates.
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() ||
                (QKeySequence::mnemonic(a->text())[0].toCombined() & 0xffff) != wanted)
                continue;
            ++sharing;
            if (a->isEnabled()) enabled << a;
        }
        // In the File menu "Open &Editart" and "&Exit" share E. While Editart is disabled, sharing
        // is 2 and one item is enabled, so E runs Exit. With both enabled, or with a key that only
        // one item has, Qt's own handling is right and the key is passed on.
        if (sharing < 2 || enabled.size() != 1) return false;
        menu->setActiveAction(enabled[0]);
        // Return runs the active item and closes the menu just as the user's own key would. The
        // event comes through this filter again, but it carries no text, so the test above lets it
        // pass.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &press);
        return true;
    }
};

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* m = bar->addMenu(caption);
    // The filter is a child of the menu and is deleted with it.
    m->installEventFilter(new AccessKeys(m));
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "Action");
    return m;
}

// Connects a control's event, named by its signature; a control without it
// (another version of its library) is reported on the console and left out.
void connectEvent(QWidget* control, const char* signature, QObject* receiver, const char* slot)
{
    if (!control) return;
    // indexOfSignal() compares signatures as text, so the name must first be brought to Qt's
    // normal form, without extra spaces.
    const QByteArray normal = QMetaObject::normalizedSignature(signature);
    if (control->metaObject()->indexOfSignal(normal.constData()) < 0) {
        qWarning("%s has no event %s", control->metaObject()->className(), normal.constData());
        return;
    }
    // The "2" is the mark that the SIGNAL() macro puts before a signature; a connection by string
    // is refused without it. The slot comes from SLOT() and has its own mark.
    QObject::connect(control, QByteArray("2" + normal).constData(), receiver, slot);
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Morvane");
    // The order matters. loadControls() fills the pointers that connectEvents() and formLoad()
    // use, and formLoad() marks menu items that buildMenus() made. With the events connected
    // before formLoad(), a status text sent during start-up already finds its panel.
    buildMenus();
    buildToolBar();
    buildStatusBar();
    loadControls();
    connectEvents();
    formLoad();
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = addMenu(bar, "mnuFile", "&File");
    mnuFileOpenSetup = addItem(mnuFile, "mnuFileOpenSetup", "Open Duke3d &Setup", false);
    mnuFileOpenBuild = addItem(mnuFile, "mnuFileOpenBuild", "Open &Build Editor", false);
    mnuFileOpenEditart = addItem(mnuFile, "mnuFileOpenEditart", "Open &Editart", false);
    mnuFileSep = addSeparator(mnuFile, "mnuFileSep");
    mnuFileExit = addItem(mnuFile, "mnuFileExit", "&Exit");

    mnuView = addMenu(bar, "mnuView", "&View");
    mnuViewOptions = addItem(mnuView, "mnuViewOptions", "&Options");
    mnuViewPrefs = addItem(mnuView, "mnuViewPrefs", "&Preferences");
    mnuViewSpace = addSeparator(mnuView, "mnuViewSpace");
    // Starts disabled; ucLaunch_DukeWindowChanged() enables it when the launcher reports the
    // game's window hidden.
    mnuViewUnhideDuke3d = addItem(mnuView, "mnuViewUnhideDuke3d", "&Unhide Duke3D", false);

    mnuVersion = addMenu(bar, "mnuVersion", "&Duke Version");
    mnuVersionDuke13d = addItem(mnuVersion, "mnuVersionDuke13d", "&Version 1.3d");
    mnuVersionDuke15 = addItem(mnuVersion, "mnuVersionDuke15", "Ve&rsion 1.4 / 1.5");
    // The two items are in no action group, so Qt does not keep them exclusive. A click toggles
    // the clicked item by itself, and switchVersion() then sets both marks, so choosing the
    // current version again leaves it marked.
    mnuVersionDuke13d->setCheckable(true);
    mnuVersionDuke15->setCheckable(true);

    munUserDef = addMenu(bar, "munUserDef", "&User Defined");
    mnuUserDef = addItem(munUserDef, "mnuUserDef", "&Menu Manager");
    mnuUserDefSpace0 = addSeparator(munUserDef, "mnuUserDefSpace0");
    mnuUserDefSpace0->setVisible(false);

    mnuHelp = addMenu(bar, "mnuHelp", "&Help");
    mnuHelpMorvane = addItem(mnuHelp, "mnuHelpMorvane", "&Morvane Help", false);
    mnuHelpDuke3d = addItem(mnuHelp, "mnuHelpDuke3d", "Duke3d &Help File ", false);
    mnuHelpBuild = addItem(mnuHelp, "mnuHelpBuild", "&Build Help FIle", false);
    mnuHelpSpace = addSeparator(mnuHelp, "mnuHelpSpace");
    mnuHelpAbout = addItem(mnuHelp, "mnuHelpAbout", "&About Morvane");

    SysTray = addMenu(bar, "SysTray", "SysTray");
    SysTray->menuAction()->setVisible(false);

    connect(mnuFileOpenSetup, &QAction::triggered, this, &frmMain::mnuFileOpenSetup_Click);
    connect(mnuFileOpenBuild, &QAction::triggered, this, &frmMain::mnuFileOpenBuild_Click);
    connect(mnuFileOpenEditart, &QAction::triggered, this, &frmMain::mnuFileOpenEditart_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(mnuViewOptions, &QAction::triggered, this, &frmMain::mnuViewOptions_Click);
    connect(mnuViewPrefs, &QAction::triggered, this, &frmMain::mnuViewPrefs_Click);
    connect(mnuViewUnhideDuke3d, &QAction::triggered, this, &frmMain::mnuViewUnhideDuke3d_Click);
    connect(mnuVersionDuke13d, &QAction::triggered, this, &frmMain::mnuVersionDuke13d_Click);
    connect(mnuVersionDuke15, &QAction::triggered, this, &frmMain::mnuVersionDuke15_Click);
    connect(mnuUserDef, &QAction::triggered, this, &frmMain::mnuUserDef_Click);
    connect(mnuHelpMorvane, &QAction::triggered, this, &frmMain::mnuHelpMorvane_Click);
    connect(mnuHelpDuke3d, &QAction::triggered, this, &frmMain::mnuHelpDuke3d_Click);
    connect(mnuHelpBuild, &QAction::triggered, this, &frmMain::mnuHelpBuild_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
}

void frmMain::buildToolBar()
{
    ToolBarBuilder bar(
        this, "tbToolBar", [this](const QString& key) { tbToolBar_ButtonClick(key); }, {},
        ToolBarBuilder::ButtonText::None);
    tbToolBar = bar.toolBar();
    // A main window offers its toolbars for hiding in a context menu. Both lines keep the user
    // from hiding this one, whose buttons switch the controls.
    tbToolBar->toggleViewAction()->setVisible(false);
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tbToolBar);

    struct Button {
        const char* key;
        const char* tooltip;
        imlToolBar::Picture picture;
    };
    const Button buttons[] = {{"Launch", "Duke3d Launcher", imlToolBar::Launch},
                              {"Quillet", "Quillet", imlToolBar::Quillet},
                              {"Group", "Group File Manager", imlToolBar::Group},
                              {"Tessary", "TCs/Custom Groups", imlToolBar::Tessary}};
    for (const Button& b : buttons) {
        // m_buttons is still empty for the first button, so the separators stand only between
        // buttons: three for the four.
        if (!m_buttons.isEmpty()) bar.addSeparator();
        QAction* a = bar.addButton(b.key, b.tooltip, imlToolBar::icon(b.picture));
        a->setCheckable(true);
        m_buttons.append(a);
    }
    // Matches loadControls(), which puts the launcher in front at the start.
    m_buttons.first()->setChecked(true);
}

void frmMain::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName("sbStatusBar");
    sbStatusBar->setSizeGripEnabled(true);
    setStatusBar(sbStatusBar);
    sbPanel1 = new QLabel("Morvane Version 4.0", sbStatusBar);
    sbPanel1->setObjectName("sbPanel1");
    sbPanel2 = new QLabel(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), sbStatusBar);
    sbPanel2->setObjectName("sbPanel2");
    // The stretch of 1 gives the status text all the spare width, while the permanent widget keeps
    // the date at the right end.
    sbStatusBar->addWidget(sbPanel1, 1);
    sbStatusBar->addPermanentWidget(sbPanel2);
    // The date follows the clock past midnight.
    auto* tmrDate = new QTimer(this);
    tmrDate->setObjectName("tmrDate");
    // Checked once a minute, so the date is about a minute late at most after midnight.
    tmrDate->setInterval(60000);
    connect(tmrDate, &QTimer::timeout, this,
            [this] { sbPanel2->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)); });
    tmrDate->start();
}

void frmMain::loadControls()
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName("stkControls");
    setCentralWidget(m_stack);
    // The empty page is added first, so the stack has something to show even when no control
    // loads.
    m_parking = new QWidget(m_stack);
    m_parking->setObjectName("parking");
    m_stack->addWidget(m_parking);

    // A library that fails costs one message and its own control only. The loop goes on with the
    // next, and the lookups below leave that control's pointer null.
    for (const auto& control : ControlLoader::controls()) {
        QString error;
        QWidget* w = ControlLoader::create(control, m_stack, &error);
        if (!w) {
            platform::MsgBox("The control library " + control.library + " could not be loaded.\n" + error +
                                 "\nMorvane goes on without it.",
                             platform::vbOKOnly | platform::vbExclamation, "Morvane");
            continue;
        }
        // The mark that control() searches for. It does not depend on the object name, which is
        // changed below for the launcher.
        w->setProperty("morvaneClass", control.className);
        m_stack->addWidget(w);
    }
    ucLaunch = control("Launcher.ucComLn");
    // The library names its control after its class; the host's name is ucLaunch.
    if (ucLaunch) ucLaunch->setObjectName("ucLaunch");
    ucConEdit = control("Quillet.ucConEdit");
    ucGroup = control("Packwell.ucGroup");
    ucTC = control("Tessary.ucTC");
    // The launcher is shown first; the others wait parked.
    m_stack->setCurrentWidget(ucLaunch ? ucLaunch : m_parking);
}

void frmMain::connectEvents()
{
    connectEvent(ucLaunch, "SettingStatusText(QString)", this, SLOT(ucLaunch_SettingStatusText(QString)));
    connectEvent(ucLaunch, "Dukelaunched()", this, SLOT(ucLaunch_Dukelaunched()));
    connectEvent(ucLaunch, "DukeWindowChanged(bool)", this, SLOT(ucLaunch_DukeWindowChanged(bool)));
    connectEvent(ucGroup, "SettingStatusText(QString)", this, SLOT(ucGroup_SettingStatusText(QString)));
    connectEvent(ucConEdit, "SettingTextColor(QString)", this, SLOT(ucConEdit_SettingTextColor(QString)));
    connectEvent(ucTC, "LoadTCNames()", this, SLOT(ucTC_LoadTCNames()));
}

// Start-up: settings first, menus second, the left-over TC launch last.
void frmMain::formLoad()
{
    // Before the hourglass, so the message box shows the normal pointer.
    const QString storeWarning = platform::settings::takeStartupWarning();
    if (!storeWarning.isEmpty()) platform::warn(storeWarning);
    WaitCursor hourglass;
    modMainDuke::LoadRegEntries(*this, m_prefs);
    modMainDuke::SetupMenus(*this, m_prefs);
    ControlCalls::CleanUpTCLaunch(ucLaunch);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The editor asks about its changed files; its "Cancel" keeps the program open.
    if (!ControlCalls::QueryClose(ucConEdit)) {
        event->ignore();
        return;
    }
    // Reached only when the editor has agreed, so a cancelled close saves nothing. The Exit item
    // and the closing after a game launch come through here too, as both call close().
    modMainDuke::SaveRegEntries(*this, m_prefs);
    event->accept();
}

QWidget* frmMain::control(const QString& className) const
{
    // The parking page has no morvaneClass property; it reads as an empty string and so matches no
    // class name.
    for (int i = 0; i < m_stack->count(); ++i)
        if (m_stack->widget(i)->property("morvaneClass").toString() == className) return m_stack->widget(i);
    return nullptr;
}

QWidget* frmMain::shownControl() const
{
    QWidget* current = m_stack->currentWidget();
    return current == m_parking ? nullptr : current;
}

QAction* frmMain::toolButton(const QString& key) const
{
    for (QAction* a : m_buttons)
        if (a->objectName() == key) return a;
    return nullptr;
}

// ---- Showing and parking the controls

int frmMain::scaleHeightTwips() const
{
    // A menu bar that is not visible takes nothing off the height. qMax keeps the result at 0 when
    // the window is lower than its menu bar.
    const int menuHeight = menuBar() && menuBar()->isVisible() ? menuBar()->height() : 0;
    return pxToTwips(qMax(0, height() - menuHeight));
}

// The stack fits the shown control between toolbar and status bar; parking
// puts the empty page in front, so a parked control keeps its state and runs on.
void frmMain::showControl(QWidget* control, bool bShow)
{
    if (!control) return;
    if (!bShow) {
        // Only the control in front is replaced by the empty page. Parking one that is not on show
        // must not push away the one that is.
        if (m_stack->currentWidget() == control) m_stack->setCurrentWidget(m_parking);
        return;
    }
    // A window squeezed almost flat keeps the page it has; the request is dropped, not remembered.
    if (scaleHeightTwips() <= kMinShowHeightTwips) return;
    m_stack->setCurrentWidget(control);
}

void frmMain::ShowLaunch(bool bShow)
{
    showControl(ucLaunch, bShow);
}

void frmMain::ShowConEdit(bool bShow)
{
    showControl(ucConEdit, bShow);
}

void frmMain::ShowGroup(bool bShow)
{
    showControl(ucGroup, bShow);
}

void frmMain::ShowTC(bool bShow)
{
    showControl(ucTC, bShow);
}

void frmMain::tbToolBar_ButtonClick(const QString& key)
{
    // Everything is parked first, so a button whose control did not load leaves the empty page and
    // not the control shown before. At most one of the four calls changes the page.
    ShowLaunch(false);
    ShowConEdit(false);
    ShowGroup(false);
    ShowTC(false);
    for (QAction* a : m_buttons)
        if (a->objectName() != key) a->setChecked(false);
    // A click on the button that is already down releases it, as it is checkable; this presses it
    // again. With an unknown key no button stays down and the empty page remains.
    if (QAction* clicked = toolButton(key)) clicked->setChecked(true);

    if (key == "Launch")
        ShowLaunch(true);
    else if (key == "Quillet")
        ShowConEdit(true);
    else if (key == "Group")
        ShowGroup(true);
    else if (key == "Tessary")
        ShowTC(true);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Sizes set before the window is first shown are ignored; loadControls() has already chosen
    // the page.
    if (!isVisible()) return;
    // The control on show goes through the height test of showControl() again. When all are
    // parked, shown is null and can equal the pointer of a control that did not load;
    // showControl() returns at once for that one.
    QWidget* shown = shownControl();
    if (shown == ucLaunch)
        ShowLaunch(true);
    else if (shown == ucConEdit)
        ShowConEdit(true);
    else if (shown == ucGroup)
        ShowGroup(true);
    else if (shown == ucTC)
        ShowTC(true);
}

// ---- Events of the controls

void frmMain::setStatusText(const QString& text)
{
    sbPanel1->setText(text);
    // repaint() draws at once, without waiting for the event loop, so a text sent in the middle of
    // a long step of a control is seen during that step.
    sbStatusBar->repaint();
}

void frmMain::ucLaunch_SettingStatusText(const QString& StatusText)
{
    setStatusText(StatusText);
}

void frmMain::ucGroup_SettingStatusText(const QString& StatusText)
{
    setStatusText(StatusText);
}

// In spite of the event's name, its string is shown as a status text like those of the launcher
// and the group control.
void frmMain::ucConEdit_SettingTextColor(const QString& StatusText)
{
    setStatusText(StatusText);
}

void frmMain::ucLaunch_Dukelaunched()
{
    // The preference decides what the window does once the game has started; Unknown leaves it as
    // it is. Closed goes through closeEvent(), so the editor can still ask about changed files and
    // keep the program open.
    switch (m_prefs.DukeWin) {
    case Preferences::DukeWinState::Normal:
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
        break;
    case Preferences::DukeWinState::Minimized:
        // A maximized window comes back maximized when the user restores it.
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case Preferences::DukeWinState::Closed:
        // Queued: the launcher is still inside its launch step.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case Preferences::DukeWinState::Unknown:
        break;
    }
}

void frmMain::ucLaunch_DukeWindowChanged(bool WindowVisible)
{
    // The item is the opposite of the window's state: a visible game window disables it, a hidden
    // one enables it.
    mnuViewUnhideDuke3d->setEnabled(!WindowVisible);
}

// Passes an event of one control on as a call to another: ucTC raises it, and the launcher's
// LoadTCCombo runs. Without a launcher nothing happens.
void frmMain::ucTC_LoadTCNames()
{
    ControlCalls::LoadTCCombo(ucLaunch);
}

// ---- Menu commands

void frmMain::startGameTool(const QString& fileName)
{
    // Read at each click, so a folder changed in m_prefs since the start counts from the next
    // click on.
    const QString folder = m_prefs.gameFolder();
    const QString path = folder + modMainDuke::PathSeparator(folder) + fileName;
    // Both the folder and the file must exist before anything is started. The message gives the
    // whole path, so the user sees which folder was searched.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !platform::files::FileExists(path)) {
        platform::MsgBox(path + " not found.", platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return;
    }
    // Named as the file on disk is, whatever case the menu uses.
    const platform::process::StartResult started = platform::process::startProgram(
        platform::files::resolvePath(path), QString(), folder, platform::process::WindowStyle::Normal);
    // A file that exists can still fail to start, so the reason given by startProgram() is shown
    // as well.
    if (!started.started)
        platform::MsgBox(started.error, platform::vbOKOnly | platform::vbExclamation, "Morvane");
}

void frmMain::mnuFileOpenSetup_Click()
{
    startGameTool("setup.exe");
}

void frmMain::mnuFileOpenBuild_Click()
{
    startGameTool("build.exe");
}

void frmMain::mnuFileOpenEditart_Click()
{
    startGameTool("editart.exe");
}

void frmMain::mnuHelpDuke3d_Click()
{
    startGameTool("dn3dhelp.exe");
}

void frmMain::mnuHelpBuild_Click()
{
    startGameTool("buildhlp.exe");
}

void frmMain::mnuHelpMorvane_Click()
{
    platform::shell::ShellOpenOrReport(modMainDuke::HelpFilePath());
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::mnuViewUnhideDuke3d_Click()
{
    // The answer is not needed here, since the menu item follows the DukeWindowChanged event and
    // not this call.
    ControlCalls::ShowDukeWin(ucLaunch, QStringLiteral("DUKE3D"), kShowWindow);
}

void frmMain::switchVersion(const QString& version, const QString& caption)
{
    // Any version other than "Duke15" marks the 1.3d item, so exactly one of the two is marked
    // afterwards.
    const bool duke15 = version == "Duke15";
    mnuVersionDuke13d->setChecked(!duke15);
    mnuVersionDuke15->setChecked(duke15);
    // m_prefs and the saved setting take the new version before the launcher is told, so both
    // already hold it while ChangeVersion runs. The setting does not wait for the program to
    // close.
    m_prefs.LastVersion = version;
    platform::settings::SaveSetting("Prefs", "LastVersion", version);
    ControlCalls::ChangeVersion(ucLaunch, m_prefs.LastVersion);
    mnuVersion->setTitle(caption);
}

void frmMain::mnuVersionDuke13d_Click()
{
    switchVersion("Duke13d", "Duke Version [1.3D]");
}

void frmMain::mnuVersionDuke15_Click()
{
    switchVersion("Duke15", "Duke Version [1.5]");
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

// ---- The dialogs' commands and the user's menu entries

void frmMain::mnuViewOptions_Click()
{
    // Cancel keeps the dialog, so its chooser remembers the last folder; OK discards it.
    if (!m_frmOptions) m_frmOptions = new frmOptions(m_prefs, ucLaunch, this);
    if (m_frmOptions->exec() == QDialog::Accepted) {
        // exec() has returned, so the dialog can be deleted directly. The pointer must be cleared
        // with it, because the next opening makes a new dialog only when it is null. A dialog kept
        // after Cancel belongs to this window and goes with it.
        delete m_frmOptions;
        m_frmOptions = nullptr;
    }
}

void frmMain::mnuViewPrefs_Click()
{
    // Unlike the Options dialog, this one is made anew for each opening and is gone when the
    // function returns, so only what it wrote to m_prefs or the settings remains.
    frmPrefs prefs(m_prefs, ucLaunch, this);
    prefs.exec();
}

void frmMain::mnuUserDef_Click()
{
    // Closing the manager saves its list and rebuilds the menu.
    frmUserDef manager(munUserDef, mnuUserDefSpace0, this);
    manager.exec();
}

void frmMain::RebuildUserMenu()
{
    // The separator goes along with the menu because it marks where the user's entries begin; the
    // Menu Manager item stands before it.
    modUserMenu::RebuildUserMenu(munUserDef, mnuUserDefSpace0);
}

/*
 * Builds and runs the launcher's main control: a tool bar, a strip of five tabs with an option
 * panel each, and a game panel shared by four of them. The choices stay in the widgets;
 * launchPanels() copies them into plain data for a launch, which LaunchSequence carries out by
 * calling back through LaunchHandOffs. The console watch, the game timer and the TC names are kept
 * in objects of their own, and the control brings its Qt timers and widgets into line after
 * calling them. The constructor creates the widgets and timers first, then loads the settings and
 * fills the lists.
 */
#include "ucComLn.h"

#include "AppFolders.h"
#include "ConRtsFiles.h"
#include "ConfigWriters.h"
#include "ConsoleWatch.h"
#include "Dialogs.h"
#include "Files.h"
#include "ICLaunch.h"
#include "ICOptions.h"
#include "ICPanel.h"
#include "LaunchOptions.h"
#include "LaunchSequence.h"
#include "ListCombo.h"
#include "MaskedBox.h"
#include "ModemSerialPanel.h"
#include "MultiPlayerPanel.h"
#include "RtsConMiscPanel.h"
#include "SharedGamePanel.h"
#include "SinglePlayerPanel.h"
#include "StartedPrograms.h"
#include "TCLaunch.h"
#include "TCRunFollower.h"
#include "ToolBarBuilder.h"
#include "ToolbarIcons.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "frmGameTimer.h"
#include "frmModemSettings.h"
#include "frmTelBook.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// Five panels belong to tabs and stand at the tab's own index; the sixth, at kGamePanel, is the
// shared one and has no tab.
constexpr int kPanelCount = 6;
constexpr int kGamePanel = 5;
// The tab strip: Top and Height stay as designed on every tab.
constexpr int kStripTopTwips = 360;
constexpr int kStripHeightTwips = 4575;
// Where the panel of the selected tab stands.
constexpr int kPanelLeftTwips = 120;
constexpr int kPanelTopTwips = 840;

QTimer* makeTimer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

ucComLn::ucComLn(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucComLn");
    // The places of the panels are made for a small dialog font of 11 pixels
    // with the widths of the classic sans-serif faces.
    QFont small = font();
    small.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), small.family()});
    small.setPixelSize(11);
    setFont(small);

    buildToolbar();
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName("tbsOptions");
    tbsOptions->setExpanding(false);
    // The order must be that of the panels array below, because tbsOptions_Click pairs tab and
    // panel by position.
    const char* const tabs[][2] = {
        {"Single Player", "Single Player Launch Options"}, {"Multi Player", "Multi Player Launch Options"},
        {"IC Internet", "IC Commit Launch Options"},       {"Modem / Serial", "Modem/Serial Launch Options"},
        {"RTS/CON/Misc", "RTS/CON/Misc Launch Options"},
    };
    for (const auto& tab : tabs) {
        const int i = tbsOptions->addTab(QLatin1String(tab[0]));
        tbsOptions->setTabToolTip(i, QLatin1String(tab[1]));
    }
    m_tabPane = new QFrame(this);
    m_tabPane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    // Created after the pane, so that they stand in front of it.
    m_single = new SinglePlayerPanel(this);
    m_multi = new MultiPlayerPanel(this);
    m_ic = new ICPanel(this);
    m_modem = new ModemSerialPanel(this);
    m_misc = new RtsConMiscPanel(this);
    m_game = new SharedGamePanel(this);
    QWidget* const panels[kPanelCount] = {m_single, m_multi, m_ic, m_modem, m_misc, m_game};
    for (int i = 0; i < kPanelCount; ++i) {
        picOptions[i] = panels[i];
        // Mouse moves and resizes of child widgets reach the control only through eventFilter, so
        // each panel has to be registered here.
        picOptions[i]->installEventFilter(this);
        OptionPanel::fitFrames(panels[i]);
    }

    onClick(m_single->chkSingle, &ucComLn::chkSingle_Click);
    connect(m_single->cboSaved, &ListCombo::Click, this, &ucComLn::cboSaved_Click);
    onClick(m_multi->chkMulti, &ucComLn::chkMulti_Click);
    onClick(m_ic->chkIC, &ucComLn::chkIC_Click);
    onClick(m_modem->chkModem, &ucComLn::chkModem_Click);
    connect(m_game->cboEpisode, &ListCombo::Click, this, &ucComLn::cboEpisode_Click);
    connect(m_game->cboTotConv, &ListCombo::Click, this, &ucComLn::cboTotConv_Click);
    connect(m_game->cmdMap, &QToolButton::clicked, this, &ucComLn::cmdMap_Click);

    // Created stopped; syncDosWinTimer starts it once the watch asks for it.
    tmrDosWin = makeTimer(this, "tmrDosWin", 2000);
    tmrDosWin->setProperty("Tag", QString());
    connect(tmrDosWin, &QTimer::timeout, this, &ucComLn::tmrDosWin_Timer);
    ConsoleWatch::Hooks watchHooks;
    // The hooks read the widgets when they are called, so the watch sees the choices of that
    // moment and not those made at start-up.
    watchHooks.launchType = [this] { return comln::GetLaunchType(launchPanels()); };
    watchHooks.fakePlayersChosen = [this] { return m_misc->cboMulti->ListIndex() >= 0; };
    watchHooks.DukeWindowChanged = [this](bool visible) { emit DukeWindowChanged(visible); };
    m_tcRun = std::make_unique<TCRunFollower>(TCRunFollower::Hooks{[this] { CleanUpTCLaunch(); }, {}});
    // The watch cleans up through m_tcRun and not directly. The follower knows whether this launch
    // was already cleaned up, so the game's end and the watch's end do not both do the work.
    watchHooks.CleanUpTCLaunch = [this] { m_tcRun->CleanUpTCLaunch(); };
    m_watch = std::make_unique<ConsoleWatch>(m_module, watchHooks);

    connect(m_misc->cmdRTS, &QToolButton::clicked, this, &ucComLn::cmdRTS_Click);
    connect(m_misc->cmdUser, &QToolButton::clicked, this, [this] { ShowOpenCon(m_misc->lblUserCon); });
    connect(m_misc->cmdGame, &QToolButton::clicked, this, [this] { ShowOpenCon(m_misc->lblGameCon); });
    connect(m_misc->cmdDefs, &QToolButton::clicked, this, [this] { ShowOpenCon(m_misc->lblDefsCon); });
    connect(m_misc->cmdDeRTS, &QPushButton::clicked, this, &ucComLn::cmdDeRTS_Click);
    connect(m_misc->cmdDeCon, &QPushButton::clicked, this, &ucComLn::cmdDeCon_Click);
    tmrGameTimer = makeTimer(this, "tmrGameTimer", 60000);
    tmrBeep = makeTimer(this, "tmrBeep", 2000);
    connect(tmrGameTimer, &QTimer::timeout, this, &ucComLn::tmrGameTimer_Timer);
    connect(tmrBeep, &QTimer::timeout, this, &ucComLn::tmrBeep_Timer);
    // Needs both timers and the timer menu, since it sets their state; it cannot move above their
    // creation.
    showGameTimer();

    resize(twipsToPx(11385), twipsToPx(9735));
    // Qt holds back the resize event of a widget that is not shown yet, so the layout is done once
    // by hand.
    layOut();

    // Initialize.
    m_module.LoadRegEntries(ucModule::LoadKind::Start);
    ChangeVersion(m_module.LastVersion);
    LoadStandardLists();
    // Connected this late because adding the first tab already changes the current index, at a
    // time when the panels did not exist. The direct call below then shows the first panel.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int) { tbsOptions_Click(); });
    tbsOptions_Click();
}

// Terminate.
ucComLn::~ucComLn()
{
    m_module.saveNetworkSettings();
    tmrDosWin->stop();
    // The restore skips a game folder that is not set, and a game still
    // running from this control's launch: closing right after a launch
    // ("DukeWin" 2) must not take the picked files away from it.
    if (!m_module.gameFolder().isEmpty() && !platform::process::isRunning(m_gamePid)) {
        // Restored only where the matching preference is "Yes"; otherwise the game keeps the files
        // that were put in place.
        if (m_module.RTSpref == QLatin1String("Yes")) ReturnToOriginal(QStringLiteral("RTS"));
        if (m_module.CONpref == QLatin1String("Yes")) ReturnToOriginal(QStringLiteral("CON"));
    }
    // The contact book's ICQ button writes this file, and it is not needed after the control is
    // gone.
    const QString contacts =
        platform::files::joinPath(platform::folders::userDataFolder(), QStringLiteral("contact.uin"));
    if (platform::files::FileExists(contacts)) platform::files::removeFile(contacts);
}

void ucComLn::buildToolbar()
{
    // Two callbacks keep buttons and menu items apart; both receive the key given when the entry
    // was added.
    ToolBarBuilder bar(
        this, "tbToolBar", [this](const QString& key) { tbToolBar_ButtonClick(key); },
        [this](const QString& key) { tbToolBar_ButtonMenuClick(key); });
    tbToolBar = bar.toolBar();

    QStyle* s = style();
    imlToolBar = {
        {"Launch", s->standardIcon(QStyle::SP_MediaPlay)},
        {"Timer", toolbaricons::clock()},
        {"Opponent", toolbaricons::contactBook()},
        {"Modem", toolbaricons::modem()},
        {"Clear", s->standardIcon(QStyle::SP_DialogResetButton)},
        {"lt", s->standardIcon(QStyle::SP_ArrowLeft)},
    };

    const char* const buttons[][2] = {
        {"Launch", "Launch"},
        {"Timer", "Game Timer"},
        {"Modem", "Modem and Com Settings"},
        {"Opponent", "Nukem list"},
        {"Clear", "Clear all selected options"},
    };
    for (const auto& b : buttons) {
        const QString key = QLatin1String(b[0]);
        m_buttons.insert(key, bar.addButton(key, QLatin1String(b[1]), imlToolBar.value(key)));
    }

    QMenu* timerMenu = bar.addDropDown(m_buttons.value("Timer"), "mnuTimer");
    const char* const items[][2] = {
        {"Setup &Timer", "Timer Setup"},
        {"&Cancel", "Timer Cancel"},
        {"&Pause", "Timer Pause"},
        {"&Start", "Timer Start"},
    };
    for (const auto& item : items) {
        const QString key = QLatin1String(item[1]);
        // showGameTimer looks these actions up by key and uses them without a check, so a key
        // changed here must be changed there too.
        m_timerMenu.insert(key, bar.addItem(timerMenu, key, QLatin1String(item[0])));
    }

    // A plain child of the tool bar, placed by coordinates and not by the bar's layout. The left
    // position is only a start value that placeGameTimer replaces on a wide enough bar.
    picGameTimer = new QWidget(tbToolBar);
    picGameTimer->setObjectName("picGameTimer");
    picGameTimer->setGeometry(twipsToPx(8520), twipsToPx(35), twipsToPx(2055), twipsToPx(260));
    picGameTimer->setAutoFillBackground(true);
    QPalette timerColours = picGameTimer->palette();
    timerColours.setColor(QPalette::Window, QColor(0x80, 0, 0));
    timerColours.setColor(QPalette::WindowText, Qt::white);
    picGameTimer->setPalette(timerColours);
    lblGameTimer = new QLabel(picGameTimer);
    lblGameTimer->setObjectName("lblGameTimer");
    lblGameTimer->setGeometry(0, 0, picGameTimer->width(), picGameTimer->height());
    picGameTimer->hide();
    // Tells placeGameTimer of width changes of the bar.
    tbToolBar->installEventFilter(this);
}

void ucComLn::onClick(QCheckBox* box, void (ucComLn::*handler)())
{
    // Uses toggled and not clicked, so setChecked from code runs the handler as well.
    // ChangeVersion and ClearAllOptions depend on that. Setting a state the box already has runs
    // nothing.
    connect(box, &QCheckBox::toggled, this, [this, handler](bool) { (this->*handler)(); });
}

qlonglong ucComLn::GetUCHwnd()
{
    // Gives the handle of the nearest native window without forcing this widget to become one.
    return qlonglong(effectiveWinId());
}

void ucComLn::ReloadRegEntries()
{
    m_module.LoadRegEntries(ucModule::LoadKind::Reload);
}

void ucComLn::ChangeVersion(const QString& strVersion)
{
    // Stored before anything else, because LoadTCCombo below lists the TCs for LastVersion.
    m_module.LastVersion = strVersion;
    m_game->fillEpisodes(m_module.isDuke15());
    LoadTCCombo();

    // Switching the checked mode box off and on refills its panel for the
    // new version; with none (or IC) checked every box ends unchecked.
    QCheckBox* const chkSingle = m_single->chkSingle;
    QCheckBox* const chkMulti = m_multi->chkMulti;
    QCheckBox* const chkModem = m_modem->chkModem;
    QCheckBox* checked = chkSingle->isChecked()  ? chkSingle
                         : chkMulti->isChecked() ? chkMulti
                         : chkModem->isChecked() ? chkModem
                                                 : nullptr;
    if (checked) {
        // Both calls are needed: setting an already checked box to checked emits no toggled
        // signal, so its panel would keep the old version's lists.
        checked->setChecked(false);
        checked->setChecked(true);
    } else {
        chkSingle->setChecked(true);
        chkSingle->setChecked(false);
    }
}

void ucComLn::SetDukePath(const QString& strNewDukePath, const QString& strDukeVers)
{
    // Any text other than exactly "Duke13d" sets the 1.5 path.
    if (strDukeVers == QLatin1String("Duke13d"))
        m_module.Duke13dPath = strNewDukePath;
    else
        m_module.Duke15Path = strNewDukePath;
}

void ucComLn::tbsOptions_Click()
{
    // A parked panel keeps its choices; it is also hidden, so that neither
    // the keyboard nor a screen reader reaches it.
    auto standAt = [](QWidget* panel, bool shown, int leftTwips) {
        // Moves, hides and disables together, so a panel is either fully in use or fully out of
        // the way.
        panel->move(twipsToPx(shown ? leftTwips : kParkedLeftTwips), twipsToPx(kPanelTopTwips));
        panel->setVisible(shown);
        panel->setEnabled(shown);
    };
    // Counted from 1. With no current tab the index is -1 and n is 0, which parks all the panels.
    const int n = tbsOptions->currentIndex() + 1;
    // The shared panel serves tabs 1 to 4. On "Modem / Serial" n is 4, so picOptions[3] and
    // picOptions[5] are shown; on "RTS/CON/Misc" n is 5 and only picOptions[4] is.
    standAt(picOptions[kGamePanel], n >= 1 && n <= 4, SharedGamePanel::kLeftTwips);
    for (int i = 1; i <= tbsOptions->count(); ++i)
        standAt(picOptions[i - 1], i == n, kPanelLeftTwips);
}

void ucComLn::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Launch"))
        LaunchDuke();
    else if (key == QLatin1String("Timer"))
        SetupGameTimer();
    else if (key == QLatin1String("Clear"))
        ClearAllOptions();
    else if (key == QLatin1String("Modem")) {
        // exec() blocks until the dialog is closed, so a local object is enough.
        frmModemSettings dialog(this);
        dialog.exec();
    } else if (key == QLatin1String("Opponent")) {
        frmTelBook book(this);
        book.exec();
    }
}

void ucComLn::tbToolBar_ButtonMenuClick(const QString& key)
{
    if (key == QLatin1String("Timer Setup"))
        SetupGameTimer();
    else if (key == QLatin1String("Timer Cancel"))
        CancelGameTimer();
    else if (key == QLatin1String("Timer Pause"))
        PauseGameTimer();
    else if (key == QLatin1String("Timer Start"))
        StartGameTimer();
}

void ucComLn::ClearAllOptions()
{
    // Unchecking a box that was checked also runs its click handler.
    m_single->chkSingle->setChecked(false);
    m_multi->chkMulti->setChecked(false);
    m_modem->chkModem->setChecked(false);
    m_misc->clearOptions();
}

// Undoes a pointer that a link label of a panel set for the whole program.
void ucComLn::picOptions_MouseMove()
{
    // Override cursors are stacked, so one restore would bring back the previous override and not
    // the normal pointer.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ucComLn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// The toolbar spans the control; the tab strip keeps its Top and Height and
// follows the control's width. Nothing else moves: a control smaller than
// its panels clips them.
void ucComLn::layOut()
{
    tbToolBar->setGeometry(0, 0, width(), twipsToPx(kStripTopTwips));
    // Leaves 10 twips free on each side; the lower bound keeps a very narrow control from giving a
    // negative width.
    const int stripWidth = std::max(0, twipsToPx(pxToTwips(width()) - 20));
    const int stripTop = twipsToPx(kStripTopTwips);
    const int tabsHeight = tbsOptions->sizeHint().height();
    tbsOptions->setGeometry(twipsToPx(10), stripTop, stripWidth, tabsHeight);
    // The pane reaches up under the tabs by the style's overlap and grows by the same amount. Its
    // lower edge therefore stays at 360 + 4575 = 4935 twips for any tab height.
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tbsOptions);
    m_tabPane->setGeometry(twipsToPx(10), stripTop + tabsHeight - overlap, stripWidth,
                           twipsToPx(kStripHeightTwips) - tabsHeight + overlap);
    placeGameTimer();
}

void ucComLn::placeGameTimer()
{
    // Keeps the game timer near the right end of a toolbar wide enough for it.
    const int toolbarTwips = pxToTwips(tbToolBar->width());
    // On a bar of 6330 twips or less the timer stays where it last was.
    if (toolbarTwips <= 6330) return;
    // Keeps 50 twips free at the right: on a bar of 11385 twips with a timer 2055 wide, the left
    // edge is about 9280.
    const int leftTwips = toolbarTwips - (pxToTwips(picGameTimer->width()) + 50);
    picGameTimer->move(twipsToPx(leftTwips), picGameTimer->y());
}

bool ucComLn::eventFilter(QObject* watched, QEvent* event)
{
    // The events are only observed. The result comes from the base class, so the watched widgets
    // still handle them.
    if (watched == tbToolBar && event->type() == QEvent::Resize) placeGameTimer();
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
        std::find(std::begin(picOptions), std::end(picOptions), watched) != std::end(picOptions))
        picOptions_MouseMove();
    return QWidget::eventFilter(watched, event);
}

void ucComLn::SetConRtsOptions()
{
    // The labels hold the chosen paths, given in the order RTS, USER, GAME, DEFS.
    comln::conrts::SetConRtsOptions({m_misc->lblRtsFile->text(), m_misc->lblUserCon->text(),
                                     m_misc->lblGameCon->text(), m_misc->lblDefsCon->text()},
                                    m_module.gameFolder());
}

void ucComLn::SetUserCon(bool bOnOff)
{
    // Switching off clears the label whatever it holds, so a file picked by hand is dropped too.
    if (bOnOff)
        m_misc->lblUserCon->setText(QStringLiteral("MV98.CON"));
    else
        m_misc->lblUserCon->clear();
}

void ucComLn::cmdRTS_Click()
{
    const QString rts = platform::openFileName(QStringLiteral("RTS Files (*.rts)|*.rts"), m_module.RTSPath);
    // An empty result means that nothing was picked, and the earlier choice stays.
    if (!rts.isEmpty()) m_misc->lblRtsFile->setText(rts);
}

bool ucComLn::ShowOpenCon(QLabel* target)
{
    const QString con = platform::openFileName(QStringLiteral("CON Files (*.con)|*.con"), m_module.CONPath);
    if (con.isEmpty()) return false;
    target->setText(con);
    return true;
}

bool ucComLn::ReturnToOriginal(const QString& strKind)
{
    // Any text but "CON" is taken as RTS, so a misspelled kind restores the RTS file.
    const comln::conrts::Kind kind =
        strKind == QLatin1String("CON") ? comln::conrts::Kind::CON : comln::conrts::Kind::RTS;
    const comln::conrts::RestoreResult r =
        comln::conrts::ReturnToOriginal(kind, m_module.gameFolder(), m_module.isDuke15());
    if (!r.warning.isEmpty())
        platform::MsgBox(r.warning, platform::vbOKOnly | platform::vbExclamation, "Morvane");
    // One box for each file that could not be copied; the others are not affected by it. The
    // caller gets the overall result separately.
    for (const QString& path : r.failed)
        platform::MsgBox("There was a problem copying the original over " + path +
                             ".\r\nIt was left as it was.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
    return r.restored;
}

void ucComLn::cmdDeRTS_Click()
{
    // Without a game folder the question is skipped, and the user sees only what ReturnToOriginal
    // itself reports.
    if (m_module.gameFolder().isEmpty()) {
        ReturnToOriginal(QStringLiteral("RTS"));
        return;
    }
    if (platform::MsgBox("Return DUKE.RTS to original?", platform::vbYesNo, "Morvane") != platform::vbYes)
        return;
    if (ReturnToOriginal(QStringLiteral("RTS")))
        platform::MsgBox("DUKE.RTS has been returned to original.", platform::vbOKOnly, "Morvane");
}

void ucComLn::cmdDeCon_Click()
{
    if (m_module.gameFolder().isEmpty()) {
        ReturnToOriginal(QStringLiteral("CON"));
        return;
    }
    if (platform::MsgBox("Return USER, GAME, and DEFS cons to original?", platform::vbYesNo, "Morvane") !=
        platform::vbYes)
        return;
    // The success message depends on the result; after a failure the user has already seen the
    // reason.
    if (ReturnToOriginal(QStringLiteral("CON")))
        platform::MsgBox("USER, GAME, and DEFS cons have been returned to original.", platform::vbOKOnly,
                         "Morvane");
}

// Both arguments are the host's and not used: the game's console is meant.
bool ucComLn::ShowDukeWin(const QString&, int)
{
    // The call may change whether and how often the watch wants to be called, so the timer is
    // brought into line right after it.
    const bool ok = m_watch->ShowDukeWin();
    syncDosWinTimer();
    return ok;
}

void ucComLn::StartDosWinWatch()
{
    m_watch->StartDosWinWatch();
    syncDosWinTimer();
}

void ucComLn::tmrDosWin_Timer()
{
    m_watch->Timer();
    syncDosWinTimer();
}

void ucComLn::syncDosWinTimer()
{
    // The watch owns tag, interval and on/off state; the Qt timer only mirrors them. Each call
    // into the watch that may change them has to be followed by this method.
    tmrDosWin->setProperty("Tag", m_watch->tag());
    if (!m_watch->enabled()) {
        tmrDosWin->stop();
        return;
    }
    // A timer already running at the right interval is left alone, since start() would begin the
    // interval anew and could put off the next tick again and again.
    if (!tmrDosWin->isActive() || tmrDosWin->interval() != m_watch->interval())
        tmrDosWin->start(m_watch->interval());
}
void ucComLn::LoadTCCombo()
{
    // No result leaves the present list standing, while an empty list still clears it down to the
    // first entry.
    const std::optional<QStringList> names = comln::tc::ListTCs(m_module.LastVersion);
    if (!names) return;
    m_game->cboTotConv->Clear();
    // Must stay at index 0: cboTotConv_Click takes an index of 1 or more for a TC.
    m_game->cboTotConv->AddItem("<Original Duke3d>");
    m_game->cboTotConv->AddItems(*names);
}

void ucComLn::CleanUpTCLaunch()
{
    // Cleans up unconditionally. The once-per-launch rule is kept by m_tcRun, which calls this
    // through its hook.
    comln::tc::CleanUpTCLaunch();
}

bool ucComLn::SetupDuke3dConfig()
{
    return comln::SetupDuke3dConfig(launchPanels(), m_module.gameFolder());
}

bool ucComLn::SetupCommitDat()
{
    // One copy serves for both the launch type and the data written, so the two cannot disagree.
    const LaunchPanels panels = launchPanels();
    return comln::SetupCommitDat(panels, comln::GetLaunchType(panels), m_module.gameFolder());
}

QString ucComLn::GetSocketNumber()
{
    return comln::GetSocketNumber(m_multi->txtSocket->text());
}

LaunchPanels ucComLn::launchPanels() const
{
    // A copy by value: what the user changes afterwards does not reach a launch already under way.
    // An index of -1 stands for no choice in a list.
    LaunchPanels p;
    p.chkSingle = m_single->chkSingle->isChecked();
    p.chkMulti = m_multi->chkMulti->isChecked();
    p.chkModem = m_modem->chkModem->isChecked();
    p.chkIC = m_ic->chkIC->isChecked();

    p.episodeIndex = m_game->cboEpisode->ListIndex();
    p.episodeText = m_game->cboEpisode->Text();
    p.levelIndex = m_game->cboLevel->ListIndex();
    p.levelText = m_game->cboLevel->Text();
    p.skillIndex = m_game->cboSkill->ListIndex();
    p.gameTypeIndex = m_game->cboGameType->ListIndex();
    p.gameTypeText = m_game->cboGameType->Text();
    p.mapLabel = m_game->lblMap->text();
    p.userMapPath = m_module.UserMapPath;
    p.dukeName = m_game->txtDukeName->text();

    p.multiDukesIndex = m_single->cboMultiDukes->ListIndex();
    p.multiDukesText = m_single->cboMultiDukes->Text();
    p.savedIndex = m_single->cboSaved->ListIndex();
    p.savedText = m_single->cboSaved->Text();

    p.numPlayersIndex = m_multi->cboNumPlayers->ListIndex();
    p.numPlayersText = m_multi->cboNumPlayers->Text();
    p.socketText = m_multi->txtSocket->text();
    p.chkFakeMulti = m_misc->chkFakeMulti->isChecked();
    p.fakePlayersIndex = m_misc->cboMulti->ListIndex();

    p.optModem = m_modem->optModem->isChecked();
    p.connectionTypeText = m_modem->cboModConType->Text();
    p.connectionTypeIndex = m_modem->cboModConType->ListIndex();
    p.phoneText = m_modem->mskPhone->Text();

    p.chkNoMons = m_misc->chkNoMons->isChecked();
    for (int i = 0; i < 3; ++i)
        p.chkRespawn[i] = m_misc->chkRespawn[i]->isChecked();
    p.icHost = m_ic->optHost->isChecked();
    return p;
}

// The launch's hand-offs to the rest of the control.
class ucComLn::LaunchHandOffs : public LaunchHooks
{
public:
    // Keeps a reference, so the control must outlive the hand-offs; LaunchDuke makes them on its
    // stack for a single launch.
    explicit LaunchHandOffs(ucComLn& control) : m_control(control) {}

    bool RefuseTCNames() override
    {
        // Returns true to refuse. A name that passes is remembered so that SetupTCLaunch need not
        // check it again; a refusal clears what was remembered.
        const QString tc = m_control.m_game->cboTotConv->Text();
        const QString refusal = comln::tc::RefusedDosName(tc);
        m_namesChecked = refusal.isEmpty() ? std::optional<QString>(tc) : std::nullopt;
        if (refusal.isEmpty()) return false;
        platform::MsgBox(refusal, platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return true;
    }
    QString SetupTCLaunch(int) override
    {
        // The names were checked for this TC before the user map was copied.
        const QString tc = m_control.m_game->cboTotConv->Text();
        // True only if RefuseTCNames passed this very TC. If the choice has changed or no check
        // was made, SetupTCLaunch is told that the names are unchecked. The reset makes a pass
        // good for one setup.
        const bool checked = m_namesChecked == tc;
        m_namesChecked.reset();
        const QString switches = comln::tc::SetupTCLaunch(tc, m_control.m_module.gameFolder(), checked);
        // Neither an empty string nor "ERROR" counts as an installed TC, and gameStarted hands
        // this on so that m_tcRun follows only launches that have something to clean up.
        m_tcInstalled = !switches.isEmpty() && switches != "ERROR";
        return switches;
    }
    void CleanUpTCLaunch() override { m_control.CleanUpTCLaunch(); }
    void SetConRtsOptions() override { m_control.SetConRtsOptions(); }
    void gameStarted(qint64 pid) override
    {
        // Kept for the destructor, which must not restore files under a game that still runs.
        m_control.m_gamePid = pid;
        m_control.m_watch->addProcess(pid);
        m_control.m_tcRun->launched(pid, m_tcInstalled);
    }
    void StartDosWinWatch() override { m_control.StartDosWinWatch(); }
    void startGameTimer() override { m_control.startGameTimer(); }
    void setHourglass(bool on) override
    {
        // The cursor lasts as long as the object. If a launch ends without switching it off, the
        // end of the hand-offs does.
        if (on)
            m_wait = std::make_unique<WaitCursor>();
        else
            m_wait.reset();
    }
    // Runs the box's handler, which also unchecks the "Monsters" respawn box.
    void noMonstersChanged(bool checked) override { m_control.m_misc->chkNoMons->setChecked(checked); }
    void Dukelaunched() override { emit m_control.Dukelaunched(); }
    bool ValidateICOptions() override { return m_control.ValidateICOptions(); }
    void LaunchICHost() override { m_control.LaunchIC(true); }
    void LaunchICJoin() override { m_control.LaunchIC(false); }

private:
    ucComLn& m_control;
    std::unique_ptr<WaitCursor> m_wait;
    bool m_tcInstalled = false;
    std::optional<QString> m_namesChecked; // the TC whose names RefuseTCNames passed
};

void ucComLn::LaunchDuke()
{
    // While LaunchIC is at work, another press of Launch that arrives through the event loop is
    // ignored.
    if (m_icLaunching) return;
    LaunchPanels panels = launchPanels();
    LaunchHandOffs handOffs(*this);
    LaunchSequence(panels, {m_module.gameFolder(), m_module.DukeWin, m_gameTimer.GameTimerMinutes}, handOffs)
        .LaunchDuke();
}

bool ucComLn::ValidateICOptions()
{
    comln::ic::Choices c;
    c.join = m_ic->optJoin->isChecked();
    c.host = m_ic->optHost->isChecked();
    c.ticText = m_ic->cboTic->Text();
    c.playersText = m_ic->cboICPlayers->Text();
    c.dukeName = m_game->txtDukeName->text();
    c.ipText = m_ic->mskIcIp->Text();
    const QString message = comln::ic::ValidateICOptions(c);
    // The result is reversed from what the name suggests: false means the options are in order,
    // true that a message was shown and the launch should stop.
    if (message.isEmpty()) return false;
    platform::MsgBox(message, platform::vbOKOnly | platform::vbInformation, "Morvane");
    return true;
}

void ucComLn::LaunchIC(bool host)
{
    // Set for the whole of the IC launch and read by LaunchDuke; it has to be cleared on each way
    // out of here.
    m_icLaunching = true;
    ICLaunch launch(rtbText, {[this] { m_ic->WaitOperation(); }, {}});
    const QString name = m_game->txtDukeName->text();
    // A host needs the map and the tic choice, a joining player only the address to connect to.
    if (host)
        launch.LaunchICHost(m_module.ICPath, name, m_game->lblMap->text(), m_ic->cboTic->ListIndex());
    else
        launch.LaunchICJoin(m_module.ICPath, name, m_ic->mskIcIp->Text());
    m_icLaunching = false;
}

void ucComLn::SetupGameTimer()
{
    // The game timer lives in this program, so it cannot run when the program closes after
    // launching.
    if (m_module.DukeWin == Preferences::DukeWinState::Closed) {
        platform::MsgBox(QStringLiteral("Morvane is configured to Close\nafter Launching. You will need to\n"
                                        "reconfigure the Launch Preference\nbefore using the Game Timer."),
                         platform::vbOKOnly, QStringLiteral("mvcomln"));
        return;
    }
    showGameTimerDialog();
}

void ucComLn::showGameTimerDialog()
{
    // The minute timer goes on ticking while exec() runs, and this flag tells tick() that the
    // dialog is already open.
    m_gameTimerDialogOpen = true;
    {
        frmGameTimer dialog(m_gameTimer, this);
        dialog.exec();
    }
    m_gameTimerDialogOpen = false;
    // Applied after the dialog is destroyed and the flag is cleared, then shown; the same steps
    // follow whichever way it was closed.
    m_gameTimer.applySetup();
    showGameTimer();
}

void ucComLn::CancelGameTimer()
{
    // As with pause and start, the change is made in m_gameTimer and showGameTimer carries it over
    // to the label, the menu and the Qt timers.
    m_gameTimer.cancel();
    showGameTimer();
}

void ucComLn::PauseGameTimer()
{
    m_gameTimer.pause();
    showGameTimer();
}

void ucComLn::StartGameTimer()
{
    m_gameTimer.start();
    showGameTimer();
}

// A running timer goes on with its pending minute; QTimer::start would restart it.
void ucComLn::startGameTimer()
{
    m_gameTimer.launched();
    showGameTimer();
}

void ucComLn::tmrGameTimer_Timer()
{
    const GameTimer::Tick tick = m_gameTimer.tick(m_gameTimerDialogOpen);
    // Comes before the dialog, which blocks: the label and both timers must already show the
    // expiry while it is open.
    showGameTimer();
    if (tick == GameTimer::Tick::Expired) showGameTimerDialog();
}

void ucComLn::tmrBeep_Timer()
{
    if (m_gameTimer.beepTick()) QApplication::beep();
}

void ucComLn::showGameTimer()
{
    // The one place that starts or stops tmrGameTimer and tmrBeep. It compares the wanted with the
    // present state, so it can be called after any change, even one that altered nothing.
    lblGameTimer->setText(m_gameTimer.caption());
    picGameTimer->setVisible(m_gameTimer.shown());
    m_timerMenu.value("Timer Cancel")->setEnabled(m_gameTimer.cancelEnabled());
    m_timerMenu.value("Timer Pause")->setEnabled(m_gameTimer.pauseEnabled());
    m_timerMenu.value("Timer Start")->setEnabled(m_gameTimer.startEnabled());
    // Started only when stopped, so a running minute is not begun again.
    if (m_gameTimer.running() != tmrGameTimer->isActive()) {
        if (m_gameTimer.running())
            tmrGameTimer->start();
        else
            tmrGameTimer->stop();
    }
    if (m_gameTimer.beeping() != tmrBeep->isActive()) {
        if (m_gameTimer.beeping())
            tmrBeep->start();
        else
            tmrBeep->stop();
    }
}
void ucComLn::LoadTCLevels(int iEpisode)
{
    m_game->cboLevel->Clear();
    // Takes the levels from the table of the last pick and reads no file, so the TC must have been
    // picked before.
    m_game->cboLevel->AddItems(m_tcNames.table().levels(iEpisode));
}

void ucComLn::cboTotConv_Click()
{
    WaitCursor hourglass;
    SharedGamePanel& game = *m_game;
    emit SettingStatusText("Loading " + game.cboTotConv->Text() + " Episodes, Levels and Skills...");
    // An index of -1 takes back the old choices, since they belong to the TC chosen before and
    // could point at other entries in the new lists.
    game.cboEpisode->SetListIndex(-1);
    game.cboLevel->SetListIndex(-1);
    game.cboSkill->SetListIndex(-1);
    game.cboGameType->SetListIndex(-1);
    m_single->cboSaved->SetListIndex(-1);
    game.lblMap->clear();
    const bool tcChosen = game.cboTotConv->ListIndex() >= 1;
    bool listsOn = true;
    if (!tcChosen) {
        // The original game needs no group file. Its levels are left empty here because no episode
        // is chosen at this point.
        game.cboEpisode->Clear();
        game.cboEpisode->AddItems(comln::tc::standardEpisodes(m_module.LastVersion));
        game.cboLevel->Clear();
        game.cboSkill->Clear();
        game.cboSkill->AddItems(comln::tc::standardSkills());
    } else if (const int readsBefore = m_tcNames.reads(); m_tcNames.pick(game.cboTotConv->Text()) != 0) {
        // The pick has already told the user why it failed. The old entries may still be in the
        // lists, so they are disabled below to keep them from being chosen.
        listsOn = false;
    } else {
        // A read that found the CON empties the level list until an episode is chosen.
        if (m_tcNames.reads() != readsBefore) game.cboLevel->Clear();
        const comln::tc::TCNameTable& table = m_tcNames.table();
        game.cboEpisode->Clear();
        game.cboEpisode->AddItems(table.episodes());
        game.cboSkill->Clear();
        game.cboSkill->AddItems(table.skills());
    }
    // Set on every path, so a good choice after a failed one enables the lists again.
    for (ListCombo* list : {game.cboEpisode, game.cboLevel, game.cboSkill})
        list->setEnabled(listsOn);
    emit SettingStatusText("Morvane 4.0");
}

#include "ucComLn.h"

#include "AppFolders.h"
#include "ConfigWriters.h"
#include "Files.h"
#include "LaunchOptions.h"
#include "LaunchSequence.h"
#include "ListCombo.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "ucModule.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

constexpr int kPanelCount = 6;
constexpr int kGamePanel = 5;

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
    resize(twipsToPx(11385), twipsToPx(9735));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    buildToolbar();
    top->addWidget(tbToolBar);

    // The tab strip and the frame its panels stand in; the panel of the
    // selected tab and the shared game panel are shown side by side.
    auto* strip = new QWidget(this);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(1, 0, 1, 0);
    stripLayout->setSpacing(0);
    tbsOptions = new QTabBar(strip);
    tbsOptions->setObjectName("tbsOptions");
    tbsOptions->setExpanding(false);
    const char* const tabs[][2] = {
        {"Single Player", "Single Player Launch Options"}, {"Multi Player", "Multi Player Launch Options"},
        {"IC Internet", "IC Commit Launch Options"},       {"Modem / Serial", "Modem/Serial Launch Options"},
        {"RTS/CON/Misc", "RTS/CON/Misc Launch Options"},
    };
    for (const auto& tab : tabs) {
        const int i = tbsOptions->addTab(QLatin1String(tab[0]));
        tbsOptions->setTabToolTip(i, QLatin1String(tab[1]));
    }
    stripLayout->addWidget(tbsOptions);

    auto* area = new QFrame(strip);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    area->setMinimumHeight(twipsToPx(4575 - 480));
    auto* panels = new QHBoxLayout(area);
    panels->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    for (int i = 0; i < kPanelCount; ++i) {
        picOptions[i] = new QWidget(area);
        picOptions[i]->setObjectName(QStringLiteral("picOptions(%1)").arg(i));
        picOptions[i]->setMinimumWidth(twipsToPx(i == 4 ? 6075 : 3045));
        picOptions[i]->setMouseTracking(true);
        picOptions[i]->installEventFilter(this);
        panels->addWidget(picOptions[i], 0, Qt::AlignTop);
    }
    panels->addStretch(1);
    stripLayout->addWidget(area);
    top->addWidget(strip);
    top->addStretch(1);

    buildSinglePanel(picOptions[0]);
    buildMultiPanel(picOptions[1]);
    buildICPanel(picOptions[2]);
    buildModemPanel(picOptions[3]);
    buildMiscPanel(picOptions[4]);
    buildGamePanel(picOptions[kGamePanel]);

    tmrDosWin = makeTimer(this, "tmrDosWin", 2000);
    tmrGameTimer = makeTimer(this, "tmrGameTimer", 60000);
    tmrBeep = makeTimer(this, "tmrBeep", 2000);
    tmrOperation = makeTimer(picOptions[2], "tmrOperation", 250);

    // Initialize.
    ucModule::LoadRegEntries(ucModule::LoadKind::Start);
    ChangeVersion(ucModule::LastVersion);
    LoadStandardLists();
    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int) { tbsOptions_Click(); });
    tbsOptions_Click();
}

// Terminate.
ucComLn::~ucComLn()
{
    ucModule::saveNetworkSettings();
    // Without a game folder the originals would be copied to the root.
    if (!ucModule::gameFolder().isEmpty()) {
        if (ucModule::RTSpref == QLatin1String("Yes")) ReturnToOriginal(QStringLiteral("RTS"));
        if (ucModule::CONpref == QLatin1String("Yes")) ReturnToOriginal(QStringLiteral("CON"));
    }
    const QString contacts =
        platform::files::joinPath(platform::folders::userDataFolder(), QStringLiteral("contact.uin"));
    if (platform::files::FileExists(contacts)) platform::files::removeFile(contacts);
}

void ucComLn::buildToolbar()
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setFixedHeight(twipsToPx(360) + 4);

    QStyle* s = style();
    imlToolBar = {
        {"Launch", s->standardIcon(QStyle::SP_MediaPlay)},
        {"Timer", s->standardIcon(QStyle::SP_BrowserReload)},
        {"Opponent", s->standardIcon(QStyle::SP_DirHomeIcon)},
        {"Modem", s->standardIcon(QStyle::SP_DriveNetIcon)},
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
        QAction* action = tbToolBar->addAction(imlToolBar.value(key), key);
        action->setObjectName(key);
        action->setToolTip(QLatin1String(b[1]));
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        m_buttons.insert(key, action);
    }

    auto* timerMenu = new QMenu(this);
    timerMenu->setObjectName("mnuTimer");
    const char* const items[][2] = {
        {"Setup &Timer", "Timer Setup"},
        {"&Cancel", "Timer Cancel"},
        {"&Pause", "Timer Pause"},
        {"&Start", "Timer Start"},
    };
    for (const auto& item : items) {
        const QString key = QLatin1String(item[1]);
        QAction* action = timerMenu->addAction(QLatin1String(item[0]));
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonMenuClick(key); });
    }
    m_buttons.value("Timer")->setMenu(timerMenu);
    if (auto* button = qobject_cast<QToolButton*>(tbToolBar->widgetForAction(m_buttons.value("Timer"))))
        button->setPopupMode(QToolButton::MenuButtonPopup);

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
    tbToolBar->installEventFilter(this);
}

void ucComLn::onClick(QCheckBox* box, void (ucComLn::*handler)())
{
    connect(box, &QCheckBox::toggled, this, [this, handler](bool) { (this->*handler)(); });
}

qlonglong ucComLn::GetUCHwnd()
{
    return qlonglong(effectiveWinId());
}

void ucComLn::ReloadRegEntries()
{
    ucModule::LoadRegEntries(ucModule::LoadKind::Reload);
}

void ucComLn::ChangeVersion(const QString& strVersion)
{
    ucModule::LastVersion = strVersion;
    fillEpisodes();
    LoadTCCombo();

    // Switching the checked mode box off and on refills its panel for the
    // new version; with none (or IC) checked every box ends unchecked.
    QCheckBox* checked = chkSingle->isChecked()  ? chkSingle
                         : chkMulti->isChecked() ? chkMulti
                         : chkModem->isChecked() ? chkModem
                                                 : nullptr;
    if (checked) {
        checked->setChecked(false);
        checked->setChecked(true);
    } else {
        chkSingle->setChecked(true);
        chkSingle->setChecked(false);
    }
}

void ucComLn::SetDukePath(const QString& strNewDukePath, const QString& strDukeVers)
{
    if (strDukeVers == QLatin1String("Duke13d"))
        ucModule::Duke13dPath = strNewDukePath;
    else
        ucModule::Duke15Path = strNewDukePath;
}

void ucComLn::tbsOptions_Click()
{
    const int n = tbsOptions->currentIndex() + 1;
    const bool beside = n >= 1 && n <= 4;
    picOptions[kGamePanel]->setVisible(beside);
    picOptions[kGamePanel]->setEnabled(beside);
    for (int i = 1; i <= tbsOptions->count(); ++i) {
        picOptions[i - 1]->setVisible(i == n);
        picOptions[i - 1]->setEnabled(i == n);
    }
}

void ucComLn::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Launch"))
        LaunchDuke();
    else if (key == QLatin1String("Timer"))
        SetupGameTimer();
    else if (key == QLatin1String("Clear"))
        ClearAllOptions();
    // "Modem" and "Opponent" open the modem settings and the contact book.
}

void ucComLn::tbToolBar_ButtonMenuClick(const QString&) {}

void ucComLn::ClearAllOptions()
{
    chkSingle->setChecked(false);
    chkMulti->setChecked(false);
    chkModem->setChecked(false);
    lblRtsFile->clear();
    lblUserCon->clear();
    lblGameCon->clear();
    lblDefsCon->clear();
    chkFakeMulti->setChecked(false);
    chkNoMons->setChecked(false);
    for (QCheckBox* box : chkRespawn)
        box->setChecked(false);
}

// Undoes a pointer that a link label of a panel set for the whole program.
void ucComLn::picOptions_MouseMove()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ucComLn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeGameTimer();
}

void ucComLn::placeGameTimer()
{
    // Keeps the game timer near the right end of a toolbar wide enough for it.
    const int toolbarTwips = pxToTwips(tbToolBar->width());
    if (toolbarTwips <= 6330) return;
    const int leftTwips = toolbarTwips - (pxToTwips(picGameTimer->width()) + 50);
    picGameTimer->move(twipsToPx(leftTwips), picGameTimer->y());
}

bool ucComLn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tbToolBar && event->type() == QEvent::Resize) placeGameTimer();
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
        std::find(std::begin(picOptions), std::end(picOptions), watched) != std::end(picOptions))
        picOptions_MouseMove();
    if (watched == txtSocket && event->type() == QEvent::KeyPress)
        return txtSocket_KeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// The launch, TC, CON/RTS, console-watch and timer features fill these in.
void ucComLn::SetConRtsOptions() {}
void ucComLn::SetUserCon(bool) {}
// With no console window to show there is nothing to do, which succeeds.
bool ucComLn::ShowDukeWin(const QString&, int)
{
    return true;
}
void ucComLn::LoadTCCombo() {}
void ucComLn::CleanUpTCLaunch() {}

bool ucComLn::SetupDuke3dConfig()
{
    return comln::SetupDuke3dConfig(launchPanels(), ucModule::gameFolder());
}

bool ucComLn::SetupCommitDat()
{
    const LaunchPanels panels = launchPanels();
    return comln::SetupCommitDat(panels, comln::GetLaunchType(panels), ucModule::gameFolder());
}

QString ucComLn::GetSocketNumber()
{
    return comln::GetSocketNumber(txtSocket->text());
}

LaunchPanels ucComLn::launchPanels() const
{
    LaunchPanels p;
    p.chkSingle = chkSingle->isChecked();
    p.chkMulti = chkMulti->isChecked();
    p.chkModem = chkModem->isChecked();
    p.chkIC = chkIC->isChecked();

    p.episodeIndex = cboEpisode->ListIndex();
    p.episodeText = cboEpisode->Text();
    p.levelIndex = cboLevel->ListIndex();
    p.levelText = cboLevel->Text();
    p.skillIndex = cboSkill->ListIndex();
    p.gameTypeIndex = cboGameType->ListIndex();
    p.gameTypeText = cboGameType->Text();
    p.mapLabel = lblMap->text();
    p.userMapPath = ucModule::UserMapPath;
    p.dukeName = txtDukeName->text();

    p.multiDukesIndex = cboMultiDukes->ListIndex();
    p.multiDukesText = cboMultiDukes->Text();
    p.savedIndex = cboSaved->ListIndex();
    p.savedText = cboSaved->Text();

    p.numPlayersIndex = cboNumPlayers->ListIndex();
    p.numPlayersText = cboNumPlayers->Text();
    p.socketText = txtSocket->text();
    p.chkFakeMulti = chkFakeMulti->isChecked();
    p.fakePlayersIndex = cboMulti->ListIndex();

    p.chkNoMons = chkNoMons->isChecked();
    for (int i = 0; i < 3; ++i)
        p.chkRespawn[i] = chkRespawn[i]->isChecked();
    return p;
}

// The launch's hand-offs to the rest of the control. The TC, CON/RTS,
// console-watch and IC members answer "nothing to do" until they exist.
class ucComLn::LaunchHandOffs : public LaunchHooks
{
public:
    explicit LaunchHandOffs(ucComLn& control) : m_control(control) {}

    void CleanUpTCLaunch() override { m_control.CleanUpTCLaunch(); }
    void SetConRtsOptions() override { m_control.SetConRtsOptions(); }
    void startGameTimer() override { m_control.tmrGameTimer->start(); }
    void setHourglass(bool on) override
    {
        if (on)
            m_wait = std::make_unique<WaitCursor>();
        else
            m_wait.reset();
    }
    // Runs the box's handler, which also unchecks the "Monsters" respawn box.
    void noMonstersChanged(bool checked) override { m_control.chkNoMons->setChecked(checked); }
    void Dukelaunched() override { emit m_control.Dukelaunched(); }

private:
    ucComLn& m_control;
    std::unique_ptr<WaitCursor> m_wait;
};

void ucComLn::LaunchDuke()
{
    LaunchPanels panels = launchPanels();
    LaunchHandOffs handOffs(*this);
    // The game timer's limit comes with the game timer; until then it is 0.
    LaunchSequence(panels, {ucModule::gameFolder(), ucModule::DukeWin, 0}, handOffs).LaunchDuke();
}
void ucComLn::SetupGameTimer() {}
void ucComLn::ReturnToOriginal(const QString&) {}
void ucComLn::LoadTCLevels(int) {}
void ucComLn::cboTotConv_Click() {}

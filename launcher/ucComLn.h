#pragma once

#include "GameTimer.h"
#include "LaunchPanels.h"
#include "TCNames.h"
#include "rtbText.h"
#include "ucModule.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

#include <memory>

class ConsoleWatch;
class TCRunFollower;
class ICPanel;
class ModemSerialPanel;
class MultiPlayerPanel;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QTabBar;
class QTimer;
class QToolBar;
class RtsConMiscPanel;
class SharedGamePanel;
class SinglePlayerPanel;

// The launcher control. The host calls its Q_INVOKABLE members by name and
// connects its signals by name. Each option panel is a class of its own that
// holds its controls and the handlers that stay inside it; the control keeps
// the cascades that cross panels (the mode boxes, the episode, saved-game and
// map choices).
//
// Check boxes and lists follow one rule everywhere: setting a value from
// code to a different one runs the control's handler at once, as a click
// would, and setting the value it already has runs nothing. Check boxes get
// it from QCheckBox::toggled (see onClick), lists from ListCombo::Click; the
// cascades between the mode boxes and the game panel rely on it.
class ucComLn : public QWidget
{
    Q_OBJECT
public:
    enum DosWinConst { HideWindow = 0, ShowWindow = 1, KillWindow = 2, KillWindowIfTextDiff = 3 };
    Q_ENUM(DosWinConst)

    explicit ucComLn(QWidget* parent = nullptr);
    ~ucComLn() override;

    Q_INVOKABLE qlonglong GetUCHwnd();
    Q_INVOKABLE void ReloadRegEntries();
    Q_INVOKABLE void SetConRtsOptions();
    Q_INVOKABLE void SetUserCon(bool bOnOff);
    Q_INVOKABLE void ChangeVersion(const QString& strVersion);
    Q_INVOKABLE void SetDukePath(const QString& strNewDukePath, const QString& strDukeVers);
    Q_INVOKABLE bool ShowDukeWin(const QString& strCaption, int iShowWindow);
    Q_INVOKABLE void LoadTCCombo();
    Q_INVOKABLE void CleanUpTCLaunch();
    Q_INVOKABLE bool SetupDuke3dConfig();
    Q_INVOKABLE bool SetupCommitDat();
    Q_INVOKABLE QString GetSocketNumber();

    // The control's module-wide state, for its own tests and tools.
    const ucModule& module() const { return m_module; }
    ucModule& module() { return m_module; }
    const GameTimer& gameTimer() const { return m_gameTimer; }

signals:
    void DukeWindowChanged(bool WindowVisible);
    void Dukelaunched();
    void SettingStatusText(const QString& StatusText);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void layOut();
    void onClick(QCheckBox* box, void (ucComLn::*handler)());

    // Lifecycle and shell.
    void tbsOptions_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void tbToolBar_ButtonMenuClick(const QString& key);
    void ClearAllOptions();
    void placeGameTimer();
    void picOptions_MouseMove();

    // The launch: what it reads of the panels, and its hand-offs.
    class LaunchHandOffs;
    void LaunchDuke();
    LaunchPanels launchPanels() const;
    // True after its message: the IC choices do not allow a launch.
    bool ValidateICOptions();
    void LaunchIC(bool host);
    // An IC launch lets events run while it waits; another Launch meanwhile is ignored.
    bool m_icLaunching = false;

    // The TC, CON/RTS, console-watch, contact, modem, timer and IC members.
    void SetupGameTimer();
    void CancelGameTimer();
    void PauseGameTimer();
    void StartGameTimer();
    void tmrGameTimer_Timer();
    void tmrBeep_Timer();
    // Shows the timer's state on the display, the menu and the two timers.
    void showGameTimer();
    void showGameTimerDialog();
    void startGameTimer();
    // True when the restore was carried out; it shows its own warnings.
    bool ReturnToOriginal(const QString& strKind);
    bool ShowOpenCon(QLabel* target);
    void cmdRTS_Click();
    void cmdDeRTS_Click();
    void cmdDeCon_Click();
    void StartDosWinWatch();
    void tmrDosWin_Timer();
    // Carries the watch's state over to tmrDosWin.
    void syncDosWinTimer();
    void LoadTCLevels(int iEpisode);
    void cboTotConv_Click();

    // The cascades across the option panels (ucComLnPanels.cpp).
    void chkSingle_Click();
    void chkMulti_Click();
    void chkIC_Click();
    void LoadICSettings();
    void chkModem_Click();
    void cboEpisode_Click();
    void cboSaved_Click();
    void cmdMap_Click();
    void LoadStandardLists();
    void LoadSavedGames();
    void SetDefaultDukeName();

    ucModule m_module;
    std::unique_ptr<ConsoleWatch> m_watch;
    // Cleans a TC launch up once its game has ended.
    std::unique_ptr<TCRunFollower> m_tcRun;
    // The game the last launch started, 0 before one.
    qint64 m_gamePid = 0;
    // The names read for the TC last picked (read once for "1.4/1.5" TCs).
    comln::tc::TCNameCache m_tcNames;
    GameTimer m_gameTimer;
    bool m_gameTimerDialogOpen = false;
    QHash<QString, QAction*> m_timerMenu;

    // Toolbar and tab strip.
    QToolBar* tbToolBar = nullptr;
    QHash<QString, QIcon> imlToolBar;
    QHash<QString, QAction*> m_buttons;
    QWidget* picGameTimer = nullptr;
    QLabel* lblGameTimer = nullptr;
    QTabBar* tbsOptions = nullptr;
    // The tab strip's client area, behind the panels.
    QFrame* m_tabPane = nullptr;

    // The option panels, picOptions(0) to picOptions(5).
    SinglePlayerPanel* m_single = nullptr;
    MultiPlayerPanel* m_multi = nullptr;
    ICPanel* m_ic = nullptr;
    ModemSerialPanel* m_modem = nullptr;
    RtsConMiscPanel* m_misc = nullptr;
    SharedGamePanel* m_game = nullptr;
    QWidget* picOptions[6] = {};

    // Never seen.
    ::rtbText rtbText;
    QTimer* tmrDosWin = nullptr;
    QTimer* tmrGameTimer = nullptr;
    QTimer* tmrBeep = nullptr;
};

#pragma once

#include "LaunchPanels.h"
#include "rtbText.h"

#include <QHash>
#include <QIcon>
#include <QWidget>

class ListCombo;
class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;

// The launcher control. The host calls its Q_INVOKABLE members by name and
// connects its signals by name.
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

signals:
    void DukeWindowChanged(bool WindowVisible);
    void Dukelaunched();
    void SettingStatusText(const QString& StatusText);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the control (ucComLn.cpp) and its panels (ucComLnPanels.cpp).
    void buildToolbar();
    void buildSinglePanel(QWidget* panel);
    void buildMultiPanel(QWidget* panel);
    void buildICPanel(QWidget* panel);
    void buildModemPanel(QWidget* panel);
    void buildMiscPanel(QWidget* panel);
    void buildGamePanel(QWidget* panel);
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

    // Members whose work comes with the TC, CON/RTS, console-watch, contact,
    // modem, timer and IC features.
    void SetupGameTimer();
    void ReturnToOriginal(const QString& strKind);
    void LoadTCLevels(int iEpisode);
    void cboTotConv_Click();

    // The game option panels.
    void chkSingle_Click();
    void chkMulti_Click();
    void chkIC_Click();
    void chkModem_Click();
    void chkMultiDuke_Click();
    void chkFakeMulti_Click();
    void chkNoMons_Click();
    void cboEpisode_Click();
    void cboLevel_Click();
    void cboSkill_Click();
    void cboSaved_Click();
    void txtSocket_Change();
    bool txtSocket_KeyPress(QKeyEvent* event);
    void cmdMap_Click();
    void EnableGameOptions();
    void DisableGameOptions();
    void setGameOptionsEnabled(bool on);
    void ClearGameOptions();
    void LoadStandardLists();
    void LoadStandardLevels();
    void LoadSavedGames();
    void SetDefaultDukeName();
    void fillEpisodes();

    // Toolbar and tab strip.
    QToolBar* tbToolBar = nullptr;
    QHash<QString, QIcon> imlToolBar;
    QHash<QString, QAction*> m_buttons;
    QWidget* picGameTimer = nullptr;
    QLabel* lblGameTimer = nullptr;
    QTabBar* tbsOptions = nullptr;
    QWidget* picOptions[6] = {};

    // Never seen.
    ::rtbText rtbText;
    QTimer* tmrDosWin = nullptr;
    QTimer* tmrGameTimer = nullptr;
    QTimer* tmrBeep = nullptr;
    QTimer* tmrOperation = nullptr;

    // Single Player.
    QCheckBox* chkSingle = nullptr;
    QGroupBox* fraMultiDukes = nullptr;
    QCheckBox* chkMultiDuke = nullptr;
    ListCombo* cboMultiDukes = nullptr;
    QLabel* lblDukeNum = nullptr;
    QGroupBox* fraSaved = nullptr;
    ListCombo* cboSaved = nullptr;

    // Multi Player.
    QCheckBox* chkMulti = nullptr;
    QGroupBox* fraSocket = nullptr;
    QLineEdit* txtSocket = nullptr;
    QGroupBox* fraPlayers = nullptr;
    ListCombo* cboNumPlayers = nullptr;

    // IC Internet and Modem / Serial.
    QCheckBox* chkIC = nullptr;
    QCheckBox* chkModem = nullptr;

    // RTS/CON/Misc.
    QGroupBox* fraRtsCon = nullptr;
    QLabel* lblRtsFile = nullptr;
    QLabel* lblUserCon = nullptr;
    QLabel* lblGameCon = nullptr;
    QLabel* lblDefsCon = nullptr;
    QCheckBox* chkFakeMulti = nullptr;
    QLabel* lblFakeNum = nullptr;
    ListCombo* cboMulti = nullptr;
    QCheckBox* chkNoMons = nullptr;
    QGroupBox* fraRespawn = nullptr;
    QCheckBox* chkRespawn[3] = {};

    // Shared game panel.
    QLabel* lblEpisode = nullptr;
    ListCombo* cboEpisode = nullptr;
    QLabel* lblLevel = nullptr;
    ListCombo* cboLevel = nullptr;
    QLabel* lblSkill = nullptr;
    ListCombo* cboSkill = nullptr;
    QLabel* lblGameType = nullptr;
    ListCombo* cboGameType = nullptr;
    QGroupBox* fraMap = nullptr;
    QLabel* lblMap = nullptr;
    QToolButton* cmdMap = nullptr;
    QGroupBox* fraTotConv = nullptr;
    ListCombo* cboTotConv = nullptr;
    QGroupBox* fraDukeName = nullptr;
    QLineEdit* txtDukeName = nullptr;
};

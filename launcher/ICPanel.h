#pragma once

#include "OptionPanel.h"

class ListCombo;
class MaskedBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

// The IC Internet panel (tab 3): join a game at a host's address or host
// one through the IC tool, and the link to the game-request page.
class ICPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit ICPanel(QWidget* parent);

    // The panel's part of ticking and unticking chkIC.
    void enableOptions();
    void clearAndDisable();
    // Fills the TICDUP and player lists, then takes the TICDUP index
    // stored in the tool's settings text (none when it is not 0, 1 or 2).
    void fillLists(const QString& iniText);
    // The opponent list from the contact book; with no contacts at all it
    // keeps what it holds.
    void fillOpponents();

    // One tick of tmrOperation, letting events run meanwhile.
    void WaitOperation();

    QCheckBox* chkIC = nullptr;
    QRadioButton* optJoin = nullptr;
    QLabel* lblIcIp = nullptr;
    MaskedBox* mskIcIp = nullptr;
    ListCombo* cboICOpponent = nullptr;
    QToolButton* cmdPlayerInfo = nullptr;
    QFrame* fraSep = nullptr;
    QRadioButton* optHost = nullptr;
    QLabel* lblTic = nullptr;
    ListCombo* cboTic = nullptr;
    QLabel* lblIcNumPlayer = nullptr;
    ListCombo* cboICPlayers = nullptr;
    QLabel* lblIcsGames = nullptr;
    QLabel* lblIcqCom = nullptr;
    QPushButton* cmdChangeUrl = nullptr;
    QTimer* tmrOperation = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void optJoin_Click();
    void optHost_Click();
    void DisableICJoin();
    void DisableICHost();
    void DisableIcqLink();
    void cboICOpponent_Click();
    void mskIcIp_Change();
    void cmdPlayerInfo_Click();
    void lblIcqCom_Click();
    void cmdChangeUrl_Click();
    void tmrOperation_Timer();

    bool OperationDone = false;
};

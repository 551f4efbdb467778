#pragma once

#include "OptionPanel.h"

class QPushButton;
class QToolButton;

// The RTS/CON/Misc panel (tab 5): the RTS and CON files picked for the
// launch, fake multi player, no monsters and respawn.
class RtsConMiscPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit RtsConMiscPanel(QWidget* parent);

    // The panel's share of the clear-all: no picked file, every box unchecked.
    void clearOptions();

    QGroupBox* fraRtsCon = nullptr;
    QLabel* lblRtsFile = nullptr;
    QLabel* lblUserCon = nullptr;
    QLabel* lblGameCon = nullptr;
    QLabel* lblDefsCon = nullptr;
    QToolButton* cmdRTS = nullptr;
    QToolButton* cmdUser = nullptr;
    QToolButton* cmdGame = nullptr;
    QToolButton* cmdDefs = nullptr;
    QGroupBox* fraReturn = nullptr;
    QPushButton* cmdDeRTS = nullptr;
    QPushButton* cmdDeCon = nullptr;
    QCheckBox* chkFakeMulti = nullptr;
    QLabel* lblFakeNum = nullptr;
    ListCombo* cboMulti = nullptr;
    QCheckBox* chkNoMons = nullptr;
    QGroupBox* fraRespawn = nullptr;
    QCheckBox* chkRespawn[3] = {};

private:
    void chkFakeMulti_Click();
    void chkNoMons_Click();
};

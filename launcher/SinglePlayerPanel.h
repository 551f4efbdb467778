#pragma once

#include "OptionPanel.h"

// The Single Player panel (tab 1): its mode box, the computer-controlled
// Dukes and the saved games.
class SinglePlayerPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit SinglePlayerPanel(QWidget* parent);

    // The panel's share of checking "Single Player Game": the saved games and
    // the computer Dukes are offered on version 1.4/1.5 only.
    void enableForVersion(bool duke15);
    // The panel's share of unchecking it: everything cleared and disabled.
    void clearAndDisable();

    QCheckBox* chkSingle = nullptr;
    QGroupBox* fraMultiDukes = nullptr;
    QCheckBox* chkMultiDuke = nullptr;
    ListCombo* cboMultiDukes = nullptr;
    QLabel* lblDukeNum = nullptr;
    QGroupBox* fraSaved = nullptr;
    ListCombo* cboSaved = nullptr;

private:
    void chkMultiDuke_Click();
};

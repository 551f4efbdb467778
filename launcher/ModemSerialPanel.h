#pragma once

#include "OptionPanel.h"

class ListCombo;
class MaskedBox;
class QGroupBox;
class QRadioButton;
class QToolButton;

// The Modem / Serial panel (tab 4): the mode box, modem or serial, the
// connection type, the number to dial and the opponent from the contact book.
class ModemSerialPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit ModemSerialPanel(QWidget* parent);

    // The panel's part of checking and unchecking chkModem.
    void enableAndFill();
    void clearAndDisable();

    QCheckBox* chkModem = nullptr;
    QGroupBox* fraModSettings = nullptr;
    QRadioButton* optModem = nullptr;
    QRadioButton* optSerial = nullptr;
    QToolButton* cmdModSetup = nullptr;
    QLabel* lblModConType = nullptr;
    ListCombo* cboModConType = nullptr;
    QLabel* lblModPhoneNum = nullptr;
    MaskedBox* mskPhone = nullptr;
    QLabel* lblModOpponent = nullptr;
    ListCombo* cboModOpponent = nullptr;
    QToolButton* cmdModPlayerInfo = nullptr;

private:
    void setControlsEnabled(bool on);
    void cboModOpponent_Click();
    void mskPhone_Change();
    void cmdModSetup_Click();
    void cmdModPlayerInfo_Click();
};

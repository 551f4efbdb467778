/*
 * Builds the panel for a modem or serial game and keeps its opponent list and phone number in
 * step. The settings frame starts disabled; enableAndFill() opens and fills it, and
 * clearAndDisable() undoes that. Choosing an opponent copies the contact's number into the phone
 * box, and emptying the phone box drops the choice again. The two tool buttons open the modem
 * settings and the contact book.
 */
#include "ModemSerialPanel.h"

#include "ContactList.h"
#include "ListCombo.h"
#include "MaskedBox.h"
#include "ModemSettings.h"
#include "ToolbarIcons.h"
#include "frmModemSettings.h"
#include "frmTelBook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

ModemSerialPanel::ModemSerialPanel(QWidget* parent) : OptionPanel(3, 3045, parent)
{
    chkModem = checkBox(this, "chkModem", "Modem or Serial Game");
    place(chkModem, 120, 120, 2295, 255);

    fraModSettings = frame(this, "fraModSettings", "Connect Settings");
    place(fraModSettings, 120, 600, 2655, 3135);
    // Both radio buttons have the frame as their parent, so Qt treats them as one exclusive pair
    // without a button group.
    optModem = new QRadioButton(QStringLiteral("Modem"), fraModSettings);
    optModem->setObjectName("optModem");
    place(optModem, 240, 360, 972, 252);
    optSerial = new QRadioButton(QStringLiteral("Serial"), fraModSettings);
    optSerial->setObjectName("optSerial");
    place(optSerial, 1200, 360, 732, 252);
    cmdModSetup = new QToolButton(fraModSettings);
    cmdModSetup->setObjectName("cmdModSetup");
    cmdModSetup->setToolTip(QStringLiteral("Modem and Com Settings"));
    cmdModSetup->setIcon(toolbaricons::modem());
    place(cmdModSetup, 2040, 240, 375, 375);
    lblModConType = label(fraModSettings, "lblModConType", "Connection Type:");
    place(lblModConType, 120, 720, 1455, 255);
    cboModConType = list(fraModSettings, "cboModConType");
    place(cboModConType, 120, 960, 1815, 315);
    lblModPhoneNum = label(fraModSettings, "lblModPhoneNum", "Phone Number:");
    place(lblModPhoneNum, 120, 1440, 1815, 255);
    mskPhone = new MaskedBox(MaskedBox::Kind::Phone, fraModSettings);
    mskPhone->setObjectName("mskPhone");
    place(mskPhone, 120, 1680, 1815, 315);
    lblModOpponent = label(fraModSettings, "lblModOpponent", "Opponent:");
    place(lblModOpponent, 120, 2160, 735, 255);
    cboModOpponent = list(fraModSettings, "cboModOpponent");
    place(cboModOpponent, 120, 2400, 1815, 315);
    cmdModPlayerInfo = new QToolButton(fraModSettings);
    cmdModPlayerInfo->setObjectName("cmdModPlayerInfo");
    cmdModPlayerInfo->setToolTip(QStringLiteral("Nukem List"));
    cmdModPlayerInfo->setIcon(toolbaricons::contactBook());
    place(cmdModPlayerInfo, 2040, 2320, 372, 372);

    // Done before the signals are connected, so none of the handlers below can run while the panel
    // is being set up.
    setControlsEnabled(false);
    lblModPhoneNum->setEnabled(false);

    connect(cboModOpponent, &ListCombo::Click, this, &ModemSerialPanel::cboModOpponent_Click);
    connect(mskPhone, &QLineEdit::textChanged, this, &ModemSerialPanel::mskPhone_Change);
    connect(cmdModSetup, &QToolButton::clicked, this, &ModemSerialPanel::cmdModSetup_Click);
    connect(cmdModPlayerInfo, &QToolButton::clicked, this, &ModemSerialPanel::cmdModPlayerInfo_Click);
}

// chkModem is left out of the list: it sits outside the frame and has to stay usable while
// everything else is off.
void ModemSerialPanel::setControlsEnabled(bool on)
{
    enable({fraModSettings, cmdModSetup, cmdModPlayerInfo, optModem, optSerial, cboModConType, cboModOpponent,
            mskPhone, lblModConType, lblModPhoneNum, lblModOpponent},
           on);
}

// Modem is preselected, so one of the two kinds is chosen from the start. The connection types are
// cleared first, or a second call would list each of them twice.
void ModemSerialPanel::enableAndFill()
{
    setControlsEnabled(true);
    optModem->setChecked(true);
    cboModConType->Clear();
    cboModConType->AddItems(ModemSettings::kConnectionTypes);
    frmTelBook::fillOpponents(cboModOpponent);
}

void ModemSerialPanel::clearAndDisable()
{
    setControlsEnabled(false);
    // Both options off at once, which an exclusive group would not allow.
    optModem->setAutoExclusive(false);
    optSerial->setAutoExclusive(false);
    // While a button is auto-exclusive, Qt does not let the checked one of its group be unchecked,
    // so this has to come after exclusivity is switched off for both.
    optModem->setChecked(false);
    optSerial->setChecked(false);
    // Exclusivity must be back before the frame is used again, or Modem and Serial could both be
    // checked.
    optModem->setAutoExclusive(true);
    optSerial->setAutoExclusive(true);
    cboModOpponent->Clear();
    cboModConType->Clear();
}

void ModemSerialPanel::cboModOpponent_Click()
{
    // With no item chosen there is no contact text to take a number from, and the phone box keeps
    // what it holds.
    if (cboModOpponent->ListIndex() < 0) return;
    // The number is text: its leading zeros stay, a missing one stays empty.
    mskPhone->SetText(ContactList::field(cboModOpponent->Text(), ContactList::Number));
}

// Runs on every change of the text, including the one made by cboModOpponent_Click(). Text() is
// asked because it is empty for a box without a digit, whatever the mask still shows. Editing a
// number while a digit remains leaves the opponent chosen.
void ModemSerialPanel::mskPhone_Change()
{
    if (mskPhone->Text().isEmpty()) cboModOpponent->SetListIndex(-1);
}

void ModemSerialPanel::cmdModSetup_Click()
{
    // exec() blocks until the dialog is closed, so the dialog can live on the stack. Its result is
    // not used here.
    frmModemSettings dialog(window());
    dialog.exec();
}

void ModemSerialPanel::cmdModPlayerInfo_Click()
{
    // Passes the same box that enableAndFill() has filled by frmTelBook, so filling the opponent
    // list stays in one place.
    frmTelBook::showAndRefresh(window(), cboModOpponent);
}

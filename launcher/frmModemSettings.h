#pragma once

#include <QDialog>

class ListCombo;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Modem and Com Settings": the chosen modem's command strings and the
// port settings of the modem and of the serial port (section ModemSettings).
class frmModemSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmModemSettings(QWidget* parent = nullptr);

    ListCombo* cmbChooseModem = nullptr;
    QPushButton* cmdNewModem = nullptr;
    QLineEdit* txtInitString = nullptr;
    QLineEdit* txtHangUpString = nullptr;
    QRadioButton* optToneDial = nullptr;
    QRadioButton* optPulseDial = nullptr;
    ListCombo* cmbComPort = nullptr;
    ListCombo* cmbComPortSpeed = nullptr;
    QLineEdit* txtIRQ = nullptr;
    QLineEdit* txtUART = nullptr;
    ListCombo* cmbComPortSerial = nullptr;
    ListCombo* cmbComSpeedSerial = nullptr;
    QLineEdit* txtIRQSerial = nullptr;
    QLineEdit* txtUARTSerial = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void cmbChooseModem_Click();
    void cmdNewModem_Click();
    void cmdOk_Click();
};

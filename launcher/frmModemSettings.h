#pragma once

#include <QDialog>
#include <QStringList>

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

    // The modems of the list, in its order.
    QStringList listedModems() const;
    // Lists a modem just added and shows it chosen, with its strings.
    void showAddedModem(const QString& name, const QString& init, const QString& hangUp);

protected:
    void showEvent(QShowEvent* event) override;

private:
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

    void load();
    void cmbChooseModem_Click();
    void cmdNewModem_Click();
    void cmdOk_Click();
};

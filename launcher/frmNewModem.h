#pragma once

#include <QDialog>

class frmModemSettings;
class QLineEdit;
class QPushButton;

// "Add Modem Parameters": adds a modem to the user's list (section
// ModemStrings) and hands it to the settings dialog open below.
class frmNewModem : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewModem(frmModemSettings* settings);

    QLineEdit* txtModemName = nullptr;
    QLineEdit* txtInitString = nullptr;
    QLineEdit* txtHangUpString = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOk_Click();

    frmModemSettings* m_settings;
};

#include "ModemSerialPanel.h"

#include <QCheckBox>

ModemSerialPanel::ModemSerialPanel(QWidget* parent) : OptionPanel(3, 3045, parent)
{
    chkModem = checkBox(this, "chkModem", "Modem or Serial Game");
    place(chkModem, 120, 120, 2295, 255);
}

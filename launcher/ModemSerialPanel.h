#pragma once

#include "OptionPanel.h"

// The Modem / Serial panel (tab 4): the mode box.
class ModemSerialPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit ModemSerialPanel(QWidget* parent);

    QCheckBox* chkModem = nullptr;
};

#pragma once

#include "OptionPanel.h"

class QTimer;

// The IC Internet panel (tab 3): the mode box and the timer that drives the
// IC tool.
class ICPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit ICPanel(QWidget* parent);

    QCheckBox* chkIC = nullptr;
    QTimer* tmrOperation = nullptr;
};

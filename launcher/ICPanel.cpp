#include "ICPanel.h"

#include <QCheckBox>
#include <QTimer>

ICPanel::ICPanel(QWidget* parent) : OptionPanel(2, 3045, parent)
{
    chkIC = checkBox(this, "chkIC", "IC Game");
    place(chkIC, 120, 120, 975, 255);

    tmrOperation = new QTimer(this);
    tmrOperation->setObjectName("tmrOperation");
    tmrOperation->setInterval(250);
}

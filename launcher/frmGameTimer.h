#pragma once

#include <QDialog>

class GameTimer;
class ListCombo;
class QCheckBox;
class QPushButton;

// "Morvane Game Timer": the limit in minutes and the force box. OK and
// Cancel hand the result back in the timer's three values; the close box
// leaves them as they are.
class frmGameTimer : public QDialog
{
    Q_OBJECT
public:
    frmGameTimer(GameTimer& timer, QWidget* parent = nullptr);

    ListCombo* cmbGameTimer = nullptr;
    QCheckBox* chkForce = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOk_Click();
    void cmdCancel_Click();

    GameTimer& m_timer;
};

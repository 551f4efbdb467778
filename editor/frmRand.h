#pragma once

#include <QDialog>

#include <array>

class ListCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The randomizer's bounds: an upper and a lower bound picked from two lists,
// and whether values outside them stay. Made for each run; accepted only by
// OK with both bounds chosen and the upper not below the lower.
class frmRand : public QDialog
{
    Q_OBJECT
public:
    explicit frmRand(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* lblUpper;
    QLabel* lblLower;
    QLabel* lblFrom;
    QLabel* lblTo;
    std::array<ListCombo*, 2> cmbChoose{}; // 0 upper, 1 lower
    QCheckBox* chkLvUp;
    QCheckBox* chkLvLw;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // Follow the two check boxes.
    bool LeaveUpper = false;
    bool LeaveLower = false;

private:
    void cmdOk_Click();
};

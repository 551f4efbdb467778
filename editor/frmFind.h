#pragma once

#include <QDialog>

struct FindState;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The Find dialog: made on first use and afterwards only hidden, so its
// history, text and boxes stay as the user left them. "&Find" hands the text
// and the boxes to the find state; "&Cancel" and the close box empty FindWhat.
class frmFind : public QDialog
{
    Q_OBJECT
public:
    frmFind(FindState& state, QWidget* parent);

    void reject() override;

    QLabel* lblFindWhat = nullptr;
    QComboBox* cboFind = nullptr; // the history, newest first
    QCheckBox* chkFindWholeWord = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdFind_Click();

    FindState& m_state;
};

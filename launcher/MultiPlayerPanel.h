#pragma once

#include "OptionPanel.h"

class QKeyEvent;

// The Multi Player panel (tab 2): its mode box, the socket box and the
// number of players.
class MultiPlayerPanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit MultiPlayerPanel(QWidget* parent);

    // The panel's share of checking "Multi Player Net Game": players "2" to
    // "8" with numberPlayers chosen, and the socket.
    void enableAndFill(const QString& numberPlayers, const QString& socketNumber);
    // The panel's share of unchecking it.
    void clearAndDisable();

    QCheckBox* chkMulti = nullptr;
    QGroupBox* fraSocket = nullptr;
    QLineEdit* txtSocket = nullptr;
    QGroupBox* fraPlayers = nullptr;
    ListCombo* cboNumPlayers = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtSocket_Change();
    bool txtSocket_KeyPress(QKeyEvent* event);
};

#pragma once

#include <QDialog>
#include <QPointer>

class ListCombo;
struct Preferences;
class QCheckBox;
class QPushButton;

// The Preferences dialog: what the main window does after a launch, whether
// the launcher restores the CON and RTS files, and the console-window watch.
class frmPrefs : public QDialog
{
    Q_OBJECT
public:
    // OK writes the changed keys and prefs with them. launcher may be null;
    // it is told to reload its settings after a save.
    frmPrefs(Preferences& prefs, QObject* launcher, QWidget* parent = nullptr);

    ListCombo* cmbDukeWin = nullptr;
    QCheckBox* chkPCon = nullptr;
    QCheckBox* chkPrts = nullptr;
    QCheckBox* chkCloseDosWin = nullptr;
    QCheckBox* chkHideDosWin = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void cmdOk_Click();

    Preferences& m_prefs;
    QPointer<QObject> m_launcher;
};

#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

// The Menu Manager: adds, removes, restores and orders the entries of the
// user-defined menu. It has no Cancel: however it closes, the added list is
// saved and the menu rebuilt from it.
class frmUserDef : public QDialog
{
    Q_OBJECT
public:
    // The entries stand in menu after separator; both may be null (nothing to rebuild).
    frmUserDef(QMenu* menu, QAction* separator, QWidget* parent = nullptr);

    void done(int result) override;

    QGroupBox* fraUserDef = nullptr;
    QPushButton* cmdUserDefDir = nullptr;
    QLineEdit* txtUserDefDir = nullptr;
    QLineEdit* txtUserDefMnuName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdClear = nullptr;
    QGroupBox* fraManager = nullptr;
    // Each item carries its entry's path, so a name never parts from its path.
    QListWidget* lstAdded = nullptr;
    QListWidget* lstRemoved = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAddBack = nullptr;
    QPushButton* cmdRemAll = nullptr;
    QPushButton* cmdRemAllBack = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdUserDefOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdUserDefDir_Click();
    void selectSuggestedName();
    void cmdAdd_Click();
    void cmdClear_Click();
    void lstAdded_Click();
    void cmdRemove_Click();
    void cmdAddBack_Click();
    void cmdRemAll_Click();
    void cmdRemAllBack_Click();
    void moveWithin(int offset);

    bool nameAdded(const QString& name) const;
    // Moves item row of from to the end of to; from is left without a selection.
    void moveEntry(QListWidget* from, QListWidget* to, int row);
    void save();

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_separator;
    bool m_saved = false;
};

#pragma once

#include "TCStore.h"

#include <QHash>
#include <QWidget>

class ListCombo;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolBar;

// The TC control: the definition editor and the clean-up preference.
//
// The editor's state is the enabled state of its controls, not a variable:
// an enabled name box means a new, unsaved definition; a disabled one a
// stored definition, or nothing shown when the version list is disabled too.
class ucTC : public QWidget
{
    Q_OBJECT
public:
    explicit ucTC(QWidget* parent = nullptr);

signals:
    // Raised after every press of Save or Delete, whatever the outcome.
    void LoadTCNames();

private:
    void buildToolbar();
    void buildEditorPanel(QWidget* panel);
    void buildCleanupPanel(QWidget* panel);
    void Initialize();

    void tbToolbar_ButtonClick(const QString& key);
    void tbsTabStrip_Click();

    // The editor's states.
    void ClearFields();
    void SetBrowseMode();
    void SetNewMode();
    void SetEditMode();
    void setShowingState();
    void setFieldsEnabled(bool on);
    void setToolbarEditing(bool editing);

    // The stored definitions.
    void LoadTCList();
    void cboTClist_Click();
    void SaveTCDefinition();
    void DeleteTCDefinition();
    TcDefinitionFields shownDefinition() const;
    QStringList listedNames() const;
    void selectVersion(const QString& tag);

    // The file pickers. One dialog memory serves them and the script picker:
    // the file last chosen, emptied when a dialog opens, so a Cancel leaves
    // the next dialog at the root.
    bool ShowOpenDialog(const QString& filter, QString* chosen);
    void pickFile(QLabel* target, const QString& filter);
    void cmdOtherFiles_Click();
    void cmdOtherRemove_Click();
    void cmdViewTextFile_Click();

    void LoadCleanupOption();

    // The script commands.
    void LoadScript();
    void DefineTCFromScript(const TcDefinitionFields& definition);
    void CreateScript();
    void ViewScript();

    QToolBar* tbToolbar = nullptr;
    QHash<QString, QAction*> m_buttons;
    QTabBar* tbsTabStrip = nullptr;
    QWidget* picTC[2] = {};

    ListCombo* cboVersComp = nullptr;
    QLineEdit* txtTCName = nullptr;
    ListCombo* cboTClist = nullptr;
    QLabel* lblGroupFile = nullptr;
    QLabel* lblGameCon = nullptr;
    QLabel* lblTextFile = nullptr;
    QListWidget* lstOtherFiles = nullptr;
    QPushButton* cmdGroupFile = nullptr;
    QPushButton* cmdGameCon = nullptr;
    QPushButton* cmdTextFile = nullptr;
    QPushButton* cmdViewTextFile = nullptr;
    QPushButton* cmdOtherFiles = nullptr;
    QPushButton* cmdOtherRemove = nullptr;

    QRadioButton* optDelete = nullptr;
    QRadioButton* optRename = nullptr;
    QRadioButton* optNone = nullptr;
    QFrame* fraDiv = nullptr;

    QString m_dialogFileName;
};

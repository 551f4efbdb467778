#pragma once

#include "TcDefinitionFields.h"

#include <QWidget>

class ListCombo;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "View/Add TCs and Custom Groups" page: the definition editor.
//
// The editor's state is the enabled state of its controls, not a variable:
// an enabled name box means a new, unsaved definition; a disabled one a
// stored definition, or nothing shown when the version list is disabled too.
class TCDefinitionPage : public QWidget
{
    Q_OBJECT
public:
    explicit TCDefinitionPage(QWidget* parent = nullptr);

    // The toolbar's commands.
    void SetNewMode();
    void SetBrowseMode();
    void SaveTCDefinition();
    void DeleteTCDefinition();
    void LoadScript();
    void CreateScript();
    void ViewScript();

signals:
    // The toolbar offers the editing commands (true) or the browsing ones.
    void editingChanged(bool editing);

private:
    void build();

    // The editor's states.
    void ClearFields();
    void SetEditMode();
    void setShowingState();
    void setFieldsEnabled(bool on);

    // The stored definitions.
    void LoadTCList();
    void cboTClist_Click();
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

    void DefineTCFromScript(const TcDefinitionFields& definition);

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

    QString m_dialogFileName;
};

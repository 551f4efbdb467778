#pragma once

#include "PackList.h"

#include <QHash>
#include <QWidget>

#include <memory>

namespace modGroup {
class FileExistsQuestion;
}
namespace PopupChoice {
enum class Pane;
}

class DriveList;
class QAbstractItemView;
class FileExistsDialog;
class FileList;
class FolderList;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeView;
class ReportModel;

// The group file control: a "Create New Group" page that collects files into
// a list to pack, and a "View/Extract Group" page that lists a group. The
// host connects SettingStatusText by name; the row methods are callable by name.
class ucGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ucGroup(QWidget* parent = nullptr);
    ~ucGroup() override;

    // Row numbers count from 1. The removals answer false, changing nothing,
    // when there is no such row (or no selected row to take it from).
    Q_INVOKABLE bool RemoveSelectedRow(short iSelectedIndex);
    Q_INVOKABLE bool RemoveRowsLikeExt();
    Q_INVOKABLE bool RemoveRowsLikeDir();
    Q_INVOKABLE void AddRowsLikeExt();
    Q_INVOKABLE void SetColumns();
    // Adds a file of the source folder; with no name, the highlighted source
    // file. Gives back the name it took.
    Q_INVOKABLE QString AddRows(const QString& strFile = QString());
    Q_INVOKABLE void RemoveAllRows();

    // Where the extraction asks before a file is written over: the control's
    // own file-exists dialog, or (tests) another answerer; nullptr restores
    // the dialog.
    void setFileExistsQuestion(modGroup::FileExistsQuestion* question);

signals:
    void SettingStatusText(const QString& StatusText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (ucGroupPages.cpp).
    void buildToolbar();
    QWidget* buildCreatePage();
    QWidget* buildExtractPage();
    QTreeView* makeReportView(const char* name, ReportModel* model, QWidget* parent);
    void fitColumns(QTreeView* view);

    // The shell.
    void tbToolBar_ButtonClick(const QString& key);
    void tbToolBar_ButtonMenuClick(QAction* item);
    void ButtonMenuAction(QAction* item);
    void tbsTabStrip_Click();
    void SetTabControls(short s);
    void setExtractFolderControls(bool on);

    // The folder panes (ucGroupLists.cpp).
    void startPanes();
    void RestoreLastDirs();
    void drvCreate_Change();
    void dirCreate_Change();
    void drvExtract_Change();
    void dirExtract_Change();
    void cmdNewFolder_Click();
    void mnuPopupExplore_Click();
    void SetOptionLabel();

    // The files-to-pack list (ucGroupLists.cpp).
    void AddFilesLike(const QString& pattern);
    void AddAllFiles();
    void NewGroup();
    void showTotals();
    int selectedGroupRow() const;
    void lvwGroup_DblClick();
    void mnuPopupRemoveFile_Click();
    void mnuPopupRemoveDir_Click();
    void mnuPopupRemoveExt_Click();
    void setListParked(QTreeView* list, bool parked);

    // Adding from the source pane and the context menu (ucGroupPopup.cpp).
    void txtAddLike_Change();
    void cmdAddFilesLike_Click();
    void flbFiles_DblClick();
    void mnuPopupAddFile_Click();
    void mnuPopupAddDir_Click();
    void mnuPopupAddExt_Click();
    void mnuPopupAddMultipleFiles_Click();
    void mnuPopupAddMultipleExt_Click();
    void HidePopupItems();
    // A press of a button other than the left one over one of the five panes.
    void paneMouseDown(PopupChoice::Pane pane);
    QList<QAbstractItemView*> panes() const;

    // Opening a group and saving the list (ucGroupOpenSave.cpp).
    void OpenGroup();
    void ShowOpenDialog(bool& mbCancel);
    void SaveGroup();
    void ShowSaveDialog(bool& mbCancel);
    void showGroupDialog(bool save, QString& lastFile, bool& mbCancel);

    // The extract options and the extract commands (ucGroupExtract.cpp).
    bool PrepareExtractDir();
    void SetExtractOptions();
    void ShowOptimize();
    void ExtractFilesLike(const QString& pattern);
    void ExtractSelectedFile();
    void CountExtracted();
    void mnuPopupExtractExt_Click();
    void mnuPopupExtractAll_Click();
    void mnuPopupExtractMultipleFiles_Click();
    void mnuPopupExtractMultipleExt_Click();
    void mnuPopupSetOptions_Click();
    void txtExtractLike_Change();
    void cmdExtractLike_Click();
    void lvwExtract_DblClick();
    bool groupReadable();
    QStringList listedNames() const;
    QList<int> selectedExtractRows() const;
    int selectedExtractRow() const;
    void extractRows(const QList<int>& rows, const QString& progress, bool selectedEntry,
                     const QString& noMatch = QString());

    // Toolbar and tab strip.
    QToolBar* tbToolBar = nullptr;
    QHash<QString, QAction*> m_buttons;
    QTabBar* tbsTabStrip = nullptr;
    QWidget* picTc[2] = {};
    QMenu* mnuPopup = nullptr;
    QAction* mnuPopupExplore = nullptr;
    QAction* mnuPopupRemoveFile = nullptr;
    QAction* mnuPopupRemoveDir = nullptr;
    QAction* mnuPopupRemoveExt = nullptr;
    QAction* mnuPopupAddFile = nullptr;
    QAction* mnuPopupAddExt = nullptr;
    QAction* mnuPopupAddDir = nullptr;
    QAction* mnuPopupAddMultipleFiles = nullptr;
    QAction* mnuPopupAddMultipleExt = nullptr;
    QAction* mnuPopupExtractFile = nullptr;
    QAction* mnuPopupExtractExt = nullptr;
    QAction* mnuPopupExtractAll = nullptr;
    QAction* mnuPopupExtractMultipleFiles = nullptr;
    QAction* mnuPopupExtractMultipleExt = nullptr;
    QAction* mnuSep = nullptr;
    QAction* mnuPopupSetOptions = nullptr;

    // "Create New Group".
    QLabel* lblDrivePath = nullptr;
    DriveList* drvCreate = nullptr;
    FolderList* dirCreate = nullptr;
    QLabel* lblFileCount = nullptr;
    FileList* flbFiles = nullptr;
    QLabel* lblFilesInGroup = nullptr;
    QLabel* lblTotFiles = nullptr;
    QLabel* lblGroupSize = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtAddLike = nullptr;
    QToolButton* cmdAddFilesLike = nullptr;
    QTreeView* lvwGroup = nullptr;

    // "View/Extract Group".
    QLabel* lblExtract = nullptr;
    DriveList* drvExtract = nullptr;
    QToolButton* cmdNewFolder = nullptr;
    FolderList* dirExtract = nullptr;
    QLabel* lblGroupFile = nullptr;
    QLabel* lblGroupNameExt = nullptr;
    QLabel* lblNumFiles = nullptr;
    QLabel* lblNumFilesExt = nullptr;
    QLabel* lblGroupSizeExt = nullptr;
    QLabel* lblSizeExt = nullptr;
    QLabel* lblOption = nullptr;
    QLabel* lblExtracted = nullptr;
    QLabel* lblNumExtracted = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtExtractLike = nullptr;
    QToolButton* cmdExtractLike = nullptr;
    QTreeView* lvwExtract = nullptr;

    // The file dialog's file name and title, kept from one use to the next.
    QString m_dialogFile;
    QString m_dialogTitle;

    PackList m_pack;
    ReportModel* m_extract = nullptr;
    std::unique_ptr<FileExistsDialog> m_fileExists;
    modGroup::FileExistsQuestion* m_question = nullptr;
};

#pragma once

#include "PackList.h"

#include <QHash>
#include <QWidget>

class DriveList;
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

signals:
    void SettingStatusText(const QString& StatusText);

private:
    // Building (ucGroupPages.cpp).
    void buildToolbar();
    QWidget* buildCreatePage();
    QWidget* buildExtractPage();
    QTreeView* makeReportView(const char* name, ReportModel* model, QWidget* parent);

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
    void showExploreMenu(FolderList* list);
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

    // Opening a group and saving the list (ucGroupOpenSave.cpp).
    void OpenGroup();
    void ShowOpenDialog(bool& mbCancel);
    void SaveGroup();
    void ShowSaveDialog(bool& mbCancel);
    void showGroupDialog(bool save, QString& lastFile, bool& mbCancel);

    // The commands of the extract and options features.
    void SetExtractOptions();
    void ShowOptimize();
    void ExtractAll();
    void ExtractFilesLike(const QString& pattern);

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
};

#pragma once

#include "PackList.h"
#include "PopupChoice.h"

#include <QWidget>

class DriveList;
class FileList;
class FolderList;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeView;

// The "Create New Group" page: a source folder pane, its files, and the list
// of files to pack with its totals. Row numbers count from 1.
class CreateGroupPage : public QWidget
{
    Q_OBJECT
public:
    explicit CreateGroupPage(QWidget* parent = nullptr);

    // Moves the source pane to the remembered folder when it still exists.
    void RestoreLastDir();
    void SetColumns();

    // The removals answer false, changing nothing, when there is no such row
    // (or no selected row to take it from).
    bool RemoveSelectedRow(short iSelectedIndex);
    bool RemoveRowsLikeExt();
    bool RemoveRowsLikeDir();
    void AddRowsLikeExt();
    // Adds a file of the source folder; with no name, the highlighted source
    // file. Gives back the name it took.
    QString AddRows(const QString& strFile = QString());
    void RemoveAllRows();
    void AddFilesLike(const QString& pattern);
    void AddAllFiles();
    void NewGroup();

    bool hasFiles() const { return m_pack.count() > 0; }
    // Writes the list as a group file, unless a listed file changed since it was added.
    void WriteGroup(const QString& path);

    // The list of files to pack is taken off the page while a command runs through it.
    void setListParked(bool parked);
    void updateList();

    // The page's pane of that kind, else null.
    QAbstractItemView* pane(PopupChoice::Pane pane) const;
    // What the pop-up menu needs to know of one of the page's panes; a
    // folder pane first moves to its highlighted folder.
    PopupChoice::Input popupInput(PopupChoice::Pane pane);

    void mnuPopupRemoveFile_Click();
    void mnuPopupRemoveDir_Click();
    void mnuPopupRemoveExt_Click();
    void mnuPopupAddFile_Click();
    void mnuPopupAddDir_Click();
    void mnuPopupAddExt_Click();
    void mnuPopupAddMultipleFiles_Click();
    void mnuPopupAddMultipleExt_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void startPane();
    void drvCreate_Change();
    void dirCreate_Change();
    void txtAddLike_Change();
    void cmdAddFilesLike_Click();
    void flbFiles_DblClick();
    void lvwGroup_DblClick();
    void showTotals();
    int selectedGroupRow() const;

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

    PackList m_pack;
};

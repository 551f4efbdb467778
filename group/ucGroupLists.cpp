// The folder panes and the list of files to pack.

#include "Dialogs.h"
#include "DriveList.h"
#include "ExtractOptions.h"
#include "FileList.h"
#include "FolderList.h"
#include "FolderListing.h"
#include "Shell.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "modGeneral.h"
#include "ucGroup.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>

// Keeps the folder panes in step and maintains the list of files to pack. A drive change moves the
// folder list, whose Change handler refreshes what depends on it, stores the folder in modGeneral
// and makes the drive box follow. The pack list itself lives in m_pack; the add and remove methods
// alter it and then call showTotals, so the labels and column widths match its contents.
// startPanes has to run before RestoreLastDirs, which moves the panes from their starting folder
// to the remembered ones.
void ucGroup::startPanes()
{
    // Both panes start in the home folder; the remembered folders come later.
    for (FolderList* list : {dirCreate, dirExtract}) {
        if (!list->SetPath(QDir::homePath())) list->SetPath(QStringLiteral("/"));
    }
    // Done by hand because the Change handlers are not connected yet.
    flbFiles->SetFolder(dirCreate->Path());
    drvCreate->follow(dirCreate->Path());
    drvExtract->follow(dirExtract->Path());

    // Connected after the starting folders are set, so that those folders cannot reach the
    // handlers and overwrite the remembered ones in modGeneral.
    connect(drvCreate, &DriveList::Change, this, &ucGroup::drvCreate_Change);
    connect(dirCreate, &FolderList::Change, this, &ucGroup::dirCreate_Change);
    connect(drvExtract, &DriveList::Change, this, &ucGroup::drvExtract_Change);
    connect(dirExtract, &FolderList::Change, this, &ucGroup::dirExtract_Change);
    connect(cmdNewFolder, &QToolButton::clicked, this, &ucGroup::cmdNewFolder_Click);
}

// The remembered paths are copied to locals first, because the Change handlers write to the same
// modGeneral variables while a folder list moves. An empty path is skipped, and the drive box is
// set only after the folder was accepted.
void ucGroup::RestoreLastDirs()
{
    // A remembered folder that is gone leaves its list where it started.
    const QString source = modGeneral::LastFileSelectDir;
    if (!source.isEmpty() && dirCreate->SetPath(source)) drvCreate->SetDrive(source);
    const QString extract = modGeneral::LastExtractDir;
    if (!extract.isEmpty() && dirExtract->SetPath(extract)) drvExtract->SetDrive(extract);
}

// A drive that cannot be read keeps the folder, and the drive shown follows it back.
void ucGroup::drvCreate_Change()
{
    if (!dirCreate->SetPath(drvCreate->Drive())) drvCreate->follow(dirCreate->Path());
}

void ucGroup::dirCreate_Change()
{
    // The file list must be refilled before its count is read, or the label would show the count
    // of the previous folder.
    flbFiles->SetFolder(dirCreate->Path());
    lblFileCount->setText(QStringLiteral("Files available: (%1)").arg(flbFiles->ListCount()));
    modGeneral::LastFileSelectDir = dirCreate->Path();
    drvCreate->follow(dirCreate->Path());
}

void ucGroup::drvExtract_Change()
{
    if (!dirExtract->SetPath(drvExtract->Drive())) drvExtract->follow(dirExtract->Path());
}

void ucGroup::dirExtract_Change()
{
    // A choice kept for the previous folder lapses.
    ExtractOptionsRules::folderChanged(ExtractOptions);
    modGeneral::LastExtractDir = dirExtract->Path();
    // Has to come after folderChanged, since the label is built from the options that call may
    // have altered.
    SetOptionLabel();
    drvExtract->follow(dirExtract->Path());
}

// Asks for a name until a folder is made, the making fails, or the user cancels or enters nothing.
void ucGroup::cmdNewFolder_Click()
{
    const QString folder = dirExtract->Path();
    for (;;) {
        bool ok = false;
        const QString name = platform::Dialogs::instance()->inputBox(
            QStringLiteral("Folder to create: "), QStringLiteral("Create new folder in ") + folder, QString(),
            &ok);
        if (!ok || name.isEmpty()) return;
        QString error;
        switch (FolderListing::makeFolder(folder, name, &error)) {
        case FolderListing::MakeFolder::Created:
            // Reads the folder list again so that the new folder shows up in it.
            dirExtract->Refresh();
            return;
        case FolderListing::MakeFolder::Exists:
            platform::MsgBox("Folder already exists.", platform::vbOKOnly | platform::vbExclamation,
                             "Packwell");
            // Leaves the switch but not the loop, so a name already taken brings the question
            // back.
            break;
        case FolderListing::MakeFolder::Failed:
            platform::MsgBox("Error creating folder: " + error, platform::vbOKOnly | platform::vbCritical,
                             "Packwell");
            return;
        }
    }
}

void ucGroup::mnuPopupExplore_Click()
{
    platform::shell::ShellOpenOrReport(mnuPopupExplore->data().toString());
}

void ucGroup::SetColumns()
{
    // Widths are in twips, 1440 to the inch, so 3200 is about 2.2 inches. The captions must stay
    // in the order in which the models hold their columns. The last, untitled column takes up the
    // spare width, as the views stretch their last section.
    const struct {
        QTreeView* view;
        ReportModel* model;
        QList<QPair<QString, int>> columns;
    } lists[] = {
        {lvwGroup,
         m_pack.model(),
         {{"Directory", 3200},
          {"File Name", 1300},
          {"Size", 1000},
          {"Type", 1800},
          {"Last Modified", 1700},
          {QString(), 200}}},
        {lvwExtract,
         m_extract,
         {{"File Name", 1900}, {"Size", 1200}, {"Type", 2200}, {"Extracted To", 3200}, {QString(), 200}}},
    };
    for (const auto& list : lists) {
        QStringList headers;
        for (const auto& column : list.columns)
            headers.append(column.first);
        // The headers go in before the widths, because a width can be given only to a column that
        // exists.
        list.model->setHeaders(headers);
        for (int i = 0; i < list.columns.size(); ++i)
            list.view->setColumnWidth(i, twipsToPx(list.columns[i].second));
    }
}

QString ucGroup::AddRows(const QString& strFile)
{
    // The name is always combined with the current source folder, so strFile is a bare file name
    // and not a path.
    const QString name = strFile.isEmpty() ? flbFiles->FileName() : strFile;
    m_pack.AddRows(dirCreate->Path(), name);
    showTotals();
    return name;
}

bool ucGroup::RemoveSelectedRow(short iSelectedIndex)
{
    if (iSelectedIndex < 1) return true;
    // Callers count rows from 1 and m_pack from 0: index 3 removes row 2.
    if (!m_pack.removeRow(iSelectedIndex - 1)) return false;
    showTotals();
    return true;
}

bool ucGroup::RemoveRowsLikeExt()
{
    // Without a selection selectedGroupRow gives -1. When m_pack refuses the row, the totals are
    // left alone.
    if (!m_pack.removeLikeExtension(selectedGroupRow())) return false;
    showTotals();
    return true;
}

bool ucGroup::RemoveRowsLikeDir()
{
    if (!m_pack.removeLikeDirectory(selectedGroupRow())) return false;
    showTotals();
    return true;
}

// Writes the zero texts directly and skips showTotals, so the column widths stay as they were.
void ucGroup::RemoveAllRows()
{
    m_pack.clear();
    lblTotFiles->setText("0");
    lblSize->setText("0 bytes");
}

void ucGroup::AddFilesLike(const QString& pattern)
{
    // Passes all entries of the file list, not just the highlighted ones; the pattern then decides
    // which are added.
    m_pack.addNamesLike(dirCreate->Path(), flbFiles->entries(), pattern);
    showTotals();
}

void ucGroup::AddAllFiles()
{
    WaitCursor wait;
    m_pack.addNames(dirCreate->Path(), flbFiles->entries());
    showTotals();
}

void ucGroup::NewGroup()
{
    RemoveAllRows();
}

// Reads the totals from m_pack afresh instead of adjusting the old figures. Call it after a change
// to the list, as it also refits the columns to the new contents.
void ucGroup::showTotals()
{
    const PackList::Totals totals = m_pack.totals();
    lblTotFiles->setText(QString::number(totals.files));
    lblSize->setText(PackList::sizeText(totals.bytes));
    fitColumns(lvwGroup);
}

int ucGroup::selectedGroupRow() const
{
    const QModelIndexList selected = lvwGroup->selectionModel()->selectedRows();
    // lvwGroup allows a single selection, so the first index is the selected row; -1 stands for
    // none.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ucGroup::lvwGroup_DblClick()
{
    const int row = selectedGroupRow();
    // Adds 1 because RemoveSelectedRow counts from 1: the top row, 0, goes in as 1.
    if (m_pack.count() > 0 && row >= 0) RemoveSelectedRow(short(row + 1));
}

void ucGroup::mnuPopupRemoveFile_Click()
{
    const int row = selectedGroupRow();
    if (row >= 0) RemoveSelectedRow(short(row + 1));
}

void ucGroup::mnuPopupRemoveDir_Click()
{
    // An empty list ends here, before the wait cursor appears.
    if (m_pack.count() == 0) return;
    WaitCursor wait;
    RemoveRowsLikeDir();
}

void ucGroup::mnuPopupRemoveExt_Click()
{
    if (m_pack.count() == 0) return;
    WaitCursor wait;
    RemoveRowsLikeExt();
}

// A parked list is both disabled and hidden; passing false undoes both.
void ucGroup::setListParked(QTreeView* list, bool parked)
{
    list->setEnabled(!parked);
    list->setVisible(!parked);
}

// Opening and listing a group; writing the list of files to pack as a group.

#include "Dialogs.h"
#include "GroupListing.h"
#include "WaitCursor.h"
#include "modGeneral.h"
#include "modGroup.h"
#include "ucGroup.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

namespace {

const QString kIdle = QStringLiteral("Morvane Version 4.0");
const QString kGroupFilter = QStringLiteral("Group Files (*.grp)|*.grp");

} // namespace

// The Open and Save dialogs share the file title of this run; each keeps its
// own remembered file, whose folder it starts in.
void ucGroup::showGroupDialog(bool save, QString& lastFile, bool& mbCancel)
{
    mbCancel = true;
    const QString start = lastFile.isEmpty() ? modGeneral::programDriveRoot() : lastFile;
    const QString file =
        save ? platform::saveFileName(kGroupFilter, start, QStringLiteral("grp"), m_dialogTitle)
             : platform::openFileName(kGroupFilter, start, m_dialogTitle);
    if (file.isEmpty()) return;
    m_dialogFile = file;
    m_dialogTitle = QFileInfo(m_dialogFile).fileName();
    lastFile = m_dialogFile;
    mbCancel = false;
}

void ucGroup::ShowOpenDialog(bool& mbCancel)
{
    showGroupDialog(false, modGeneral::LastFileOpenDir, mbCancel);
}

void ucGroup::OpenGroup()
{
    bool cancel = true;
    ShowOpenDialog(cancel);
    if (!cancel) {
        WaitCursor wait;
        emit SettingStatusText(QStringLiteral("Reading the group, please wait"));
        m_buttons.value("Options")->setEnabled(true);
        repaint();

        const QString path = m_dialogFile;
        modGroup::GroupDirectoryTable table = {{path, QString()}};
        // A group that cannot be read leaves the one listed before as it was,
        // its path included, so the extract commands never mix two groups.
        if (!modGroup::GetGroupInfo(table)) {
            const GroupListing::Listing listing = GroupListing::fromTable(table);
            setListParked(lvwExtract, true);
            m_extract->setRows(listing.rows);
            lblGroupNameExt->setText(path);
            lblNumFilesExt->setText(QString::number(m_extract->count()));
            lblSizeExt->setText(PackList::sizeText(listing.bytes));
            setListParked(lvwExtract, false);
            fitColumns(lvwExtract);
            setExtractFolderControls(true);
            txtExtractLike->setEnabled(true);
        }
    }
    emit SettingStatusText(kIdle);
}

void ucGroup::ShowSaveDialog(bool& mbCancel)
{
    showGroupDialog(true, modGeneral::LastFileSaveDir, mbCancel);
}

void ucGroup::SaveGroup()
{
    if (m_pack.count() == 0) {
        platform::MsgBox("Please select files to include.", platform::vbOKOnly, "Morvane");
        return;
    }
    bool cancel = true;
    ShowSaveDialog(cancel);
    if (!cancel) {
        WaitCursor wait;
        emit SettingStatusText(QStringLiteral("Creating the group file, please wait"));
        repaint();
        setListParked(lvwGroup, true);
        const modGroup::GroupBuildTable table = m_pack.buildTable(m_dialogFile);
        // The writer copies the listed sizes: a file that changed since it was
        // listed would be cut or lost, so nothing is written then.
        const QString changed = m_pack.changedSource();
        setListParked(lvwGroup, false);
        if (changed.isEmpty())
            modGroup::CreateGroupFile(table);
        else
            platform::MsgBox("The file " + changed + " has changed since it was added to the list.\r\n" +
                                 "File group aborted.",
                             platform::vbOKOnly | platform::vbExclamation, "Morvane");
    }
    emit SettingStatusText(kIdle);
}

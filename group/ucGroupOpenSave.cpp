// Opening a group to list it; writing the list of files to pack as a group.

#include "CreateGroupPage.h"
#include "Dialogs.h"
#include "ExtractGroupPage.h"
#include "WaitCursor.h"
#include "modGeneral.h"
#include "ucGroup.h"

#include <QAction>
#include <QFileInfo>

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
        m_extract->ListGroup(m_dialogFile);
    }
    emit SettingStatusText(kIdle);
}

void ucGroup::ShowSaveDialog(bool& mbCancel)
{
    showGroupDialog(true, modGeneral::LastFileSaveDir, mbCancel);
}

void ucGroup::SaveGroup()
{
    if (!m_create->hasFiles()) {
        platform::MsgBox("Please select files to include.", platform::vbOKOnly, "Morvane");
        return;
    }
    bool cancel = true;
    ShowSaveDialog(cancel);
    if (!cancel) {
        WaitCursor wait;
        emit SettingStatusText(QStringLiteral("Creating the group file, please wait"));
        repaint();
        m_create->WriteGroup(m_dialogFile);
    }
    emit SettingStatusText(kIdle);
}

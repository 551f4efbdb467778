/*
 * Opens the folder chooser at the current path if that is still a folder, and changes both strings
 * only after a choice.
 */
#include "frmDirSel.h"

#include "Dialogs.h"

#include <QFileInfo>

namespace frmDirSel {

bool Choose(QString& mstrPath, QString& mstrLastDir)
{
    QString start = mstrPath;
    if (!QFileInfo(start).isDir()) start.clear();
    const QString chosen = platform::ChooseFolderDialog("Select Directory", start);
    if (chosen.isEmpty()) return false;
    mstrPath = chosen;
    mstrLastDir = chosen;
    return true;
}

} // namespace frmDirSel

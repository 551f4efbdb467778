/*
 * Starts the folder chooser at an existing folder and takes an empty answer as Cancel, returning
 * before either of the caller's strings is touched.
 */
#include "frmDirSel.h"

#include "AppFolders.h"
#include "Dialogs.h"

#include <QFileInfo>

namespace frmDirSel {

bool Choose(QString& mstrPath, QString& mstrLastDir)
{
    QString start = mstrPath;
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = platform::folders::programFolder();
    const QString chosen = platform::Dialogs::instance()->chooseFolder("Select Directory", start);
    if (chosen.isEmpty()) return false;
    mstrPath = chosen;
    mstrLastDir = chosen;
    return true;
}

} // namespace frmDirSel

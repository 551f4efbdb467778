#pragma once

#include <QString>

// The folder chooser of the Options dialog ("Select Directory"). It opens at
// path, or at the program's folder when path is empty or no longer a folder.
// On OK both strings receive the chosen folder and true is returned; on
// Cancel both stay as they were.
namespace frmDirSel {

bool Choose(QString& mstrPath, QString& mstrLastDir);

} // namespace frmDirSel

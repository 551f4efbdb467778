#pragma once

#include <QString>

// The host's copies of its settings, loaded once at start; a dialog that
// changes a key writes the key and its copy together.
namespace modMainDuke
{

extern QString gstrHideDosWin, gstrCloseDosWin, gstrCONpref, gstrRTSpref, gstrDukeWin, gstrDuke13dPath,
    gstrDuke15Path, gstrICPath, gstrMAPPath, gstrRTSPath, gstrCONPath, gstrDukeVersion;

} // namespace modMainDuke

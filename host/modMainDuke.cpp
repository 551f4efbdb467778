#include "modMainDuke.h"

namespace modMainDuke
{

QString gstrHideDosWin, gstrCloseDosWin, gstrCONpref, gstrRTSpref, gstrDukeWin, gstrDuke13dPath,
    gstrDuke15Path, gstrICPath, gstrMAPPath, gstrRTSPath, gstrCONPath, gstrDukeVersion;

} // namespace modMainDuke

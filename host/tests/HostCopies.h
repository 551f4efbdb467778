#pragma once

#include "modMainDuke.h"

// The host copies as the start-up load leaves them with an empty store.
inline void resetHostCopies()
{
    using namespace modMainDuke;
    for (QString* s : {&gstrCONpref, &gstrRTSpref, &gstrDuke13dPath, &gstrDuke15Path, &gstrICPath,
                       &gstrMAPPath, &gstrRTSPath, &gstrCONPath})
        s->clear();
    gstrHideDosWin = gstrCloseDosWin = "No";
    gstrDukeWin = "0";
    gstrDukeVersion = "Duke13d";
}

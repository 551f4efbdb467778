#pragma once

#include "ConSearch.h"

#include <QString>

// What Find and Find Next search for, kept from the first search until the
// program ends (one control lives as long as the program).
struct FindState {
    QString FindWhat;
    bool FindWholeWord = false;
    bool FindMatchCase = false;
    int FindPos = 0; // the last hit, -1 after a miss

    int options() const
    {
        return (FindWholeWord ? consearch::WholeWord : 0) | (FindMatchCase ? consearch::MatchCase : 0);
    }
    // Find Next searches only after a hit that leaves text behind it.
    bool canFindNext(int textLength) const
    {
        return FindPos + 1 < textLength && !FindWhat.isEmpty() && FindPos != -1;
    }
};

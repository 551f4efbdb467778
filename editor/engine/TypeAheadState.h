#pragma once

#include <QString>
#include <QStringList>

// The type-ahead of a word box over a sorted word list (the functions pane's
// search box and frmAddParam's word box each keep one). The box calls
// textChanged on each change the user makes and carries out the action with
// its busy flag set, so that the list and box changes it makes do not act again.
class TypeAheadState
{
public:
    struct Action {
        enum Kind {
            None,   // leave the list as it is
            Select, // an exact match: select row, whose click fills the box and the parameters
            Scroll, // a beginning: select row to scroll to it, then clear the selection
        };
        Kind kind = None;
        int row = -1;
        bool clearParams = false; // empty the parameter display first
    };

    Action textChanged(const QString& text, const QStringList& words);

    QString LastText;
    int Index = 0;
    bool Matched = false;
};

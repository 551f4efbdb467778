/*
 * Turns the text typed so far into a list action: an exact word wins, otherwise the row sharing
 * the longest beginning is scrolled to.
 */
#include "TypeAheadState.h"

TypeAheadState::Action TypeAheadState::textChanged(const QString& text, const QStringList& words)
{
    Action action;
    const int n = int(text.size());
    if (n == 0) {
        Index = 0;
        LastText.clear();
        return action;
    }
    action.clearParams = true;
    // Shortened text starts again from the top row; longer text keeps the last row as its
    // fallback.
    if (n < LastText.size() || LastText.isEmpty()) Index = 0;

    for (int i = 0; i < words.size(); ++i)
        if (words[i].compare(text, Qt::CaseInsensitive) == 0) {
            Index = i;
            LastText = text;
            action.kind = Action::Select;
            action.row = i;
            return action;
        }

    // Typing on after a beginning that no row shares leaves the list where it is.
    if (!LastText.isEmpty() && n > LastText.size() && !Matched) return action;

    // The last pass uses the whole text, so Matched ends up telling whether some row begins with
    // all of it. With rows "break" and "cactor", "cab" matches row 1 up to "ca" and then fails,
    // leaving Index at 1.
    for (int j = 1; j <= n; ++j) {
        const QStringView beginning = QStringView(text).left(j);
        int found = -1;
        for (int i = 0; i < words.size() && found < 0; ++i)
            if (QStringView(words[i]).left(j).compare(beginning, Qt::CaseInsensitive) == 0) found = i;
        Matched = found >= 0;
        if (Matched) Index = found;
    }
    LastText = text;
    if (!words.isEmpty()) {
        action.kind = Action::Scroll;
        // Index may date from a longer list, so it is held to the last row.
        action.row = qMin(Index, int(words.size()) - 1);
    }
    return action;
}
